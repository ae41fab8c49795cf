/*
 * Maps state abbreviations to ordinals, and states to sub-item zeros and revenue-code lengths.
 * EraCodre() turns a year into the index that TamanhoCodre() expects, and the table gives the
 * length for that era. The abbreviations must keep the order of TPCASPUF, so that an ordinal and
 * its enumerator name the same state.
 */
#include "balance/chart/tpcaspuf.h"

#include <QStringList>

#include <array>

namespace {

const QStringList &siglas()
{
    static const QStringList s = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT",
        "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return s;
}

struct LinhaCodre
{
    TPCASPUF uf;
    std::array<int, 4> eras;
};

// States not listed keep 8 digits in every era.
constexpr LinhaCodre TabelaCodre[] = {
    {TPCASPUF::UfAC, {8, 10, 10, 10}},
    {TPCASPUF::UfAL, {16, 14, 14, 14}},
    {TPCASPUF::UfBA, {8, 12, 12, 12}},
    {TPCASPUF::UfCE, {8, 10, 10, 10}},
    {TPCASPUF::UfMS, {8, 8, 8, 12}},
    {TPCASPUF::UfMT, {10, 14, 14, 14}},
    {TPCASPUF::UfPA, {10, 10, 10, 10}},
    {TPCASPUF::UfPR, {12, 14, 14, 14}},
    {TPCASPUF::UfRN, {8, 10, 10, 10}},
    {TPCASPUF::UfRO, {14, 14, 14, 14}},
    {TPCASPUF::UfRS, {14, 14, 14, 14}},
    {TPCASPUF::UfSP, {8, 8, 10, 10}},
    {TPCASPUF::UfTO, {16, 16, 16, 16}},
};

} // namespace

int RetornaIndiceUF(const QString &uf)
{
    // Spaces are not trimmed, so " SP" gives -1.
    return int(siglas().indexOf(uf.toUpper()));
}

QString ZerosSubdesdobro(TPCASPUF uf)
{
    switch (uf) {
    case TPCASPUF::UfAL:
    case TPCASPUF::UfTO:
        return QStringLiteral("00000000");
    case TPCASPUF::UfRO:
    case TPCASPUF::UfRS:
        return QStringLiteral("000000");
    case TPCASPUF::UfMT:
    case TPCASPUF::UfPA:
    case TPCASPUF::UfPR:
        return QStringLiteral("0000");
    default:
        return QStringLiteral("00");
    }
}

int TamanhoCodre(int era, TPCASPUF uf)
{
    // Checked before the era is used as an array index; an unknown era gets the same 8 digits as
    // an unlisted state.
    if (era < 0 || era > 3)
        return 8;
    for (const LinhaCodre &l : TabelaCodre) {
        // MS in 2020 is era 2 and keeps 8 digits; in 2021 it is era 3 and keeps 12.
        if (l.uf == uf)
            return l.eras[size_t(era)];
    }
    return 8;
}

int EraCodre(int exercicio)
{
    if (exercicio <= 2017)
        return 0;
    if (exercicio == 2018)
        return 1;
    if (exercicio <= 2020)
        return 2;
    return 3;
}
