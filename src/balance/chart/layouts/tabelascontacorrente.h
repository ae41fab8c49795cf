// The per-state current-account tables as the program carries them, and their conversion into the
// rows of the layout registry: one row per type and range of exercises with the key fields and the
// texts of each mode; "as type N" rows and grouping lists derived from the select list resolved once.
#pragma once

#include "balance/chart/layoutcontacorrente.h"

#include <QList>

#include <span>

// Grouping list = the row's select list with every " AS alias" of an item removed.
extern const char SemAliases[];

// nullptr: the mode gives no value; "": an empty text. `chaves` is comma-separated ("A"; empty names
// kept). A row with `comoTipo` >= 0 answers what type `comoTipo` answers in exercise `comoAno` (-1: in
// the row's own first exercise).
struct LinhaTabelaContaCorrente
{
    int tipo = 0;
    int de = 0;
    int ate = 9999;
    const char *chaves = nullptr;
    const char *s = nullptr;
    const char *g = nullptr;
    const char *tces = nullptr;
    const char *tceg = nullptr;
    int comoTipo = -1;
    int comoAno = -1;
};

struct TabelaContaCorrente
{
    const char *uf;
    PoliticaExercicio politica;
    const char *textoExercicio;
    std::span<const LinhaTabelaContaCorrente> linhas;
};

LayoutContaCorrente montaLayout(const TabelaContaCorrente &tabela);
// The text without the " AS alias" part of each item.
QString RemoveAliases(const QString &lista);

extern const TabelaContaCorrente TabelaContaCorrentePadrao;
extern const TabelaContaCorrente TabelaContaCorrenteAC;
extern const TabelaContaCorrente TabelaContaCorrenteAM;
extern const TabelaContaCorrente TabelaContaCorrenteBA;
extern const TabelaContaCorrente TabelaContaCorrenteMG;
extern const TabelaContaCorrente TabelaContaCorrenteMT;
extern const TabelaContaCorrente TabelaContaCorrentePA;
extern const TabelaContaCorrente TabelaContaCorrentePB;
extern const TabelaContaCorrente TabelaContaCorrentePE;
extern const TabelaContaCorrente TabelaContaCorrentePI;
extern const TabelaContaCorrente TabelaContaCorrentePR;
extern const TabelaContaCorrente TabelaContaCorrenteRO;
extern const TabelaContaCorrente TabelaContaCorrenteRR;
extern const TabelaContaCorrente TabelaContaCorrenteSE;
extern const TabelaContaCorrente TabelaContaCorrenteSP;

// The fourteen states with a layout of their own (GO charts use SP's).
QList<const TabelaContaCorrente *> TabelasContaCorrenteEstaduais();
