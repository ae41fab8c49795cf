/*
 * Ties the data module to the chart model through one factory lambda, which must be registered
 * before the module needs a model.
 */
#include "balance/chart/registrapcasp.h"

#include "balance/chart/tpcasp.h"
#include "balance/chart/tpcaspdataplav.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

void RegistraPCASP()
{
    TDM::setPCASPFactory([](TDM &dm, const QString &estado, const QString &exercicio, int entidade) {
        auto modelo = std::make_shared<TPCASP>(estado, exercicio, std::make_shared<TPCASPDataPLAV>(dm), entidade);
        // A weak pointer keeps the stored callback from prolonging the model's life; once the
        // model is gone, the state in CADCLI answers.
        std::weak_ptr<TPCASP> fraco = modelo;
        dm.UfReceita = [fraco, &dm] {
            const auto m = fraco.lock();
            return m ? m->GetUF_RECEITA() : dm.CADCLI->FEstado;
        };
        return std::shared_ptr<IPCASP>(modelo);
    });
}
