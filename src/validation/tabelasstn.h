// The national (STN) source codes the federal treasury accepts per exercise, as the court lists
// them: first digits, and the sources with their details.
#pragma once

#include <QStringList>

struct ListaFontesSTN
{
    int exercicio; // first exercise of the list
    const char *primeirosDigitos;
    // Sources and the details each carries ("" for the short form of 2022 on).
    struct Grupo
    {
        const char *fontes;
        const char *detalhes;
    };
    std::initializer_list<Grupo> grupos;
};

// The list of the exercise (2019, 2020, 2021, 2022 and later), or null before 2019.
const ListaFontesSTN *ListaSTN(int exercicio);
// Its codes in dotted form ("1.001.0000", "1.500"), in list order.
QStringList CodigosSTN(const ListaFontesSTN &lista);
// The four-digit source complements: 2022 on, and 2020-2021; empty text for other years.
const char *ComplementosSTN(int exercicio);
