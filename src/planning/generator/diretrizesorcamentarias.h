// The budget-guidelines documents: the guidelines law, the number of programs, the fiscal goals and
// projected debts, and the prioritised programs; initial, or updated to a quadrimester.
#pragma once

#include "planning/generator/geradorplanejamento.h"

class TDiretrizesOrcamentarias : public TGeradorPlanejamento
{
public:
    using TGeradorPlanejamento::TGeradorPlanejamento;

    void LDO_INICIAL();
    // MES "04", "08" or "12"; `quadrimestre` the form's index (0 to 2). Without a guidelines law it
    // says so in the memo and writes no file; the run goes on.
    void LDO_ATUAL(const QString &MES, int quadrimestre);

private:
    template <class Conteudo>
    void metasFiscais(const xmlbind::Ref<Conteudo> &conteudo, bool atualizado, bool dozeMetas);
    template <class Conteudo>
    void programasPriorizados(const xmlbind::Ref<Conteudo> &conteudo, bool atualizado);
    bool dozeMetas();
};
