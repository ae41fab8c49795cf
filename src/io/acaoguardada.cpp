/*
 * Hands a caught exception to one process-wide handler, or logs it when none is installed.
 */
#include "io/acaoguardada.h"

#include <QLoggingCategory>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcAcao, "treska.acao")

TratadorAcao g_tratador = nullptr;

} // namespace

TratadorAcao InstalaTratadorAcao(TratadorAcao tratador)
{
    return std::exchange(g_tratador, tratador);
}

void EntregaAoTratador(std::exception_ptr excecao) noexcept
{
    if (g_tratador) {
        g_tratador(excecao);
        return;
    }
    // An exception leaving this noexcept function would end the program, so a failing log is
    // swallowed.
    try {
        qCCritical(lcAcao) << "Exceção de uma ação sem tratador instalado";
    } catch (...) {
    }
}
