// The 27 states in the chart model's order and the per-state tables of expense sub-item zeros and
// revenue-code lengths.
#pragma once

#include <QString>

enum class TPCASPUF {
    UfAC, UfAL, UfAM, UfAP, UfBA, UfCE, UfDF, UfES, UfGO, UfMA, UfMG, UfMS, UfMT, UfPA,
    UfPB, UfPE, UfPI, UfPR, UfRJ, UfRN, UfRO, UfRR, UfRS, UfSC, UfSE, UfSP, UfTO
};

constexpr int QuantidadeUFs = 27;

// The ordinal (0 to 26) of an abbreviation in any letter case; -1 for anything else.
int RetornaIndiceUF(const QString &uf);
// The zeros that complete an expense classification without a sub-item of its own.
QString ZerosSubdesdobro(TPCASPUF uf);
// Digits a revenue code keeps, by era: 0 up to 2017, 1 2018, 2 2019 and 2020, 3 from 2021.
int TamanhoCodre(int era, TPCASPUF uf);
int EraCodre(int exercicio);
