// A part of a test run in a process of its own, as another station's program runs: the test executable
// started again (fork, then exec), so that the child begins with nothing of the parent's (no database
// engine, no threads) and can be killed for real. A part is registered by name in the test executable;
// main() runs it instead of the tests when the process was started for it.
#pragma once

#include <QStringList>

#include <sys/types.h>

namespace fixture {

// The part gets its arguments and a descriptor on which it tells the parent that it is ready (one
// byte, FilhoPronto); its result is the process's exit code.
using ParteDoFilho = int (*)(const QStringList &argumentos, int canal);
// For a static initialiser of the test executable; returns true.
bool RegistraParteDoFilho(const char *nome, ParteDoFilho parte);
// Called by main() before the tests: the exit code of the part this process was started for, or -1
// when it runs the tests.
int ExecutaParteDoFilho(int argc, char **argv);
// Tells the parent the part is ready; false when the parent is gone.
bool FilhoPronto(int canal);

class ProcessoFilho
{
public:
    ProcessoFilho(const char *parte, const QStringList &argumentos);
    // A child still alive is killed.
    ~ProcessoFilho();
    ProcessoFilho(const ProcessoFilho &) = delete;
    ProcessoFilho &operator=(const ProcessoFilho &) = delete;

    // True once the child said it is ready; false when it ended first or said nothing in `segundos`.
    bool esperaPronto(int segundos = 120);
    // Killed by SIGKILL, as a crash or the task manager ends a program, and reaped.
    void mata();
    // Its exit code once it ends by itself; -1 when a signal ended it.
    int espera();

private:
    pid_t m_pid = -1;
    int m_canal = -1;
};

} // namespace fixture
