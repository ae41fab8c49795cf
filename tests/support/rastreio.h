// A piece of a test run in a forked child under the system's tracer: the child stops as each of its
// system calls returns, and the parent looks at the folder or changes it right there, between two
// calls of the code under test, as another program at another station could at any instant. Only on
// x86-64 Linux; elsewhere Rastreavel() says why not.
#pragma once

#include <QString>

#include <functional>

#include <csignal>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__x86_64__)
#include <sys/user.h>
#endif

namespace fixture {

// A system call of the child as it returns: its number (SYS_…), its arguments and its result.
struct ChamadaDoSistema
{
    long numero = -1;
    long argumentos[6] = {};
    long retorno = 0;
};

// Empty where tracing works; otherwise the reason, for GTEST_SKIP.
inline QString Rastreavel()
{
#if defined(__x86_64__) && defined(__linux__)
    return {};
#else
    return QStringLiteral("o rastreio das chamadas do sistema só existe aqui em x86-64 Linux");
#endif
}

// The exit code of `corpo` run in the child; -1 when the child died of a signal or could not be
// traced. `aoVoltar` sees each system call of the child return, the child stopped there.
inline int RastreiaChamadas(const std::function<int()> &corpo,
    const std::function<void(pid_t, const ChamadaDoSistema &)> &aoVoltar)
{
#if defined(__x86_64__) && defined(__linux__)
    const pid_t filho = ::fork();
    if (filho < 0)
        return -1;
    if (filho == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(120);
        ::raise(SIGSTOP);
        int codigo = 121;
        try {
            codigo = corpo();
        } catch (...) {
        }
        ::_exit(codigo);
    }
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho || !WIFSTOPPED(estado)) {
        ::kill(filho, SIGKILL);
        ::waitpid(filho, &estado, 0);
        return -1;
    }
    ::ptrace(PTRACE_SETOPTIONS, filho, nullptr, reinterpret_cast<void *>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    bool naChamada = false; // between a call's entry stop and its exit stop
    int sinal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, filho, nullptr, reinterpret_cast<void *>(long(sinal))) != 0)
            break;
        sinal = 0;
        if (::waitpid(filho, &estado, 0) != filho)
            break;
        if (WIFEXITED(estado))
            return WEXITSTATUS(estado);
        if (WIFSIGNALED(estado))
            return -1;
        if (!WIFSTOPPED(estado))
            continue;
        if (WSTOPSIG(estado) != (SIGTRAP | 0x80)) {
            sinal = WSTOPSIG(estado); // a signal for the child: delivered as it came
            continue;
        }
        naChamada = !naChamada;
        if (naChamada)
            continue;
        user_regs_struct r {};
        if (::ptrace(PTRACE_GETREGS, filho, nullptr, &r) != 0)
            continue;
        ChamadaDoSistema c;
        c.numero = long(r.orig_rax);
        const unsigned long long a[6] = {r.rdi, r.rsi, r.rdx, r.r10, r.r8, r.r9};
        for (int i = 0; i < 6; ++i)
            c.argumentos[i] = long(a[i]);
        c.retorno = long(r.rax);
        aoVoltar(filho, c);
    }
    ::kill(filho, SIGKILL);
    ::waitpid(filho, &estado, 0);
    return -1;
#else
    (void)corpo;
    (void)aoVoltar;
    return -1;
#endif
}

} // namespace fixture
