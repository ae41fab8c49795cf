// The initial annual budget: the budget law, the summary and every budget program with its
// indicators and actions as passed, checked against the budget guidelines.
#pragma once

#include "planning/generator/geradorplanejamento.h"

class TOrcamentoInicial : public TGeradorPlanejamento
{
public:
    using TGeradorPlanejamento::TGeradorPlanejamento;

    void LOA_INICIAL();

private:
    void gera();
};
