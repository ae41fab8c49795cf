/*
 * Turns a month number from 1 to 14 into the dates and SQL fragments of a run, and holds the small
 * rules for names, amounts and reference dates. Months 13 and 14 take their dates from the closing
 * entry and are told apart by the IE of the journal rows. Each condition starts with AND and names
 * its parameters, so callers append it to a WHERE clause and bind the values separately.
 */
#include "monthly/currentaccounts/contextocontascorrentes.h"

#include "monthly/generator/contascontabeis.h"
#include "shell/generalfunctions.h"

QString CondicaoEntidade(bool porCodigo)
{
    if (porCodigo)
        return QStringLiteral(" AND EXISTS (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.EMPRESA = CONDIA_TCE.UG "
                              "AND Z.CODTRESKA = :CODTRESKA) ");
    return QStringLiteral(" AND CONDIA_TCE.UG=:ENTIDADE ");
}

FiltrosContasCorrentes MontaFiltros(int mes, int ano, const QDate &fechamento, bool comEntidade, bool porCodigo)
{
    FiltrosContasCorrentes f;
    const QString dma = QStringLiteral("dd.MM.yyyy");
    if (mes <= 12) {
        // The opening is read as DATAE before inicio, so January starts on the 2nd to let the 1
        // January postings count as opening. For 2024, month 1 runs from 02.01 to 31.01 and month
        // 2 from 01.02 to 29.02.
        f.inicio = QDate(ano, mes, mes == 1 ? 2 : 1);
        f.fim = QDate(ano, mes, UltimoDiaMes(mes, ano));
        f.DataInicial = f.inicio.toString(dma);
        f.DataFinal = f.fim.toString(dma);
        // January has no lower bound: its movement takes in the opening postings of 1 January.
        f.FiltroPeriodo = mes == 1 ? QString() : QStringLiteral(" AND CONDIA_TCE.DATAE>=:DATAINICIAL ");
        f.FiltroPeriodo += QStringLiteral(" AND CONDIA_TCE.DATAE<=:DATAFINAL ");
    }
    f.FiltroAbertura = QStringLiteral(" AND CONDIA_TCE.IE<32 ");
    f.FILTRO_VERIFIC = mes == 13 ? QStringLiteral(" AND CONDIA_TCE.IE IN ('32','33') ")
        : mes == 14              ? QStringLiteral(" AND CONDIA_TCE.IE IN ('34') ")
                                 : QStringLiteral(" AND CONDIA_TCE.IE NOT IN ('32','33','34') ");
    if (comEntidade) {
        const QString c = CondicaoEntidade(porCodigo);
        f.FILTRO_VERIFIC += c;
        f.FILTRO_DETALHAMENTO += c + QStringLiteral("AND CONDIA_TCE.IE <= 33 ");
    }
    if (mes >= 13) {
        if (mes == 13) {
            f.FiltroMovimento = QStringLiteral(" AND (CONDIA_TCE.IE>=32 AND CONDIA_TCE.IE<=33) ");
        } else {
            // Month 14 opens with everything up to IE 33, and its movement reads up to 34, opening
            // rows included. The engine subtracts the opening's credit and debit afterwards, which
            // leaves the rows of IE 34.
            f.FiltroAbertura = QStringLiteral(" AND CONDIA_TCE.IE<=33 ");
            f.FiltroMovimento = QStringLiteral(" AND (CONDIA_TCE.IE<=34) ");
            f.FILTRO_CONTA = QStringLiteral("AND COALESCE(CONPLA_TCE.DETALHA_14, 'S') = 'S'  ");
            f.FILTRO_DETALHAMENTO += f.FILTRO_CONTA;
        }
        const QString mda = QStringLiteral("MM/dd/yyyy");
        f.fim = fechamento;
        // The day after the close, so that "before inicio" still takes in the closing date itself:
        // a close on 31.12.2024 gives 01.01.2025.
        f.inicio = fechamento.addDays(1);
        f.DataFinal = f.fim.toString(mda);
        f.DataInicial = f.inicio.toString(mda);
        f.FiltroPeriodo = QStringLiteral(" AND CONDIA_TCE.DATAE<=:DATAFINAL ");
    } else {
        f.FiltroMovimento = QStringLiteral(" AND CONDIA_TCE.IE<32 ");
    }
    return f;
}

FlagsVinculo FlagsPorExercicio(int ano, bool vincTreska, bool vincPrevRecOrc, bool vincCrodes)
{
    if (ano >= 2010)
        return { vincTreska, vincPrevRecOrc, vincCrodes };
    if (ano >= 2008)
        return { true, true, true };
    return {};
}

QString NomeArquivoContasCorrentes(const QString &tipo, const QString &anoEsquema, int mes, const QString &textoMes)
{
    return tipo + QLatin1Char('_') + anoEsquema + QLatin1Char('_') + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))
        + QLatin1Char('_') + textoMes + QStringLiteral("_CONTAS-CORRENTES_A.XML");
}

QString SufixoParte(const bool (&partes)[7], bool &valida)
{
    int marcadas = 0, unica = 0;
    for (int p = 0; p < 7; ++p) {
        if (partes[p]) {
            ++marcadas;
            unica = p + 1;
        }
    }
    // Box 3 alone gives "_Parte3". No box, or two to six of them, leaves valida false.
    valida = marcadas == 7 || marcadas == 1;
    if (marcadas == 1)
        return QStringLiteral("_Parte") + QString::number(unica);
    return QString();
}

QString TextoValor(db::Money valor)
{
    return valor.rounded(2).toString(2);
}

QString NaturezaSaldoConta(const QString &conta, db::Money valor)
{
    return NaturezaSaldo(valor, QString(), conta);
}

QString CodigoAplicacaoDe(const QString &grupo, const QString &detalhe)
{
    if (grupo == QLatin1String("001"))
        return QStringLiteral("1100000");
    return grupo + detalhe.trimmed();
}

void ZeraMovimentoAbertura(ContextoContasCorrentes &ctx)
{
    if (ctx.mes >= 2 && ctx.mes <= 13) {
        ctx.ValorCredito = db::Money();
        ctx.ValorDebito = db::Money();
    }
}

QDate DataReferencia(int mes, int ano)
{
    if (mes == 13)
        return QDate(ano, 12, 31);
    // One day after month 13's date, so that 14 sorts after 13 when stored months are compared by
    // date.
    if (mes == 14)
        return QDate(ano + 1, 1, 1);
    return QDate(ano, mes, 1);
}
