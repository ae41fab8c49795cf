// An expense classification (CATEC) split into its parts, and a revenue code (CODRE), with the forms
// the chart tables of a state and year keep them in.
#pragma once

#include "balance/chart/tpcaspuf.h"

#include <QString>

class TCatec
{
public:
    // Split at ".": category, group, modality, element, breakdown; the parts after these are joined
    // into the sub-breakdown. Missing parts stay empty.
    explicit TCatec(const QString &Value);

    // Dotted, with breakdown and sub-breakdown only when they are not empty.
    QString ToString() const;
    // Without points; a missing sub-breakdown takes the state's zeros. The exercise is not used.
    QString ToString(TPCASPUF Uf, const QString &_Exerc) const;

    QString Categoria, Grupo, Modalidade, Elemento, Desdobro, Subdesdobro;
};

class TCodre
{
public:
    explicit TCodre(const QString &Value)
        : Codre(Value)
    { }

    // Without points, cut to the digits the state keeps in the exercise's era.
    QString ToString(TPCASPUF Uf, const QString &_Exerc) const;

    QString Codre;
};
