#include "shell/treskaapplication.h"

#include "db/error.h"
#include "shell/shellexceptions.h"
#include "shell/trataerrobanco.h"

TreskaApplication::TreskaApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TreskaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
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
    } catch (const db::Error &e) {
        return TrataErroBanco(e);
    } catch (const std::exception &e) {
        return TrataErroBanco(QString::fromUtf8(e.what()));
    } catch (...) {
        return TrataErroBanco(QStringLiteral("Erro desconhecido."));
    }
}
