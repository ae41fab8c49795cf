// The date by which a procurement has to reach the court: business days after its adjudication,
// homologation or closing, with the value thresholds of each period (from 8 April 2019 a multiple of the
// state fiscal unit UFESP), and five business days after the last publication of a cancelled one.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

// The holiday table: "DD/MM" for the holidays of every year ("NACI"), "DD/MM/YYYY" for the others.
using Feriados = QSet<QString>;

// The date n business days after the start (Monday to Friday when `soUteis`); only the day the count
// ends on is checked against the holidays, and moved on past them. A negative count gives the start.
QDate SomaDiasUteis(int dias, bool soUteis, bool contaInicio, const QDate &inicio, const Feriados &feriados);

// The procurement's columns the deadline reads; an unset date is null.
struct DadosPrevisao
{
    QDateTime DTADJ;
    QDateTime DTHOM;
    QDateTime DTENC;
    QString SITUACAO;
    QDateTime DTPUB_ULTIMA_LIC;
    double VALOR1 = 0;
    QString DESCMODLEI;
    QString HOUVEPUBLIC_RATIF_TCE;
    QDateTime DTRATIF_PUBLIC_TCE;
};

// The deadline, or a null date when the procurement has none.
QDate PrevisaoEnvioLicitacao(const DadosPrevisao &dados, double ufesp, const Feriados &feriados);

// The grid text: "SEM PREVISÃO", the date as "DD/MM/YYYY", or "JÁ ENVIADA" for a sent one.
QString TextoPrevisaoEnvio(const QDate &previsao, const QString &enviou);
