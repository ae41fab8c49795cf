// The source-of-funds compositions of the court of "MA".
#pragma once

#include <QStringList>

// The list of the exercise (2018, 2019, 2020 and later); empty before 2018.
QStringList ComposicoesMA(int exercicio);
