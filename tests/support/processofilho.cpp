/*
 * Starts the running test executable again as a child process that executes one registered part.
 * The constructor passes a marker, the part's name and its arguments through fork and exec;
 * ExecutaParteDoFilho finds the marker in the new process, looks the name up in the table
 * RegistraParteDoFilho fills, and calls the part with the write end of a pipe. The parent keeps
 * the read end, where esperaPronto waits for the ready byte. Both mata and espera reap the child
 * and forget its pid.
 */
#include "support/processofilho.h"

#include <QByteArray>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fixture {

namespace {

constexpr char Marca[] = "--parte-do-filho";
// The descriptor of the channel in the child: the first one after the standard three.
constexpr int CanalNoFilho = 3;

// A local static is built on first use, so registrations from static initialisers work in whatever
// order the source files are initialised.
QHash<QByteArray, ParteDoFilho> &partes()
{
    static QHash<QByteArray, ParteDoFilho> registradas;
    return registradas;
}

} // namespace

bool RegistraParteDoFilho(const char *nome, ParteDoFilho parte)
{
    partes().insert(nome, parte);
    return true;
}

int ExecutaParteDoFilho(int argc, char **argv)
{
    if (argc < 3 || std::strcmp(argv[1], Marca) != 0)
        return -1;
    const ParteDoFilho parte = partes().value(argv[2]);
    // value() gives a null pointer for a name nobody registered.
    if (!parte) {
        std::fprintf(stderr, "parte do filho desconhecida: %s\n", argv[2]);
        return 120;
    }
    QStringList argumentos;
    for (int i = 3; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    return parte(argumentos, CanalNoFilho);
}

bool FilhoPronto(int canal)
{
    const char pronto = 1;
    return ::write(canal, &pronto, 1) == 1;
}

ProcessoFilho::ProcessoFilho(const char *parte, const QStringList &argumentos)
{
    int canal[2];
    // With close-on-exec on both ends, the child keeps only its copy at descriptor 3. If the pipe
    // fails, pid and channel stay -1 and the waits report failure.
    if (::pipe2(canal, O_CLOEXEC) != 0)
        return;
    // Everything the child needs is made before the fork: between fork and exec only system calls.
    std::vector<QByteArray> textos{QByteArray("/proc/self/exe"), QByteArray(Marca), QByteArray(parte)};
    for (const QString &a : argumentos)
        textos.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    // These pointers lead into the buffers of textos, which must not change from here to the exec.
    for (QByteArray &t : textos)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        // dup2 onto itself would keep the close-on-exec flag.
        if (canal[1] == CanalNoFilho ? ::fcntl(CanalNoFilho, F_SETFD, 0) != 0 : ::dup2(canal[1], CanalNoFilho) < 0)
            ::_exit(121);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(122);
    }
    ::close(canal[1]);
    if (m_pid < 0) {
        ::close(canal[0]);
        return;
    }
    m_canal = canal[0];
}

ProcessoFilho::~ProcessoFilho()
{
    mata();
}

bool ProcessoFilho::esperaPronto(int segundos)
{
    if (m_canal < 0)
        return false;
    pollfd p{m_canal, POLLIN, 0};
    int n = 0;
    do
        n = ::poll(&p, 1, segundos * 1000);
    while (n < 0 && errno == EINTR);
    char pronto = 0;
    // A child that ends without the byte also wakes the poll, but read then returns 0, hence
    // false.
    return n == 1 && ::read(m_canal, &pronto, 1) == 1 && pronto == 1;
}

void ProcessoFilho::mata()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int estado = 0;
        ::waitpid(m_pid, &estado, 0);
        m_pid = -1;
    }
    if (m_canal >= 0) {
        ::close(m_canal);
        m_canal = -1;
    }
}

int ProcessoFilho::espera()
{
    if (m_pid <= 0)
        return -1;
    int estado = 0;
    const pid_t fim = ::waitpid(m_pid, &estado, 0);
    // Forgotten once reaped, so the destructor cannot signal a process that was later given the
    // same number.
    m_pid = -1;
    return fim > 0 && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

} // namespace fixture
