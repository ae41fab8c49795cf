/*
 * Turns SIGTERM into an orderly end of the Qt event loop. A thread waits for the signal and writes
 * a byte to a socket pair; a notifier on the other end runs encerra from the event loop, where
 * dialogs and the current cancel callback can be used. preparaSinal has to run first, then instala
 * once the application object exists; otherwise instala does nothing.
 */
#include "shell/encerramento.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <thread>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace Encerramento {

namespace {

int g_par[2] = { -1, -1 };
bool g_pedido = false;

std::function<void()> &cancelamento()
{
    static std::function<void()> f;
    return f;
}

// A forked child inherits the blocked mask, even across exec, and could not be ended by SIGTERM
// without this.
void desbloqueiaNoFilho()
{
    sigset_t termo;
    sigemptyset(&termo);
    sigaddset(&termo, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &termo, nullptr);
}

// Every box still to come during the way out takes its escape answer at once.
int respostaDeSaida(const DialogRequest &r)
{
    if (r.buttons & Dlg::Cancel)
        return Dlg::ResultCancel;
    if (r.buttons & Dlg::No)
        return Dlg::ResultNo;
    return Dlg::ResultOk;
}

void encerra()
{
    char c;
    [[maybe_unused]] const ssize_t n = ::read(g_par[0], &c, 1);
    if (g_pedido)
        return;
    g_pedido = true;
    qInfo("Sinal TERM recebido: o Treska está sendo encerrado.");
    // Set before the cancel runs, so a box it opens is answered instead of holding up the exit.
    DialogService::setAnswerer(respostaDeSaida);
    if (cancelamento())
        cancelamento()();
    // Every event loop ends; a run still on the stack unwinds through its cancel first.
    QCoreApplication::exit(0);
}

} // namespace

void preparaSinal()
{
    if (g_par[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_par) != 0)
        return;
    sigset_t termo;
    sigemptyset(&termo);
    sigaddset(&termo, SIGTERM);
    // Threads started later inherit this mask; one started earlier could still take the signal and
    // end the process at once.
    pthread_sigmask(SIG_BLOCK, &termo, nullptr);
    pthread_atfork(nullptr, nullptr, desbloqueiaNoFilho);
    std::thread([termo] {
        for (;;) {
            int sinal = 0;
            if (sigwait(&termo, &sinal) == 0 && sinal == SIGTERM) {
                const char c = 1;
                [[maybe_unused]] const ssize_t n = ::write(g_par[1], &c, 1);
            }
        }
    }).detach();
}

void instala()
{
    static QSocketNotifier *aviso = nullptr;
    if (aviso || g_par[0] < 0 || !qApp)
        return;
    aviso = new QSocketNotifier(g_par[0], QSocketNotifier::Read, qApp);
    Conecta(aviso, &QSocketNotifier::activated, aviso, [] { encerra(); });
}

bool pedido()
{
    return g_pedido;
}

// Scopes nest: each keeps the callback it replaced and its destructor puts that back, so they must
// end in reverse order.
Cancelamento::Cancelamento(std::function<void()> cancela)
    : m_anterior(std::exchange(cancelamento(), std::move(cancela)))
{
}

Cancelamento::~Cancelamento()
{
    cancelamento() = std::move(m_anterior);
}

int executa()
{
    const int codigo = QApplication::exec();
    if (DM) {
        for (db::Connection *c : { &DM->Conexao, &DM->ConexaoAnt, &DM->ConexaoPCASP, &DM->Plano, &DM->ConexaoFotos })
            c->close();
    }
    return codigo;
}

} // namespace Encerramento
