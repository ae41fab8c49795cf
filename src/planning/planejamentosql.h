// The terms every planning query shares, as SQL text: the state of the plan at a date is derived
// from the laws in force, never stored. Every date and code is a named parameter; the only names that
// reach the text are the checked column names below.
#pragma once

#include <QString>
#include <QVariant>

namespace planejamento {

// The law in column `codlei` is in force by date :`data` (PPA_CADASTRO.DTINIALT not after it).
QString leiEmVigor(const QString &codlei, const QString &data);
// An entry of table alias `a` counts by :`data`: enacted with the plan ('NV') or included ('IN') by a
// law in force by then.
QString entradaVigente(const QString &a, const QString &data);
// An 'IN' entry of alias `a` included by :`data`.
QString incluida(const QString &a, const QString &data);
// An action, indicator or program with an 'EX' alteration under a law in force by :`data`.
QString acaoExcluida(const QString &codacao, const QString &data);
QString metaExcluida(const QString &codmeta, const QString &data);
QString programaExcluido(const QString &codprog, const QString &data);
// The court codes of the first action of program `codprog` (lowest CODACAO), as UG, UO and UE.
QString codigosPrimeiraAcao(const QString &codprog);
// Joins of the court codes of the line in alias `a`: E entity, O organ, U unit.
QString joinsCodigosTCE(const QString &a);

// The year sums ANO1..ANO4 (two decimals) and goal sums META1..META4 of alias `a`, missing as 0.
QString somasAnosMetas(const QString &a);
// One row with the sums of INDICER, INDICEF and ANO1..ANO4 of the alterations of indicator :CODMETA
// under laws in force by :`data`, none when the indicator is excluded by then.
QString somaAlteracoesMeta(const QString &data);

// One row V: the value of program :CODPROG at the start of the exercise :INI: `valor` (a template
// whose %1 is the table alias) over its actions in force and not excluded, plus over the alterations
// in force of its actions that are not excluded.
QString valorProgramaNoInicio(const QString &valor);

// The flag column of a plan file ("PPA" or "LDO"); anything else raises, since it becomes SQL text.
QString colunaFlag(const QString &ppaldo);
// One of ANO1..ANO4 or META1..META4 as CAMPO_LDO gives it; empty when the text is none of them.
QString colunaAno(const QString &coluna);
QString colunaMeta(const QString &coluna);

// A date text dd.mm.yyyy as a bound value: empty text is null; a text that is no date raises.
QVariant data(const QString &texto);
// The whole number of a text, as the system converts it; raises "'x' não é um valor inteiro válido".
int inteiro(const QString &texto);

// The message when the LDO year has no column of the plan (no LDO or plan law, or a year outside it).
QString semColunaLdo();

} // namespace planejamento
