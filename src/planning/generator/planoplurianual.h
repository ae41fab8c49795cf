// The multi-year plan documents: the plan as enacted (initial) and the plan in force at the end of a
// quadrimester (updated).
#pragma once

#include "planning/generator/geradorplanejamento.h"

class TPlanoPlurianual : public TGeradorPlanejamento
{
public:
    using TGeradorPlanejamento::TGeradorPlanejamento;

    // MES "04", "08" or "12"; `quadrimestre` the combo's index (0 to 2, other: "00" in the name).
    void PPA_ATUAL(const QString &MES, int quadrimestre);
    void PPA_INICIAL();

    // The value formats of the plan files.
    static QString Valor(const db::Field &f); // "0.00", NULL as 0
    static QString ValorSemSinal(const db::Field &f);
    static QString Numero(const db::Field &f); // up to 15 significant digits; empty for NULL
    static QString NumeroPreenchido(const db::Field &f); // as Numero, "0" for NULL

private:
    template <class Raiz>
    void gera(bool atualizado, const QString &MES, int quadrimestre);
};
