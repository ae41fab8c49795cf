// Key rules of the budget and transfer tags beyond those of regras.cpp: a column checked and set in
// one step, the functional classification, the application code that must be present, and their
// element writers.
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

// FUNCAO, SUBFUNCAO, PROGRAMA and ACAO (from PROJATIV) as the journal holds them.
void ClassificacaoFuncional(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);
// The fund source as an integer of two digits and the application code that always takes part, both
// checks with the one prefix ("(31)TRANSFERENCIAPREVIDENCIARIA - ERRO: ").
void FonteECodigoInformados(MotorTag &m, const Linha &diario, Linha &linha, const QString &prefixo);

// The stored code through TrataCodigoAplicacao, or "" when there is none (the child is then left out).
QString CodigoAplicacaoEscrito(const Linha &linha);

// The four functional children.
template <class E> void EscreveFuncional(const xmlbind::Ref<E> &e, const Linha &l)
{
    e->Set_Funcao(S(l, "FUNCAO"));
    e->Set_SubFuncao(S(l, "SUBFUNCAO"));
    e->Set_Programa(S(l, "PROGRAMA"));
    e->Set_Acao(S(l, "ACAO"));
}

// The fund source, then the application code only when the row has one.
template <class E> void EscreveFonteECodigo(const xmlbind::Ref<E> &e, const Linha &l)
{
    e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
    if (const QString c = CodigoAplicacaoEscrito(l); !c.isEmpty())
        e->Set_CodigoAplicacao(c);
}
