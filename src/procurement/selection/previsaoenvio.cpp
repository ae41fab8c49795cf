/*
 * Works out the sending deadline of a procurement from its dates, status and value, without
 * touching the database. PrevisaoEnvioLicitacao picks a base date, tests the value against the
 * threshold of that date and lets SomaDiasUteis count the days; a null date stands for no deadline
 * and becomes a text in TextoPrevisaoEnvio.
 */
#include "procurement/selection/previsaoenvio.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool feriado(const QDate &d, const Feriados &feriados)
{
    const QString dm = d.toString(u"dd/MM"_s);
    return feriados.contains(dm) || feriados.contains(dm + u'/' + QString::number(d.year()).rightJustified(4, u'0'));
}

// Value thresholds by the base date: from 8 April 2019 the UFESP multiple, before 3 April 2017 none.
std::optional<double> limite(const QDate &base, double ufesp)
{
    // Tested from the newest period back, so the first match wins. With a UFESP of 30 the
    // threshold is 250 * 30 = 7500.
    if (base >= QDate(2019, 4, 8))
        return 250 * ufesp;
    if (base >= QDate(2018, 7, 2))
        return 10000.0;
    if (base >= QDate(2018, 1, 2))
        return 20000.0;
    if (base >= QDate(2017, 7, 3))
        return 30000.0;
    if (base >= QDate(2017, 4, 3))
        return 40000.0;
    return std::nullopt;
}

} // namespace

// Five business days from a Friday, start not counted: Monday to Thursday raise the counter from 1
// to 5, and the next Friday ends the count. Were that Friday a holiday, the result would be the
// Monday after.
QDate SomaDiasUteis(int dias, bool soUteis, bool contaInicio, const QDate &inicio, const Feriados &feriados)
{
    if (dias < 0)
        return inicio;
    int contador = contaInicio ? 0 : 1;
    QDate candidato = contaInicio ? inicio : inicio.addDays(1);
    while (contador <= dias) {
        const bool util = !soUteis || candidato.dayOfWeek() <= 5;
        if (util) {
            if (contador < dias)
                ++contador;
            else if (!feriado(candidato, feriados))
                ++contador;
        }
        if (contador <= dias)
            candidato = candidato.addDays(1);
    }
    return candidato;
}

QDate PrevisaoEnvioLicitacao(const DadosPrevisao &d, double ufesp, const Feriados &feriados)
{
    QDateTime base;
    // With both dates present the earlier one counts.
    if (d.DTADJ.isValid() && d.DTHOM.isValid())
        base = d.DTADJ.date() < d.DTHOM.date() ? d.DTADJ : d.DTHOM;
    else if (d.DTHOM.isValid())
        base = d.DTHOM;
    else if (d.DTADJ.isValid())
        base = d.DTADJ;
    else
        base = d.DTENC;

    const QString situacao = d.SITUACAO.trimmed().toUpper();
    if (situacao == u"ANULADA"_s || situacao == u"DESERTA"_s || situacao == u"FRACASSADA"_s
        || situacao == u"REVOGADA"_s) {
        // These statuses skip the value test and count from the last publication when there is
        // one.
        if (d.DTPUB_ULTIMA_LIC.isValid())
            base = d.DTPUB_ULTIMA_LIC;
        if (base.isValid() && base.date() >= QDate(2016, 8, 8))
            return SomaDiasUteis(5, true, false, base.date(), feriados);
        return {};
    }
    if (d.VALOR1 == 0 || !base.isValid())
        return {};
    QDateTime inicio = base;
    const QString modalidade = d.DESCMODLEI.trimmed().toUpper();
    if ((modalidade == u"DISPENSA"_s || modalidade == u"INEXIGIBILIDADE"_s)
        && d.HOUVEPUBLIC_RATIF_TCE.trimmed() == u"S"_s && d.DTRATIF_PUBLIC_TCE.isValid())
        inicio = d.DTRATIF_PUBLIC_TCE;
    // The threshold follows the base date, even when the count starts at the ratification's
    // publication.
    const std::optional<double> minimo = limite(base.date(), ufesp);
    if (!minimo || d.VALOR1 < *minimo)
        return {};
    return SomaDiasUteis(10, true, false, inicio.date(), feriados);
}

QString TextoPrevisaoEnvio(const QDate &previsao, const QString &enviou)
{
    if (enviou.trimmed() == u"S"_s)
        return u"JÁ ENVIADA"_s;
    return previsao.isValid() ? previsao.toString(u"dd/MM/yyyy"_s) : u"SEM PREVISÃO"_s;
}
