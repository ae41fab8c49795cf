// Element rules several current-account tags of part 2 share: the budget units, the functional
// classification, the fund source as an integer, the application code that must be present, and
// the writers of the budget-entity and commitment children.
#pragma once

#include "monthly/currentaccounts/tags/tags.h"

// Sets `para` to `valor` when the journal column is not blank, else logs `mensagem` (the tag is in
// error and the column stays empty).
void Preenche(MotorTag &m, const Linha &diario, Linha &linha, const char *coluna, const QString &para,
    const QVariant &valor, const QString &mensagem);
// The same with the journal column read as an integer, stored under its own name unless `para` is given.
void PreencheInteiro(MotorTag &m, const Linha &diario, Linha &linha, const char *coluna, const QString &mensagem,
    const QString &para = {});
// Prefix + "CAMPO "<campo>" DO LOMVIRA NÃO PODE SER VAZIO!!!".
QString CampoVazio(const QString &prefixo, const QString &campo);

// ORGAO, UO and UE as integers, each with its "COD. TRESKA" message (prefix "(26)PREEMPENHO").
void UnidadesOrcamentarias(MotorTag &m, const Linha &diario, Linha &linha, const QString &nome);
// FUNCAO, SUBFUNCAO, PROGRAMA and ACAO (from PROJATIV) as the journal holds them.
void ClassificacaoFuncional(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);
// FONTERECURSOS as an integer of at least two digits ("1" and "001" give "01"); a blank one is missing.
void FonteRecursosInteira(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);
// The application code of a row that must carry one: an empty group and detail is logged, otherwise
// both registry checks run (each failure marks the tag) and the code is stored.
void CodigoAplicacaoObrigatorio(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);

// The stored code through TrataCodigoAplicacao, or "" when there is none (the child is then left out).
QString CodigoAplicacaoEscrito(const Linha &linha);

template <class E> void EscreveEntidadeOrcamentaria(const xmlbind::Ref<E> &e, const Linha &l)
{
    auto ent = e->Get_EntidadeOrcamentaria();
    ent->Set_Orgao(Inteiro(l, QStringLiteral("ORGAO")));
    ent->Set_UO(Inteiro(l, QStringLiteral("UO")));
    ent->Set_UE(Inteiro(l, QStringLiteral("UE")));
}

template <class E> void EscreveNumeroEmpenho(const xmlbind::Ref<E> &e, const Linha &l)
{
    auto num = e->Get_NumeroEmpenho();
    num->Set_Numero(S(l, "NUMEROEMPENHO"));
    num->Set_Ano(S(l, "ANOEMPENHO"));
}

// The four functional children.
template <class E> void EscreveFuncional(const xmlbind::Ref<E> &e, const Linha &l)
{
    e->Set_Funcao(S(l, "FUNCAO"));
    e->Set_SubFuncao(S(l, "SUBFUNCAO"));
    e->Set_Programa(S(l, "PROGRAMA"));
    e->Set_Acao(S(l, "ACAO"));
}
