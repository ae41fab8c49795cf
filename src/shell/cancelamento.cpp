/*
 * Settles a cancel request through the caller's two variables, so that a run can test it often and
 * ask once.
 */
#include "shell/cancelamento.h"

#include "shell/dialogservice.h"
#include "shell/encerramento.h"

using namespace Qt::StringLiterals;

bool CancelamentoConfirmado(int &tag, bool &confirmado)
{
    // Drops an earlier answer, so that a later press is asked about again.
    if (tag != 1) {
        confirmado = false;
        return false;
    }
    if (confirmado)
        return true;
    // The program is being ended: nobody is there to answer.
    if (Encerramento::pedido()
        || DialogService::show(
               { TituloAtencao(), u"Cancelar?"_s, {}, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No })
            == Dlg::ResultYes) {
        confirmado = true;
        return true;
    }
    tag = 0;
    return false;
}
