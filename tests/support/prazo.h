// A step that must end at all: one that waits for an answer that never comes (a server that let an
// attachment go and is asked about it again) ends its test process at the bound, naming the step,
// instead of hanging until CTest's time-out. No measure of speed: the bound is far above any real step.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace fixture {

class Prazo
{
public:
    Prazo(const char *passo, int segundos)
        : m_vigia([this, passo, segundos] {
            std::unique_lock<std::mutex> trava(m_mutex);
            if (!m_fim.wait_for(trava, std::chrono::seconds(segundos), [this] { return m_terminou; })) {
                std::fprintf(stderr, "FALHA: %s não terminou em %d s\n", passo, segundos);
                std::fflush(stderr);
                std::_Exit(1);
            }
        })
    {
    }
    ~Prazo()
    {
        {
            const std::lock_guard<std::mutex> trava(m_mutex);
            m_terminou = true;
        }
        m_fim.notify_all();
        m_vigia.join();
    }
    Prazo(const Prazo &) = delete;
    Prazo &operator=(const Prazo &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_fim;
    bool m_terminou = false;
    std::thread m_vigia;
};

} // namespace fixture
