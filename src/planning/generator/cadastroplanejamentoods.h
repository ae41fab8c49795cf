// The planning registry supplement that ties each program included in the plan to its
// sustainable-development goals and their targets.
#pragma once

#include "planning/generator/geradorplanejamento.h"

class TCadastroPlanejamentoODS : public TGeradorPlanejamento
{
public:
    using TGeradorPlanejamento::TGeradorPlanejamento;

    // Writes "TRESKA_CADASTRO_PLANEJAMENTO_ODS_<Ano>.XML". No file when no goal is linked and the
    // user declines to go on. Raises (cancel included) after cleaning its data sets.
    void CADASTRO_PLANEJAMENTO_ODS(const TEscolhaPacote &pacote);

    // The inclusion window on the law's start date: both ends, or none for "ATUALIZADO" without
    // a quadrimester.
    struct Janela
    {
        QDate de, ate;
    };
    static std::optional<Janela> JanelaInclusao(const TEscolhaPacote &pacote, int ano);

private:
    void gera(const TEscolhaPacote &pacote);
};
