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
    void legislacao(const auto &conteudo, const QString &dtfim);
    void sumario(const auto &conteudo, const QDate &fim);
    void programas(const QString &descricao, const QString &statement, const QString &dtfim, qsizetype k,
        const auto &adiciona);
    bool indicadores(const auto &p, const QString &programa, const QString &dtfim, qsizetype k);
    void acoes(const auto &p, const QString &dtfim);
    void quadro18(const auto &conteudo, const QString &dtfim);
};
