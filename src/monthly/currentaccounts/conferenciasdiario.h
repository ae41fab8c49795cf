// Checks of the court journal against the rest of the suite that the current-account run makes
// before its builders: the routine entries are up to date, and the journal's revenue codes.
#pragma once

#include "monthly/currentaccounts/chavesdiario.h"
#include "monthly/generator/travas.h"

#include <QList>
#include <QString>

#include <functional>

class TdmMensais;
struct ContextoContasCorrentes;

// Months 1 to 12: the entity's routine lock reaches the month's last day; false after logging and
// showing why (closing months always pass).
bool ConfereTravaDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx);
// Every revenue code of the journal through the court's revenue table (a bad one marks the current
// list row); an empty code names its accounts in a box each. Changes no journal row.
void AjustaCodigoReceita(TdmMensais &dm, const ContextoContasCorrentes &ctx);
// The period's committed budget expense of the accounting module against the journal's account
// 522920101 (true without an entity); a difference is logged with both totals.
bool ConfereDespesasDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx);
// The budget revenue collected up to the period's end against the journal's accounts 6212 and 6213.
bool ConfereReceitasDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx);
// The marks of the revenue tags whose accounts' codes the revenue-code rewrite of tag 4 cuts.
QStringList MarcasReceita();
// The journal sides of the two checks, revenue then expense, for the run's one reading of the journal.
QList<ChavesDiario::Total> TotaisConferencia(const ContextoContasCorrentes &ctx);
// A total as the person reads it in the log, "1.234,56".
QString TotalFormatado(double valor);
