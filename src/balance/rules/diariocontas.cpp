// The ledger against the budget-execution module: month totals of restos a pagar, revenue,
// liquidations and payments, the cash availability, and the commitments whose restos a pagar differ.
#include "balance/rules/validacaobalancete.h"

#include "balance/rollup/rotinasconta.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

using db::Money;

namespace {

const QString Separador74 = QString(74, QLatin1Char('-'));

// Pads a day number with a zero on the left, so 7 becomes "07" and 31 stays "31". The query dates
// need it to keep the dd.mm.yyyy form.
QString dois(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}


// One comparison held as data: the builders below fill it and CONFERE_DIARIO_CONTAS runs it. They
// initialise it by position, so adding or moving a field means changing each builder as well.
struct Conferencia
{
    // When true, the ledger amount is printed with its sign and a difference raises
    // m_ctx.diferencaRestos, without which listasRestosPagar does nothing.
    bool restos;
    bool zera195;          // the December closing entry of 631300 leaves the ledger value
    // Has to be wrapped in parentheses, because the month and entity conditions are appended with
    // AND. With a bare OR they would bind to the last account only.
    QString contasDiario;  // account condition of the ledger side
    // Must end inside an open WHERE and call the table with the entity column A, since
    // m_ctx.condEmpresa is appended as it stands and has to bring its own AND.
    QString sqlContas;     // module query, before the entity condition
    // Column alias that valor reads from sqlContas; the two must match.
    const char *campo;
    // Read by fixed index, 0 to 4. The amounts are appended to entries 2 and 3, which is why those
    // two end in "=> ".
    QStringList linhas;    // header, explanation, ledger text, module text, observation
};

// The period the module's totals are read up to.
struct Periodo
{
    int ano;
    int mes;
    QString mesT;  // "01".."12"
    QString data;  // its last day, dd.mm.yyyy
    // True for SP from 2022 on; it switches the account sets of unprocessed restos a pagar and of
    // liquidations.
    bool sp2022;
};

// Restos a pagar processados: the ledger against the module's unpaid balance.
Conferencia restosProcessados(const Periodo &p)
{
    // The cut-off date goes in as the argument of CALCULA_APAGAR, so the WHERE has no date
    // condition. RPROC='S' keeps this sum apart from the unprocessed one, which takes 'N' and
    // null.
    Conferencia c{true, false, QStringLiteral("(((B.BALCO LIKE '63210000%') OR (B.BALCO LIKE '632700%')) )"),
        QStringLiteral("SELECT SUM(B.APAGAR) APAGAR FROM CALCULA_APAGAR('") + p.data + QStringLiteral("')  B ")
            + QStringLiteral("INNER JOIN DESDIS A ON A.FICHA=B.FICHA ")
            + QStringLiteral(" WHERE A.RPROC='S' and A.BALCO LIKE '3211%' "),
        "APAGAR",
        {QStringLiteral("************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************"),
            QStringLiteral("-> O SALDO FINAL DOS RESTOS A PAGAR PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO APAGAR "
                           "DOS RESTOS A PAGAR PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS"),
            QStringLiteral("-> SALDO FINAL NO MÊS ") + p.mesT + QStringLiteral(" DE RP PROCESSADO DIÁRIO => "),
            QStringLiteral("-> SALDO FINAL EM ") + p.data + QStringLiteral(" DE RP PROCESSADO CONTAS => "),
            QStringLiteral("OBS: Tire o relatório de situação dos restos a pagar em ") + p.data
                + QStringLiteral(" no módulo contas e confronte com o saldo final da conta ")
                + COMPLETA_CONTA(QStringLiteral("632000000")) + QStringLiteral(" do balancete do Mês ") + p.mesT}};
    return c;
}

// Restos a pagar não processados; in December without the closing entry of 631300.
Conferencia restosNaoProcessados(const Periodo &p)
{
    // SP from 2022 also counts 6315. The mix of A.BALCO and B.BALCO makes no difference, because
    // the ledger query joins the two tables on that very column.
    const QString contasNaoProcessados = p.sp2022
        ? QStringLiteral("(B.BALCO LIKE '631100%' or a.balco like '631200%' or B.BALCO LIKE '631300%' or B.BALCO "
                         "LIKE '631500%' or B.BALCO LIKE '631700%') ")
        : QStringLiteral("(B.BALCO LIKE '631100%' or a.balco like '631200%' or B.BALCO LIKE '631300%' or B.BALCO "
                         "LIKE '631700%') ");
    // These codes only name the accounts in the observation line; the sum itself uses
    // contasNaoProcessados.
    QStringList codigos;
    if (p.ano < 2014)
        codigos = {QStringLiteral("63110000"), QStringLiteral("63130000 "), QStringLiteral("63170000 ")};
    else if (p.sp2022)
        codigos = {QStringLiteral("63110000"), QStringLiteral("63120000 "), QStringLiteral("63130000 "),
            QStringLiteral("63150000 "), QStringLiteral("63170000 ")};
    else
        codigos = {QStringLiteral("63110000"), QStringLiteral("63120000 "), QStringLiteral("63130000 "),
            QStringLiteral("63170000 ")};
    QStringList completas;
    for (const QString &c : codigos)
        completas << COMPLETA_CONTA(c);
    // The second value turns on the ZERA195 deduction for month 12 only; in the other months the
    // ledger balance is used whole. A null RPROC counts as unprocessed here.
    Conferencia c{true, p.mes == 12, contasNaoProcessados,
        QStringLiteral("SELECT SUM(B.APAGAR) APAGAR FROM CALCULA_APAGAR('") + p.data + QStringLiteral("') B  ")
            + QStringLiteral("INNER JOIN DESDIS A ON A.FICHA=B.FICHA ")
            + QStringLiteral(" WHERE (A.RPROC IS NULL OR A.RPROC='N') AND A.BALCO LIKE '3211%' "),
        "APAGAR",
        {QStringLiteral("************* RESTOS A PAGAR NÃO PROCESSADOS -> ERRO NO SALDO FINAL ******************"),
            QStringLiteral("-> O SALDO FINAL DOS RESTOS A PAGAR NÃO PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO DOS "
                           "RESTOS A PAGAR NÃO PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS"),
            QStringLiteral("-> SALDO FINAL  NO MÊS ") + p.mesT + QStringLiteral(" DE RP NÃO PROCESSADO DIÁRIO => "),
            QStringLiteral("-> SALDO FINAL EM ") + p.data + QStringLiteral(" DE RP NÃO PROCESSADO CONTAS => "),
            QStringLiteral("OBS: Tire o relatório de situação dos restos a pagar da ficha de RP não processado em ")
                + p.data + QStringLiteral(" no módulo contas e confronte com o saldo final da conta ")
                + completas.join(QLatin1Char('/')) + QStringLiteral("do balancete do ") + p.mesT}};
    return c;
}

// Revenue collected up to the period.
Conferencia receitaArrecadada(const Periodo &p)
{
    // B.TIPO comes from CONPLA_TCE, which the ledger query joins as B. The module query sets only
    // an upper date, so its total is cumulative, to match a final balance rather than one month's
    // movement.
    Conferencia c{false, false, QStringLiteral("((B.BALCO LIKE '6212%' OR B.BALCO LIKE '6213%') AND B.TIPO = 'A')"),
        QStringLiteral("SELECT SUM(RECEIT.VAREC) TOTAL FROM RECEIT  INNER JOIN RECDIS A ON A.FICHA=RECEIT.FICHA "
                       "WHERE A.EXTRA='N' AND RECEIT.DTLAN<='")
            + p.data + QStringLiteral("' "),
        "TOTAL",
        {QStringLiteral("************* RECEITA ARRECADADA ->ERRO NO SALDO FINAL ******************"),
            QStringLiteral("-> O SALDO FINAL DAS RECEITAS ARRECADADAS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE ARRECADADO "
                           "DE RECEITAS ATÉ O PERIODO DO MÓDULO CONTAS"),
            QStringLiteral("-> SALDO FINAL NO MÊS ") + p.mesT + QStringLiteral(" DE RECEITAS NO DIÁRIO => "),
            QStringLiteral("-> SALDO FINAL EM ") + p.data + QStringLiteral(" DE RECEITAS ARRECADAS NO CONTAS => "),
            QStringLiteral("OBS: Tire o Balancete da Receita em ") + p.data
                + QStringLiteral(" no módulo contas e confronte com o saldo final da conta ")
                + COMPLETA_CONTA(QStringLiteral("62120000"))
                + QStringLiteral(" do balancete de verificação do díario no Mês ") + p.mesT}};
    return c;
}

// Liquidations up to the period (the standard chart).
Conferencia liquidacoes(const Periodo &p)
{
    // The accounts depend on state and year, and the observation text has to name the same ones.
    // SP in 2023 uses 622920103 and 622920105, another state in 2023 uses 622920103 and 622920104,
    // and 2014 or earlier uses 622910300. The sp2022 test comes first because those years also
    // satisfy ano > 2014.
    QString contasLiq, texto;
    if (p.sp2022) {
        contasLiq = QStringLiteral("(B.BALCO LIKE '622920103%' OR B.BALCO LIKE '622920105%' )");
        texto = QStringLiteral(" no módulo contas e confronte o valor liquidado com o saldo final das contas 622920103 e "
                               "622920105 do balancete de verificação do díario no Mês ");
    } else if (p.ano > 2014) {
        contasLiq = QStringLiteral("(B.BALCO LIKE '622920103%' OR B.BALCO LIKE '622920104%' )");
        texto = QStringLiteral(" no módulo contas e confronte o valor liquidado com o saldo final das contas 622920103 e "
                               "622920104 do balancete de verificação do díario no Mês ");
    } else {
        contasLiq = QStringLiteral("(B.BALCO LIKE '622910300%' )");
        texto = QStringLiteral(" no módulo contas e confronte o valor liquidado com o saldo final da conta 622910300 do "
                               "balancete de verificação do díario no Mês ");
    }
    // VIEWLIQ is tied to its budget line in two steps, PKEMP to DESPES and FICHA to DESDIS. DESDIS
    // takes the alias A, which both the EXTRA filter and the appended entity condition need.
    Conferencia c{false, false, contasLiq,
        QStringLiteral("SELECT SUM(VIEWLIQ.VADEM) TOTAL FROM VIEWLIQ  INNER JOIN DESPES ON DESPES.PKEMP=VIEWLIQ.PKEMP "
                       "INNER JOIN DESDIS A ON A.FICHA=DESPES.FICHA WHERE A.EXTRA='N' AND VIEWLIQ.DATAE<='")
            + p.data + QStringLiteral("' "),
        "TOTAL",
        {QStringLiteral("************* LIQUIDAÇÕES -> ERRO NO SALDO FINAL ******************"),
            QStringLiteral("-> O SALDO FINAL DAS LIQUIDAÇÕES DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE LIQUIDAÇÕES ATÉ O "
                           "PERIODO DO MÓDULO CONTAS"),
            QStringLiteral("-> SALDO FINAL NO MÊS ") + p.mesT + QStringLiteral(" DE LIQUIDAÇÕES NO DIÁRIO => "),
            QStringLiteral("-> SALDO FINAL EM ") + p.data + QStringLiteral(" DE LIQUIDAÇÕES NO CONTAS => "),
            QStringLiteral("OBS: Tire o Balancete da Despesa em ") + p.data + texto + p.mesT}};
    return c;
}

// Budget payments up to the period (SP).
Conferencia pagamentos(const Periodo &p)
{
    // Chooses both the ledger accounts and the account named in the observation, so the two stay
    // in step: 2017 uses 89112 and 89119, 2018 uses 89612 and 89619.
    const bool antes2018 = p.ano < 2018;
    Conferencia c{false, false,
        antes2018 ? QStringLiteral("(B.BALCO LIKE '8911200%' or B.BALCO LIKE '8911900%' )")
                  : QStringLiteral("(B.BALCO LIKE '8961200%' or B.BALCO LIKE '8961900%' )"),
        QStringLiteral("SELECT SUM(VIEWVAPAG.VAPAG) TOTAL FROM VIEWVAPAG  INNER JOIN DESPES ON "
                       "DESPES.PKEMP=VIEWVAPAG.PKEMP INNER JOIN DESDIS A ON A.FICHA=DESPES.FICHA WHERE "
                       "A.EXTRA='N' AND VIEWVAPAG.DTPAG<='")
            + p.data + QStringLiteral("' "),
        "TOTAL",
        {QStringLiteral("************* PAGAMENTOS ORÇAMENTÁRIOS -> ERRO NO SALDO FINAL ******************"),
            QStringLiteral("-> O SALDO FINAL DOS PAGAMENTOS ORÇAMENTÁRIOS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE "
                           "PAGAMENTOS ORÇAMENTÁRIOS ATÉ O PERIODO DO MÓDULO CONTAS"),
            QStringLiteral("-> SALDO FINAL NO MÊS ") + p.mesT + QStringLiteral(" DE PAGAMENTOS NO DIÁRIO => "),
            QStringLiteral("-> SALDO FINAL EM ") + p.data + QStringLiteral(" DE PAGAMENTOS NO CONTAS => "),
            QStringLiteral("OBS: Tire o Balancete da Despesa em ") + p.data
                + (antes2018 ? QStringLiteral(" no módulo contas e confronte o valor PAGO ORÇAMENTÁRIO com o saldo final "
                                              "da conta 891120000 do balancete de verificação do díario no Mês ")
                             : QStringLiteral(" no módulo contas e confronte o valor PAGO ORÇAMENTÁRIO com o saldo final "
                                              "da conta 896120000 do balancete de verificação do díario no Mês "))
                + p.mesT}};
    return c;
}

} // namespace

// Builds the period, collects the comparisons that apply, then sets the ledger balance of the
// month against the module's total for each one. Results go to m_memo and to flags in m_ctx. It
// has to run before listasRestosPagar, which depends on the diferencaRestos flag set here.
void ValidacaoBalancete::CONFERE_DIARIO_CONTAS()
{
    // Cleared before the early return, so that a skipped period cannot leave the flag of an
    // earlier run standing for listasRestosPagar.
    m_ctx.diferencaRestos = false;
    // Month 0 passes and is compared as of 1 January; periods from 13 up and types other than 0
    // are left out.
    if (m_ctx.mes > 12 || m_ctx.tipo != 0)
        return;
    const int ano = m_ctx.exercicio;
    const QString anoT = QString::number(ano);
    const QString mesT = mesTexto();
    // Cut-off date for the module queries: February 2024 gives 29.02.2024, while month 0 gives
    // 01.01.2024.
    const QString data = m_ctx.mes == 0 ? QStringLiteral("01.01.") + anoT
                                        : dois(UltimoDiaMes(m_ctx.mes, ano)) + QLatin1Char('.') + mesT + QLatin1Char('.') + anoT;
    // Negates the stored final balance, which puts it in the same credit-minus-debit sense as the
    // ZERA195 amount subtracted in the loop. The lambda captures by reference and is used only
    // within this call.
    const auto diario = [&](const QString &contas) {
        return -valor(QStringLiteral("SELECT SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDITO,SUM(A.DEBIT) DEBITO,"
                                     "SUM(A.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON "
                                     "A.BALCO=B.BALCO  WHERE ")
                + contas + QStringLiteral(" AND A.MES=") + mesT + m_ctx.condUG,
            QStringLiteral("SALDO_FINAL"));
    };
    const Periodo p{ano, m_ctx.mes, mesT, data, m_ctx.sp && ano > 2021};
    // The list order is the order of the blocks in the memo. Three comparisons apply to every run
    // that gets here; liquidations need m_ctx.padrao and payments need SP.
    QList<Conferencia> conferencias{restosProcessados(p), restosNaoProcessados(p), receitaArrecadada(p)};
    if (m_ctx.padrao)
        conferencias << liquidacoes(p);
    if (m_ctx.sp)
        conferencias << pagamentos(p);

    for (const Conferencia &c : conferencias) {
        Money diarioConta = diario(c.contasDiario);
        // The December closing entry of 631300 (event ZERA195) is no restos a pagar of the module.
        if (c.zera195)
            diarioConta -= valor(QStringLiteral("SELECT SUM(A.CREDI-A.DEBIT) SALDO_FINAL FROM CONDIA_TCE A   WHERE (A.BALCO "
                                                "LIKE '631300%' AND A.EVENTO='ZERA195') AND IE=13 AND A.DATAE<='")
                    + data + QStringLiteral("' ") + m_ctx.condUG,
                QStringLiteral("SALDO_FINAL"));
        // Both sides are rounded to cents before they are compared, so fractions below a cent
        // cannot show up as a difference.
        const Money l = diarioConta.rounded(2);
        const Money m = valor(c.sqlContas + m_ctx.condEmpresa, QLatin1String(c.campo)).rounded(2);
        // Only the magnitudes are compared: a ledger value of -150.00 against 150.00 in the module
        // counts as equal and writes nothing.
        if (l.abs() == m.abs())
            continue;
        // Restos a pagar keep the ledger sign in the message and in the difference. With -100.00
        // in the ledger and 80.00 in the module they show 180.00; the other comparisons drop the
        // sign and show 20.00.
        const Money x = c.restos ? l : l.abs();
        // Seven lines for each difference, ending with a blank one that parts it from the next
        // block.
        m_memo << c.linhas[0] << c.linhas[1] << c.linhas[2] + fmt(x) << c.linhas[3] + fmt(m)
               << QStringLiteral("-> DIFERENÇA = ") + fmt((x - m).abs()) << c.linhas[4] << QStringLiteral(" ");
        m_ctx.achou = true;
        if (c.restos)
            m_ctx.diferencaRestos = true;
    }
}

// Compares the module's cash movement, credits minus debits in ORDCAI, with the ledger balance of
// the cash accounts for the same month. A difference raises m_ctx.alerta, not m_ctx.achou, and
// writes an alert block.
void ValidacaoBalancete::disponibilidadeCaixa()
{
    const QString anoT = QString::number(m_ctx.exercicio);
    // Starting value, kept in the shared context; only periods from 13 up can replace it below.
    m_ctx.mesCaixa = m_ctx.mes;
    // For these periods the month is taken from the entries with IE 33 or 34. If they lie in
    // November, mesCaixa becomes 11 and both sides are read at 11. With no such entry, or with
    // month 12, it keeps the period number. One row is read without an ORDER BY, so the entries
    // are expected to share a month.
    if (m_ctx.mes >= 13) {
        // CONDIA_TCE is filtered by UG instead of EMPRESA. The upper-casing comes first because
        // the replace is case-sensitive and would miss a lower-case a.empresa.
        QString cond = m_ctx.condEmpresa.toUpper();
        cond.replace(QLatin1String("A.EMPRESA"), QLatin1String("A.UG"));
        db::Query &q = abre(QStringLiteral("select first 1 extract(month from a.datae) AS MES from condia_tce a where a.ie in "
                                           "(33,34) ")
            + cond);
        // The end-of-rows test guards the field read, and the value is taken out before the query
        // is closed. An empty text means nothing was found.
        const QString mes = q.eof() ? QString() : q.field(QStringLiteral("MES")).asString().trimmed();
        q.close();
        if (!mes.isEmpty() && mes != QLatin1String("12"))
            m_ctx.mesCaixa = mes.toInt();
    }
    // Used in both the module and the ledger query, so the two sides stop at the same month.
    const QString p = QString::number(m_ctx.mesCaixa);
    QString sqlContas;
    // SP from 2022 leaves out accounts marked 'P'. The LEFT JOIN with COALESCE to 'F' keeps
    // accounts that have no match in CONPLA_TCE; an inner join would drop their cash. In both
    // variants month 0 takes only the entries of 1 January, and other periods are limited by month
    // number alone, without a year.
    if (m_ctx.sp && m_ctx.exercicio > 2021)
        sqlContas = QStringLiteral("SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) SALDO FROM ORDCAI INNER JOIN DESCON A ON "
                                   "A.CONTA=ORDCAI.CONTA INNER JOIN DESCON_DETALHE DT ON DT.CONTA = ORDCAI.CONTA AND "
                                   "DT.CONTAD = ORDCAI.CONTAD LEFT JOIN CONPLA_TCE CP ON CP.BALCO = DT.BALCO_TCE WHERE "
                                   "COALESCE(CP.IDENTIFICADOR_SUP_FINAN, 'F') <> 'P' AND ")
            + (m_ctx.mes == 0 ? QStringLiteral("ORDCAI.DTLAN='01.01.") + anoT + QStringLiteral("' ")
                              : QStringLiteral("EXTRACT(MONTH FROM ORDCAI.DTLAN)<=") + p);
    else
        sqlContas = m_ctx.mes == 0
            ? QStringLiteral("SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) SALDO FROM ORDCAI INNER JOIN DESCON A ON "
                             "A.CONTA=ORDCAI.CONTA AND  ORDCAI.DTLAN='01.01.")
                + anoT + QStringLiteral("' ")
            : QStringLiteral("SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) SALDO FROM ORDCAI INNER JOIN DESCON A ON "
                             "A.CONTA=ORDCAI.CONTA AND EXTRACT(MONTH FROM ORDCAI.DTLAN)<=")
                + p;
    // The query for the other cases has no WHERE: its date and entity conditions extend the ON of
    // an inner join, which filters the same way.
    const Money c = valor(sqlContas + m_ctx.condEmpresa, QStringLiteral("SALDO")).rounded(2);

    // Accounts under 1135 count only if DESCON_DETALHE refers to them, whereas 111 and 114 need no
    // such link. The isf = 'F' test sits outside the OR group and so applies to the three alike.
    const QString base = QStringLiteral("((A.BALCO like '111%' or (A.BALCO like '1135%'  AND A.BALCO IN (SELECT BALCO_TCE "
                                        "FROM DESCON_DETALHE)) or a.balco like '114%') AND a.isf = 'F')");
    // Some states add 114 accounts marked 'P' to the base: MT from 2020 when ESPECIFIC contains
    // (55) or (80), MG from 2020 except 1149, and MS from 2022 when the parameter is "S". Each
    // addition is an OR, so the whole gets another pair of parentheses; otherwise the type, month
    // and entity conditions would not cover both halves.
    QString selecao;
    if (m_ctx.mt && m_ctx.exercicio > 2019)
        selecao = QStringLiteral("(") + base
            + QStringLiteral(" or (a.balco like '114%' AND COALESCE(ISF,B.identificador_sup_finan)='P' AND ((B.ESPECIFIC LIKE "
                             "'%(55)%') or (B.ESPECIFIC LIKE '%(80)%'))))");
    else if (m_ctx.mg && m_ctx.exercicio > 2019)
        selecao = QStringLiteral("(") + base
            + QStringLiteral(" or (a.balco like '114%' and a.balco not like '1149%' AND "
                             "COALESCE(ISF,B.identificador_sup_finan)='P' ))");
    else if (m_ctx.ms && m_ctx.exercicio > 2021
        && DM->RETORNA_PARAMETRO(QStringLiteral("CONTAS"), QStringLiteral("RPPS_G_P")) == QLatin1String("S"))
        selecao = QStringLiteral("(") + base
            + QStringLiteral(" or (a.balco like '114%'  AND COALESCE(ISF,B.identificador_sup_finan)='P' ))");
    else
        selecao = base;
    // The balance is taken with its stored sign, unlike in CONFERE_DIARIO_CONTAS, and the sign
    // matters here: 500.00 against -500.00 is a difference of 1000.00.
    const Money d = valor(QStringLiteral("SELECT SUM(A.SALDO_FINAL) SALDO_FINAL  FROM CONPLA_TCE_MES A   INNER JOIN "
                                         "CONPLA_TCE B ON B.BALCO=A.BALCO  WHERE B.TIPO='A' AND ")
                              + selecao + QStringLiteral("  AND A.MES=") + p + m_ctx.condUG,
        QStringLiteral("SALDO_FINAL"))
                        .rounded(2);
    if ((c - d).rounded(2).isZero())
        return;
    m_ctx.alerta = true;
    const QString contas = COMPLETA_CONTA(QStringLiteral("111000000")) + QStringLiteral(" + ")
        + COMPLETA_CONTA(QStringLiteral("114000000"));
    // The amounts keep their signs, and the difference is module minus ledger. One line contains a
    // no-break space (0x00A0), so a search of the memo for that sentence with ordinary spaces will
    // not match.
    m_memo << QString() << QString()
           << QStringLiteral("************ ALERTA DO PLAV *************************************************")
           << QStringLiteral("A CONTA ") + contas
                + QStringLiteral(" \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\"  ESTÃO COM DIFERENÇA!*")
           << QString(77, QLatin1Char('*'))
           << QStringLiteral("        AS CONTAS ") + contas + QStringLiteral(" \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\"")
                + QChar(0x00A0) + QStringLiteral("DEVERIAM ESTAR COM SEU SALDO ")
           << QStringLiteral("        IGUAL A DISPONIBILIDADE DO MÓDULO CONTAS!")
           << QStringLiteral("        DISPONIVEL NO CONTAS=") + fmt(c) << QStringLiteral("        DISPONIVEL NO DIÁRIO=") + fmt(d)
           << QStringLiteral("        DIFERENÇA = ") + fmt(c - d)
           << QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - CONTA CORRENTE - DISPONIBILIDADE FINANCEIRA -> ")
           << QStringLiteral("         E COMPARE COM O SALDO DAS CONTAS 111000000 E 114000000 DO BALANCETE DE CONFERERENCIA!");
}

// Breaks a restos a pagar difference down to single commitments as of 1 January. The queries run
// from both sides, because one that starts from the module cannot show a document found only in
// the ledger, and the reverse.
void ValidacaoBalancete::listasRestosPagar()
{
    // Only for SP, in months 0 and 1, and only after CONFERE_DIARIO_CONTAS found a restos a pagar
    // difference.
    if (!m_ctx.sp || m_ctx.mes > 1 || !m_ctx.diferencaRestos)
        return;
    const int ano = m_ctx.exercicio;
    const QString data = QStringLiteral("01.01.") + QString::number(ano);
    // In the queries below A stands for CONDIA_TCE and DESDIS has no alias, so the entity column
    // is named in full. The call must come before condEmpresa is copied into empenhos. This method
    // does not switch the conditions back afterwards.
    reconstroiCondicoes(QStringLiteral("DESDIS.EMPRESA"));
    const QString processado = QStringLiteral(" AND DESDIS.RPROC = 'S' ");
    // Before 2010 there is no RPROC filter, so the module side of the unprocessed list takes every
    // commitment in empenhos; the ledger-side lists for 6321 and for the unprocessed accounts are
    // not run for those years.
    const QString naoProcessado = ano < 2010 ? QString() : QStringLiteral(" AND DESDIS.RPROC = 'N' ");
    // Shared tail of the module queries, from FROM through the entity condition. It ends inside
    // the WHERE, so whatever follows must begin with AND, as processado and naoProcessado do.
    const QString empenhos = QStringLiteral(" FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA WHERE "
                                            "DESDIS.FICHA>0 AND DESDIS.BALCO LIKE '3211%' ")
        + m_ctx.condEmpresa;
    // Document numbers are compared as integers, so "00123" matches 123. A text that is not a
    // number makes the cast, and with it the query, fail.
    const QString numero = QStringLiteral("CAST(") + m_ctx.exprEmpenho + QStringLiteral(" AS BIGINT)");
    // Turns {"6311", "6312"} into (A.BALCO LIKE '6311%' OR A.BALCO LIKE '6312%'). Pass at least
    // one prefix, since an empty list gives "()", which is not valid SQL.
    const auto contasDiario = [](std::initializer_list<const char *> prefixos) {
        QStringList l;
        for (const char *p : prefixos)
            l << QStringLiteral("A.BALCO LIKE '") + QLatin1String(p) + QStringLiteral("%'");
        return QLatin1Char('(') + l.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    };
    // Module side: the commitments, each with what the ledger holds of it.
    const auto ladoContas = [&](const QString &contas, const QString &situacao, bool debitos) {
        // The inner query groups by number and year, and a correlated subquery fetches the ledger
        // sum, with 0 where there is none. A commitment of 1500.00 unknown to the ledger is
        // therefore listed as 1500.00 against 0. The outer SELECT is there so that the computed
        // columns can be compared, and the casts to two decimals make that comparison exact to the
        // cent.
        return QStringLiteral("SELECT * FROM (SELECT DESPES.NEMPG NDOC, DESPES.ANO_RESTO ANO_DOC, "
                              "CAST(SUM(DESPES.VADEM) AS NUMERIC(14,2)) VALOR_CONTAS, COALESCE((SELECT CAST(SUM(")
            + (debitos ? QStringLiteral("A.DEBIT-A.CREDI") : QStringLiteral("A.CREDI-A.DEBIT"))
            + QStringLiteral(") AS NUMERIC(14,2)) FROM CONDIA_TCE A WHERE ") + contas
            + QStringLiteral(" AND A.ANO_DOC = DESPES.ANO_RESTO AND A.DATAE <= '") + data + QStringLiteral("' ") + m_ctx.condUG
            + QStringLiteral(" AND ") + numero + QStringLiteral(" = CAST(DESPES.NEMPG AS BIGINT)), 0) VALOR_DIARIO")
            + empenhos + situacao + QStringLiteral(" AND DESPES.DATAE <= '") + data
            + QStringLiteral("' GROUP BY DESPES.NEMPG, DESPES.ANO_RESTO) X WHERE X.VALOR_CONTAS <> X.VALOR_DIARIO "
                             "ORDER BY X.ANO_DOC, X.NDOC");
    };
    // Ledger side: the ledger's documents, each with what the module holds of it.
    const auto ladoDiario = [&](const QString &contas, const QString &situacao, bool debitos) {
        // The same comparison with the roles swapped: a ledger document without a commitment gets
        // 0 as its module value. The column names equal those of ladoContas, which lets one loop
        // print both kinds.
        return QStringLiteral("SELECT * FROM (SELECT A.NDOC, A.ANO_DOC, CAST(SUM(")
            + (debitos ? QStringLiteral("A.DEBIT-A.CREDI") : QStringLiteral("A.CREDI-A.DEBIT"))
            + QStringLiteral(") AS NUMERIC(14,2)) VALOR_DIARIO, COALESCE((SELECT CAST(SUM(DESPES.VADEM) AS NUMERIC(14,2))")
            + empenhos + situacao + QStringLiteral(" AND DESPES.DATAE <= '") + data
            + QStringLiteral("' AND DESPES.ANO_RESTO = A.ANO_DOC AND CAST(DESPES.NEMPG AS BIGINT) = ") + numero
            + QStringLiteral("), 0) VALOR_CONTAS FROM CONDIA_TCE A WHERE ") + contas + QStringLiteral(" AND A.DATAE <= '")
            + data + QStringLiteral("' ") + m_ctx.condUG
            + QStringLiteral(" GROUP BY A.NDOC, A.ANO_DOC) X WHERE X.VALOR_CONTAS <> X.VALOR_DIARIO ORDER BY X.ANO_DOC, X.NDOC");
    };
    const QString rp = contasDiario({"6321"});
    const QString rpn = contasDiario({"6311", "6312", "6313", "6317"});
    // These accounts are summed as debit minus credit, hence debitos = true in their two lists.
    // They go with an empty situacao, so the module side adds processed and unprocessed together.
    const QString total = contasDiario({"5312", "5317", "5322", "5327"});
    const QString primeiraProc = QStringLiteral("*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM ") + data;
    const QString primeiraNaoProc = QStringLiteral("*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR NÃO PROCESSADO EM ")
        + data;
    const QString primeiraTotal = QStringLiteral("*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM ") + data;
    // In these templates %1 is the ledger value and %2 the module value, whichever side the query
    // started from.
    const QString valoresProc = QStringLiteral("  SALDO A PAGAR PROCESSADO NO \"DIARIO\": %1 NO \"CONTAS\"-> PROC: %2");
    const QString valoresNaoProc = QStringLiteral("  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": %1 NO \"CONTAS\"-> NÃO PROC: %2");
    const QString valoresNaoProcDiario = QStringLiteral("  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": %1 NO \"CONTAS\"-> PROC: %2");
    const QString valoresTotal = QStringLiteral("  SALDO A PAGAR NO \"DIARIO\": %1 NO \"CONTAS\"-> : %2");
    // One list to print, filled by position: whether it runs, its query, the width of the star
    // lines, the texts, and the width of the dashes after each commitment.
    struct ListaRP
    {
        bool roda;
        QString sql;
        int estrelas;
        QString titulo1, titulo2, conta, valores;
        int separador;
    };
    // Printed in this order. A commitment known to both sides with different amounts, say 100.00
    // and 80.00, appears in both lists of its pair. The SQL text is built even for entries whose
    // roda is false, but it is never executed.
    const QList<ListaRP> listas = {
        {true, ladoContas(rp, processado, false), 67, primeiraProc,
            QStringLiteral("DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*"),
            QStringLiteral("->CONTA \"") + COMPLETA_CONTA(QStringLiteral("63210000\""))
                + QStringLiteral("-RESTOS A PAGAR PROCESSADO\" EMPENHO:"),
            valoresProc, 74},
        {ano > 2009, ladoDiario(rp, processado, false), 67, primeiraProc,
            QStringLiteral("DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA ")
                + COMPLETA_CONTA(QStringLiteral("63210000!")) + QStringLiteral("*"),
            QStringLiteral("->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:"), valoresProc, 74},
        {true, ladoContas(rpn, naoProcessado, false), 94, primeiraNaoProc,
            QStringLiteral("DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000/63170000!*"),
            QStringLiteral("->CONTA \"") + COMPLETA_CONTA(QStringLiteral("63130000/63110000/63170000\""))
                + QStringLiteral("-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:"),
            valoresNaoProc, 94},
        {ano > 2009, ladoDiario(rpn, naoProcessado, false), 67, primeiraNaoProc,
            QStringLiteral("DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000!*"),
            QStringLiteral("->CONTA \"") + COMPLETA_CONTA(QStringLiteral("63110000")) + QLatin1Char('/')
                + COMPLETA_CONTA(QStringLiteral("63130000\"")) + QLatin1Char('/')
                + COMPLETA_CONTA(QStringLiteral("63170000\"")) + QStringLiteral("-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:"),
            valoresNaoProcDiario, 74},
        {true, ladoDiario(total, QString(), true), 67, primeiraTotal,
            QStringLiteral("DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*"),
            QStringLiteral("->RESTOS A PAGAR EMPENHO:"), valoresTotal, 74},
        {true, ladoContas(total, QString(), true), 67, primeiraTotal,
            QStringLiteral("DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*"),
            QStringLiteral("->RESTOS A PAGAR EMPENHO:"), valoresTotal, 74},
    };
    for (const ListaRP &l : listas) {
        if (!l.roda)
            continue;
        // Owned by this pass of the loop, so each query is released before the next list opens its
        // own.
        std::unique_ptr<db::Query> q;
        // The user sees the database message, then the bare throw passes the same exception on.
        // The remaining lists do not run, and lines already written to the memo stay there.
        try {
            q = consulta(l.sql);
        } catch (const db::Error &e) {
            AvisoDlg(QStringLiteral("O seguinte erro ocorreu:") + e.message(), Dlg::Error);
            throw;
        }
        // Tested before the heading is written, so a list without differences leaves no trace and
        // raises no alert.
        if (q->eof())
            continue;
        m_ctx.alerta = true;
        const QString estrelas(l.estrelas, QLatin1Char('*'));
        m_memo << QString() << QString() << estrelas << l.titulo1 << l.titulo2 << estrelas;
        // The query already stands on its first row, so the loop advances only after printing.
        // Each commitment takes three lines: its identification, such as 123/2020, the two
        // amounts, and a dashed line.
        for (; !q->eof(); q->next()) {
            escreve(l.conta + q->field(QStringLiteral("NDOC")).asString().trimmed() + QLatin1Char('/')
                + q->field(QStringLiteral("ANO_DOC")).asString());
            escreve(l.valores.arg(fmt(q->field(QStringLiteral("VALOR_DIARIO")).asMoney(), "#,##0.00 "),
                fmt(q->field(QStringLiteral("VALOR_CONTAS")).asMoney(), "#,##0.00 ")));
            escreve(QString(l.separador, QLatin1Char('-')));
        }
    }
}
