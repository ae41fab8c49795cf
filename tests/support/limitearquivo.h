// Runs a piece of a test in a forked child whose files may not grow past a size, the way a full disk
// refuses a write; the limit never reaches the test's own output. The child's result is its exit code.
#pragma once

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fixture {

// The exit code of `corpo` run under the limit; -1 when the child died of a signal or could not start.
inline int ComLimiteDeArquivo(rlim_t bytes, const std::function<int()> &corpo)
{
    const pid_t filho = ::fork();
    if (filho < 0)
        return -1;
    if (filho == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite { bytes, bytes };
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            ::_exit(100);
        int codigo = 101;
        try {
            codigo = corpo();
        } catch (...) {
            codigo = 102;
        }
        ::_exit(codigo);
    }
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado))
        return -1;
    return WEXITSTATUS(estado);
}

} // namespace fixture
