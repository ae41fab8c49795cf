// The trial-balance document of the monthly package: the month's rows of CONPLA_TCE_MES, recalculated
// when missing or on request, checked for a closed balance, one line per account and court code.
#pragma once

#include "db/money.h"

#include <QString>

class TdmMensais;

// Builds and saves the file; false when no file was written (the reason is in the error log, or a
// cancel is pending).
bool GeraContasContabeis(TdmMensais &dm);

// The nature letter of a balance: "C" below zero, "D" above; zero takes the chart's normal side, else
// the account's first digit (1, 3, 5, 7 "D"; 2, 4, 6, 8 "C"); empty when none of these settles it.
QString NaturezaSaldo(db::Money valor, const QString &dc, const QString &balco);

// The file name of the month: package text, layout year, two-digit month, month text.
QString ArquivoContasContabeis(const TdmMensais &dm);
