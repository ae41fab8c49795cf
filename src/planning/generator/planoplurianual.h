// The multi-year plan documents: the plan as enacted (initial) and the plan in force at the end of a
// quadrimester (updated).
#pragma once

#include <QDate>

#include <functional>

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
    // What the initial and the updated plan read by: kind "I" or "A", the month and year of the
    // update, and its last day.
    struct Periodo
    {
        bool atualizado;
        QString MES;
        QString tipo;
        QString ano;
        QDate E;
    };

    template <class Raiz>
    void gera(bool atualizado, const QString &MES, int quadrimestre);
    void legislacao(const auto &conteudo, const Periodo &per);
    void sumario(const auto &conteudo, const Periodo &per);
    void programas(const auto &conteudo, const Periodo &per);
    void programa(const auto &p, const Periodo &per, bool &erro);
    void indicadores(const auto &p, const QString &programa, const Periodo &per,
        const std::function<void(const QString &)> &achado);
    void acoesDoPrograma(const auto &p, const QString &programa, bool atualizado,
        const std::function<void(const QString &)> &achado);
    void receitas(const auto &conteudo);
};
