#include "relay.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk
{
    Clock::time_point due;
    std::vector<char> bytes;
};

// One way of one connection: what was read and waits for its time to be written.
struct Way
{
    int from = -1;
    int to = -1;
    bool fromClient = false;
    std::deque<Chunk> waiting;
    bool closed = false;
    // The client's way: the server wrote since the client's last chunk, so the next one is a new
    // request (one request may come in several chunks).
    bool answered = true;
};

int connectTo(const QString &host, int port)
{
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        return -1;
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(s, found->ai_addr, found->ai_addrlen) != 0) {
        close(s);
        freeaddrinfo(found);
        return -1;
    }
    freeaddrinfo(found);
    const int um = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    return s;
}

} // namespace

struct Relay::Thread
{
    std::thread thread;
};

Relay::Relay(const QString &host, int port, double delayMs) : m_host(host), m_targetPort(port), m_delayMs(delayMs)
{
    m_listen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(m_listen, 16) != 0)
        throw std::runtime_error("relay: cannot listen on loopback");
    socklen_t n = sizeof a;
    getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &n);
    m_port = ntohs(a.sin_port);
    if (pipe(m_wake) != 0)
        throw std::runtime_error("relay: no pipe");
    m_thread = std::make_unique<Thread>();
    m_thread->thread = std::thread([this] { run(); });
}

Relay::~Relay()
{
    const char c = 0;
    if (write(m_wake[1], &c, 1) < 0) {
        close(m_wake[1]);
        m_wake[1] = -1;
    }
    m_thread->thread.join();
    close(m_listen);
    close(m_wake[0]);
    if (m_wake[1] >= 0)
        close(m_wake[1]);
}

void Relay::run()
{
    // Wake-ups to the microsecond: the default slack of 50 us would add to every delay.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::vector<Way> ways;
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(m_delayMs));
    std::vector<char> buffer(1 << 16);
    for (;;) {
        std::vector<pollfd> fds { { m_wake[0], POLLIN, 0 }, { m_listen, POLLIN, 0 } };
        // Ways accepted below join the next poll.
        const size_t polled = ways.size();
        for (const Way &w : ways)
            fds.push_back({ w.closed ? -1 : w.from, POLLIN, 0 });
        // Sleep until the first held chunk is due, reading all the while: a chunk that waits never
        // holds back the reading of the next one, as on a link that keeps many packets in flight.
        std::optional<Clock::time_point> first;
        for (const Way &w : ways)
            if (!w.waiting.empty() && (!first || w.waiting.front().due < *first))
                first = w.waiting.front().due;
        timespec timeout {};
        if (first) {
            const auto ns = std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::nanoseconds>(*first - Clock::now()).count());
            timeout.tv_sec = time_t(ns / 1'000'000'000);
            timeout.tv_nsec = long(ns % 1'000'000'000);
        }
        ppoll(fds.data(), fds.size(), first ? &timeout : nullptr, nullptr);
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            const int cliente = accept(m_listen, nullptr, nullptr);
            const int servidor = connectTo(m_host, m_targetPort);
            if (cliente >= 0 && servidor >= 0) {
                const int um = 1;
                setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
                ways.push_back({ cliente, servidor, true, {}, false });
                ways.push_back({ servidor, cliente, false, {}, false });
            } else {
                if (cliente >= 0)
                    close(cliente);
                if (servidor >= 0)
                    close(servidor);
            }
        }
        for (size_t i = 0; i < polled; ++i) {
            Way &w = ways[i];
            if (w.closed || !(fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = read(w.from, buffer.data(), buffer.size());
            if (n <= 0) {
                w.closed = true;
                continue;
            }
            if (w.fromClient && w.answered) {
                ++m_requests;
                w.answered = false;
            } else if (!w.fromClient) {
                ways[i - 1].answered = true;
            }
            w.waiting.push_back({ Clock::now() + delay, std::vector<char>(buffer.begin(), buffer.begin() + n) });
        }
        const Clock::time_point t = Clock::now();
        for (Way &w : ways) {
            while (!w.waiting.empty() && w.waiting.front().due <= t) {
                const std::vector<char> &b = w.waiting.front().bytes;
                for (size_t off = 0; off < b.size();) {
                    // A peer that closed its end is no signal to end the bench on.
                    const ssize_t k = send(w.to, b.data() + off, b.size() - off, MSG_NOSIGNAL);
                    if (k <= 0)
                        break;
                    off += size_t(k);
                }
                w.waiting.pop_front();
            }
        }
        // A connection whose both ways ended and were written out is closed.
        for (size_t i = 0; i + 1 < ways.size();) {
            Way &a = ways[i];
            Way &b = ways[i + 1];
            if ((a.closed && a.waiting.empty()) || (b.closed && b.waiting.empty())) {
                if (a.waiting.empty() && b.waiting.empty()) {
                    close(a.from);
                    close(b.from);
                    ways.erase(ways.begin() + long(i), ways.begin() + long(i) + 2);
                    continue;
                }
            }
            i += 2;
        }
    }
    for (size_t i = 0; i < ways.size(); i += 2) {
        close(ways[i].from);
        close(ways[i + 1].from);
    }
}

} // namespace bench
