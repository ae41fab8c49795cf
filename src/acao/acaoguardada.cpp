/*
 * Keeps one process-wide handler for what guarded actions throw and passes each exception to it,
 * or logs it while none is installed.
 */
#include "acao/acaoguardada.h"

#include <utility>

Q_LOGGING_CATEGORY(lcAcao, "treska.acao")

namespace {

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
    // The outer try swallows what the logging itself may throw; escaping this noexcept function
    // would end the process.
    try {
        try {
            if (excecao)
                std::rethrow_exception(excecao);
            qCCritical(lcAcao) << "Exceção de uma ação sem tratador instalado";
        } catch (const std::exception &e) {
            qCCritical(lcAcao) << "Exceção de uma ação sem tratador instalado:" << e.what();
        } catch (...) {
            qCCritical(lcAcao) << "Exceção de uma ação sem tratador instalado";
        }
    } catch (...) {
    }
}
