// A relay on a loopback port in front of a Firebird server that holds each chunk a chosen delay in
// each direction, as a LAN's round trip would; it counts the requests (what the client sends between
// two answers of the server, in one chunk or several).
#pragma once

#include <QString>

#include <atomic>
#include <memory>

namespace bench {

class Relay
{
public:
    // Forwards 127.0.0.1:<port()> to host:port, holding each chunk `delayMs` one way.
    Relay(const QString &host, int port, double delayMs);
    ~Relay();
    int port() const { return m_port; }
    quint64 requests() const { return m_requests.load(); }

private:
    void run();
    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = { -1, -1 };
    QString m_host;
    int m_targetPort = 0;
    double m_delayMs = 0;
    std::atomic<quint64> m_requests { 0 };
    struct Thread;
    std::unique_ptr<Thread> m_thread;
};

} // namespace bench
