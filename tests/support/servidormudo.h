// A listener on 127.0.0.1 that takes every connection and never answers, as a hung database server
// does: the kernel completes the handshake, nobody reads or writes.
#pragma once

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fixture {

class ServidorMudo
{
public:
    ServidorMudo()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco {};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&endereco), tamanho) != 0
            || ::listen(m_socket, 8) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0)
            return;
        m_porta = ntohs(endereco.sin_port);
    }
    ~ServidorMudo() { fecha(); }
    ServidorMudo(const ServidorMudo &) = delete;
    ServidorMudo &operator=(const ServidorMudo &) = delete;

    // 0 when no port could be had.
    int porta() const { return m_porta; }
    // "127.0.0.1/port", the server part of a database text.
    QString servidor() const { return QStringLiteral("127.0.0.1/%1").arg(m_porta); }
    // Stops listening: the port then refuses connections at once.
    void fecha()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

private:
    int m_socket = -1;
    int m_porta = 0;
};

} // namespace fixture
