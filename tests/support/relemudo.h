// A relay on 127.0.0.1 in front of the test server that can be made to fall silent, as a server that
// ended an attachment may: the answer that follows the call to emudece() passes, and from then on the
// relay takes what the station sends and sends nothing back, its connection left open. Whatever the
// station then asks on that attachment waits for ever, unless it cut its own side first.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fixture {

class ReleMudo
{
public:
    ReleMudo(const QString &host, int porta)
        : m_host(host.toLatin1())
        , m_portaAlvo(porta)
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<sockaddr *>(&endereco), tamanho) != 0
            || ::listen(m_escuta, 8) != 0
            || ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0 || ::pipe2(m_fim, O_CLOEXEC) != 0)
            return;
        m_porta = ntohs(endereco.sin_port);
        m_linha = std::thread([this] { roda(); });
    }
    ~ReleMudo()
    {
        if (m_linha.joinable()) {
            const char fim = 1;
            (void)::write(m_fim[1], &fim, 1);
            m_linha.join();
        }
        for (int fd : {m_escuta, m_fim[0], m_fim[1]})
            if (fd >= 0)
                ::close(fd);
    }
    ReleMudo(const ReleMudo &) = delete;
    ReleMudo &operator=(const ReleMudo &) = delete;

    // 0 when the relay could not listen.
    int porta() const { return m_porta; }
    // The server's next answer passes; nothing after it.
    void emudece() { m_armado = true; }
    // True once it fell silent.
    bool mudo() const { return m_mudo; }

private:
    struct Par
    {
        int estacao = -1;
        int servidor = -1;
    };

    int conecta() const
    {
        addrinfo dica{};
        dica.ai_family = AF_UNSPEC;
        dica.ai_socktype = SOCK_STREAM;
        addrinfo *lista = nullptr;
        if (::getaddrinfo(m_host.constData(), QByteArray::number(m_portaAlvo).constData(), &dica, &lista) != 0)
            return -1;
        int fd = -1;
        for (addrinfo *a = lista; a && fd < 0; a = a->ai_next) {
            fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
            if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
                ::close(fd);
                fd = -1;
            }
        }
        ::freeaddrinfo(lista);
        return fd;
    }

    void roda()
    {
        std::vector<Par> pares;
        char bloco[65536];
        for (;;) {
            std::vector<pollfd> fds{{m_fim[0], POLLIN, 0}, {m_escuta, POLLIN, 0}};
            for (const Par &p : pares) {
                fds.push_back({p.estacao, POLLIN, 0});
                fds.push_back({p.servidor, p.servidor >= 0 ? short(POLLIN) : short(0), 0});
            }
            if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0)
                continue;
            if (fds[0].revents)
                break;
            // The pairs the poll looked at; one accepted now is looked at from the next poll on.
            const size_t olhados = pares.size();
            if (fds[1].revents & POLLIN) {
                const int estacao = ::accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
                const int servidor = estacao >= 0 ? conecta() : -1;
                if (servidor >= 0)
                    pares.push_back({estacao, servidor});
                else if (estacao >= 0)
                    ::close(estacao);
            }
            for (size_t i = 0; i < olhados; ++i) {
                Par &p = pares[i];
                const pollfd &e = fds[2 + 2 * i];
                const pollfd &s = fds[3 + 2 * i];
                if (e.revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = ::read(p.estacao, bloco, sizeof bloco);
                    if (n <= 0) {
                        ::close(p.estacao);
                        p.estacao = -1;
                    } else if (!m_mudo && p.servidor >= 0) {
                        (void)::write(p.servidor, bloco, size_t(n));
                    }
                }
                if (p.servidor >= 0 && (s.revents & (POLLIN | POLLHUP | POLLERR))) {
                    const ssize_t n = ::read(p.servidor, bloco, sizeof bloco);
                    if (n <= 0) {
                        // A server that closes: the station hears it only while the relay speaks.
                        ::close(p.servidor);
                        p.servidor = -1;
                        if (!m_mudo && p.estacao >= 0) {
                            ::close(p.estacao);
                            p.estacao = -1;
                        }
                    } else if (!m_mudo) {
                        (void)::write(p.estacao, bloco, size_t(n));
                        if (m_armado)
                            m_mudo = true;
                    }
                }
            }
            for (size_t i = pares.size(); i-- > 0;) {
                if (pares[i].estacao < 0) {
                    if (pares[i].servidor >= 0)
                        ::close(pares[i].servidor);
                    pares.erase(pares.begin() + std::ptrdiff_t(i));
                }
            }
        }
        for (const Par &p : pares)
            for (int fd : {p.estacao, p.servidor})
                if (fd >= 0)
                    ::close(fd);
    }

    QByteArray m_host;
    int m_portaAlvo = 0;
    int m_escuta = -1;
    int m_porta = 0;
    int m_fim[2] = {-1, -1};
    std::atomic<bool> m_armado{false};
    std::atomic<bool> m_mudo{false};
    std::thread m_linha;
};

} // namespace fixture
