// What the balance printouts share: amounts and account codes as printed, the entity heading and
// the signature blocks of a report, the PI resolution and the month label.
#pragma once

#include "balance/rollup/tdmbalancetetreska.h"

#include <QString>
#include <QVariant>

class Report;

namespace impressao {

// An amount in the pattern under the system's separators; empty for a null value.
QString Valor(const QVariant &v, const QString &formato);
// The account code with the chart mask's dots.
QString Conta(const QString &balco);
// CLNT1, ENDERE, CGC, MEXER and the logo of the entity master row.
void Cabecalho(Report &r);
// The signature variables of the positions whose flag is set (of DM->CdsAssinatura's current row).
void Assinaturas(Report &r, const TDmBalanceteTRESKA::Assinaturas &flags);
QString ResolucaoPI(int ano);
// The month label of the balance: the semester or the closing date of table FINAL where they apply.
QString RotuloMes(const QString &entidade, int periodo, const QString &mes);

} // namespace impressao
