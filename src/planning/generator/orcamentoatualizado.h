// The updated annual budget of a quadrimester: laws and decrees in force, the summary, the programs as
// amended, and the statement of budget amendments (annex 18); or the negative declaration.
#pragma once

#include "planning/generator/geradorplanejamento.h"

class TOrcamentoAtualizado : public TGeradorPlanejamento
{
public:
    using TGeradorPlanejamento::TGeradorPlanejamento;

    // MES "04", "08" or "12"; `quadrimestre` the form's index (0 to 2).
    void LOA_ATUAL(const QString &MES, int quadrimestre);

private:
    void gera(const QString &MES, int quadrimestre);
};
