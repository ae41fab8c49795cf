// Account-code routines of the balance sheet, its printouts, the court's checks and the entity
// import: the chart mask and what it gives, zero-filling, the current-account balance statement, the
// Pernambuco annex titles and the court's detail of an application code.
#pragma once

#include <QString>
#include <QStringList>

// "!9.9.9.99.99.99;0;_"
QString RETORNA_MASCARA_CONTA();
// 9 digits and 6 levels, from the mask (computed by the main data module when it is created).
int RETORNA_TAMANHO_CONTA();
int RETORNA_NIVEIS_CONTA();
// The ';'-separated account prefixes typed in a search or filter, as the chart stores them: the mask's
// separators and blanks taken out ("2.1.1" is "211"), empty ones dropped.
QStringList PrefixosConta(const QString &texto);
// "0" appended up to the account length; a code that long or longer comes back unchanged.
QString COMPLETA_CONTA(const QString &conta);
// Passes its arguments to SQL_SALDO_CONTA_CORRENTE unchanged.
QString RETORNA_SQL_SALDO_CC(const QString &tag, const QString &conta, int having, QString &resultado,
    int entidade, const QString &flag, const QString &condicao);
// Annex code (qual 0) or resolution (qual 1) of PE for the exercise; empty for another `qual`.
QString RETORNA_ANEXO_PE(int exercicio, int qual);
// The court's detail of an application code for SP from 2021 (empty otherwise). Group and code reach
// the stored procedure as bound values: the entity import passes them from another entity's file.
QString RETORNA_DETALHA_VINCULO(const QString &grupo, const QString &codigo, bool deriva);
