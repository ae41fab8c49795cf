#include "shell/treskaapplication.h"

#include "shell/fonteinterface.h"

#include "db/connection.h"
#include "db/error.h"
#include "shell/shellexceptions.h"
#include "shell/trataerrobanco.h"

TreskaApplication::TreskaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    AplicaFonteDaInterface();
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
        TrataExcecaoAplicacao(std::current_exception());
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
