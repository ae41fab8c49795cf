/*
 * Sorts exceptions by kind, to show them to the user or to describe them in the log. The
 * constructor installs the handler and the destructor removes it; notify() sends what it catches
 * there too. TrataExcecaoAplicacao() and DescreveExcecao() test in the same order: null, lost
 * connection, SilentAbort, db::Error, std::exception, then the rest.
 */
#include "shell/treskaapplication.h"

#include "acao/acaoguardada.h"

#include "db/connection.h"
#include "db/error.h"
#include "shell/fonteinterface.h"
#include "shell/shellexceptions.h"
#include "shell/trataerrobanco.h"

#include <QLoggingCategory>

namespace {

// The guard's handler: what the handler itself throws is only logged.
void trataSemLancar(std::exception_ptr excecao) noexcept
{
    try {
        TrataExcecaoAplicacao(excecao);
    } catch (...) {
        // Building the log text can throw as well, and an exception leaving a noexcept function
        // ends the program.
        try {
            qCCritical(lcAcao).noquote() << "Falha ao mostrar o erro" << DescreveExcecao(excecao) << ":"
                                         << DescreveExcecao(std::current_exception());
        } catch (...) {
        }
    }
}

} // namespace

TreskaApplication::TreskaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    InstalaTratadorAcao(&trataSemLancar);
    AplicaFonteDaInterface();
}

TreskaApplication::~TreskaApplication()
{
    // This body runs before ~QApplication(), so the handler is gone before the base class is taken
    // down.
    InstalaTratadorAcao(nullptr);
}

bool TreskaApplication::notify(QObject *receiver, QEvent *event)
{
    // Events delivered inside a handler (a run yielding, a modal box) belong to that handler's action.
    if (m_profundidade == 0)
        db::Connection::startUserAction();
    // Both exits must undo this step: a depth left above 0 would keep later events from starting
    // an action of their own.
    ++m_profundidade;
    try {
        const bool r = QApplication::notify(receiver, event);
        --m_profundidade;
        return r;
    } catch (...) {
        --m_profundidade;
        const std::exception_ptr excecao = std::current_exception();
        try {
            qCCritical(lcAcao).noquote() << "Exceção fora de uma ação guardada:" << DescreveExcecao(excecao);
        } catch (...) {
        }
        EntregaAoTratador(excecao);
        return false;
    }
}

bool TrataExcecaoAplicacao(std::exception_ptr excecao)
{
    if (!excecao)
        return false;
    // Looked for before the rethrow, so a lost connection does not reach the general clauses
    // below.
    if (const db::ConnectionLost *perda = db::connectionLostIn(excecao))
        return TrataErroBanco(perda->error());
    try {
        std::rethrow_exception(excecao);
    } catch (const SilentAbort &) {
        return false;
    } catch (const db::Error &e) {
        // Clauses are tried in order, so the specific types stand ahead of std::exception.
        return TrataErroBanco(e);
    } catch (const std::exception &e) {
        return TrataErroBanco(QString::fromUtf8(e.what()));
    } catch (...) {
        return TrataErroBanco(QStringLiteral("Erro desconhecido."));
    }
}

QString DescreveExcecao(std::exception_ptr excecao)
{
    if (!excecao)
        return QString();
    if (const db::ConnectionLost *perda = db::connectionLostIn(excecao))
        return QStringLiteral("db::ConnectionLost: ") + QString::fromUtf8(perda->error().what());
    try {
        std::rethrow_exception(excecao);
    } catch (const SilentAbort &) {
        return QStringLiteral("SilentAbort");
    } catch (const db::Error &e) {
        return QStringLiteral("db::Error: ") + QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        return QStringLiteral("std::exception: ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("exceção desconhecida");
    }
}
