#include "shell/treskaapplication.h"

#include "db/connection.h"
#include "db/error.h"
#include "shell/fonteinterface.h"
#include "shell/shellexceptions.h"
#include "shell/trataerrobanco.h"

#include <QLoggingCategory>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcAcao, "treska.acao")

TreskaApplication::ObservadorRedeFinal g_observador = nullptr;

} // namespace

TreskaApplication::TreskaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    AplicaFonteDaInterface();
}

TreskaApplication::ObservadorRedeFinal TreskaApplication::observaRedeFinal(ObservadorRedeFinal observador)
{
    return std::exchange(g_observador, observador);
}

bool TreskaApplication::notify(QObject *receiver, QEvent *event)
{
    // Events delivered inside a handler (a run yielding, a modal box) belong to that handler's action.
    if (m_profundidade == 0)
        db::Connection::startUserAction();
    ++m_profundidade;
    try {
        const bool r = QApplication::notify(receiver, event);
        --m_profundidade;
        return r;
    } catch (...) {
        --m_profundidade;
        const std::exception_ptr excecao = std::current_exception();
        const QString descricao = DescreveExcecao(excecao);
        qCCritical(lcAcao).noquote() << "Exceção fora de uma ação guardada:" << descricao;
        if (g_observador)
            g_observador(descricao);
        TrataExcecaoAplicacao(excecao);
        return false;
    }
}

bool TrataExcecaoAplicacao(std::exception_ptr excecao)
{
    if (!excecao)
        return false;
    try {
        std::rethrow_exception(excecao);
    } catch (const SilentAbort &) {
        return false;
    } catch (const db::ConnectionLost &perda) {
        return TrataErroBanco(perda.error());
    } catch (const db::Error &e) {
        return TrataErroBanco(e);
    } catch (const std::exception &e) {
        return TrataErroBanco(QString::fromUtf8(e.what()));
    } catch (...) {
        return TrataErroBanco(QStringLiteral("Erro desconhecido."));
    }
}

void EntregaExcecaoAplicacao(std::exception_ptr excecao) noexcept
{
    try {
        TrataExcecaoAplicacao(excecao);
    } catch (...) {
        try {
            qCCritical(lcAcao).noquote() << "Falha ao mostrar o erro" << DescreveExcecao(excecao) << ":"
                                         << DescreveExcecao(std::current_exception());
        } catch (...) {
        }
    }
}

QString DescreveExcecao(std::exception_ptr excecao)
{
    if (!excecao)
        return QString();
    try {
        std::rethrow_exception(excecao);
    } catch (const SilentAbort &) {
        return QStringLiteral("SilentAbort");
    } catch (const db::ConnectionLost &perda) {
        return QStringLiteral("db::ConnectionLost: ") + QString::fromUtf8(perda.error().what());
    } catch (const db::Error &e) {
        return QStringLiteral("db::Error: ") + QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        return QStringLiteral("std::exception: ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("exceção desconhecida");
    }
}
