// System totals and the court's 9.5 family, the PCASP double-entry identities, the MT and TO courts'
// identities and the final-closing movement rule 9.5.35.
#include "balance/rules/validacaobalancete.h"

#include "balance/rollup/rotinasconta.h"
#include "db/query.h"
#include "shell/formatsettings.h"

using db::Money;

namespace {

// Checks the chart's monthly totals with SQL sums and writes a block to the memo when an identity
// does not hold. totaisSistemas and encerramentoZero look for sums and balances that must be zero,
// identidadesPCASP sets account classes against each other and then calls liquidacaoObrigacao and
// ativoDisponibilidade, and CONFERE_CON43_BV12 and regra9535 apply rules limited by state or
// period. The checks read the period, exercise and state flags from the shared context and raise a
// flag there on a finding. Balances carry a sign, so some queries multiply by -1 to bring both
// sides to the same sign.
const QString Separador74 = QString(74, QLatin1Char('-'));
const QString Estrelas72 = QString(72, QLatin1Char('*'));

QString cabecalho95(const QString &regra)
{
    return QStringLiteral("--------------------------VALIDAÇÃO ") + regra
        + QStringLiteral("------------------------------------------------");
}

// Turns {"3", "4"} with column A.BALCO into A.BALCO LIKE '3%' OR A.BALCO LIKE '4%'. The result has
// no outer parentheses, so a caller that joins it to an AND must add them. An empty list gives an
// empty string, which would leave a dangling OR in the conditions built from it.
QString prefixos(const QString &coluna, const QStringList &lista)
{
    QStringList l;
    for (const QString &p : lista)
        l << coluna + QStringLiteral(" LIKE '") + p + QStringLiteral("%'");
    return l.join(QStringLiteral(" OR "));
}

} // namespace

// Runs the same three tests for the two systems of the table. They are independent, so one system
// can produce up to three headings in a single run.
void ValidacaoBalancete::totaisSistemas()
{
    struct Sistema
    {
        // The group code goes into the query, the name into the message. The three rule labels
        // follow in the order in which they are tested: opening, movement, final.
        const char *grupo;
        const char *nome;
        const char *inicial, *movimento, *final_;
    };
    static const Sistema sistemas[] = {
        {"C", "COMPENSADO", "9.5.6 (INDICATIVO)", "9.5.5 (IMPEDITIVO)", "9.5.7 (INDICATIVO)"},
        {"O", "ORÇAMENTÁRIO", "9.5.9 (INDICATIVO)", "9.5.11 (INDICATIVO)", "9.5.10 (INDICATIVO)"},
    };
    for (const Sistema &s : sistemas) {
        // An aggregate without GROUP BY returns one row even when nothing matches, so the fields
        // are read without an end test. condUG follows the month number directly and so has to
        // begin with a blank when it is not empty.
        const auto q = consulta(QStringLiteral("SELECT SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDI,"
                                               "SUM(A.DEBIT) DEBIT,SUM(A.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES A "
                                               " INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' AND B.GRUPO='")
            + QLatin1String(s.grupo) + QStringLiteral("' AND A.MES=") + QString::number(m_ctx.mes) + m_ctx.condUG);
        // The four sums come from one query, so the tests below judge the same set of rows.
        const Money inicial = q->field(QStringLiteral("SALDO_INICIAL")).asMoney();
        const Money credito = q->field(QStringLiteral("CREDI")).asMoney();
        const Money debito = q->field(QStringLiteral("DEBIT")).asMoney();
        const Money final_ = q->field(QStringLiteral("SALDO_FINAL")).asMoney();
        const QString nome = QStringLiteral("\"") + QString::fromUtf8(s.nome) + QStringLiteral("\"");
        // The opening and final totals are compared exactly, the movements after rounding.
        if (!inicial.isZero()) {
            escreve(cabecalho95(QString::fromUtf8(s.inicial)));
            escreve(QStringLiteral("SOMATÓRIA DOS SALDOS INICIAIS NO SISTEMA ") + nome
                + QStringLiteral(" DEVEM SER ZERO O VALOR ATUAL É:") + fmt(inicial));
            m_ctx.achou = true;
        }
        // Rounding keeps fractions below a cent from counting: credits of 10.004 and debits of
        // 10.001 both become 10.00 and pass.
        if (credito.rounded(2) != debito.rounded(2)) {
            escreve(cabecalho95(QString::fromUtf8(s.movimento)));
            escreve(QStringLiteral("SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DO SISTEMA ") + nome
                + QStringLiteral(" DEVEM SER IGUAIS! O VALOR ATUAL É: C->") + fmt(credito) + QStringLiteral(" D->")
                + fmt(debito));
            m_ctx.achou = true;
        }
        if (!final_.isZero()) {
            escreve(cabecalho95(QString::fromUtf8(s.final_)));
            escreve(QStringLiteral("SOMATÓRIA DOS SALDOS FINAIS DO SISTEMA ") + nome
                + QStringLiteral(" DEVEM SER ZERO O VALOR ATUAL É:") + fmt(final_));
            m_ctx.achou = true;
        }
    }
}

// Holds three separate checks: two for the opening, run in period 1, and one for the closing, run
// in period 14. The first works for every chart, the second needs padrao, and the third needs
// padrao and SP.
void ValidacaoBalancete::encerramentoZero()
{
    const QString mes = QString::number(m_ctx.mes);
    // An account qualifies by its ENCERRA code or by its prefix. The outer parentheses hold the
    // whole OR chain together; without them the AND conditions on type and month would bind to the
    // first alternative only.
    const auto condicao = [](const QStringList &lista) {
        return QStringLiteral("(B.ENCERRA = '12' OR B.ENCERRA = '13' OR B.ENCERRA = '14' OR ")
            + prefixos(QStringLiteral("A.BALCO"), lista) + QLatin1Char(')');
    };
    if (m_ctx.mes == 1) {
        // The balances are summed per account, so if an account has several rows in the month,
        // 50.00 in one and -50.00 in another cancel and it is not reported. The accounts under
        // 218919903 are left out by name.
        db::Query &q = abre(QStringLiteral("SELECT A.BALCO,B.TITCO,SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDI,"
                                           "SUM(A.DEBIT) DEBIT FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON "
                                           "A.BALCO=B.BALCO  WHERE B.TIPO='A' AND b.balco not like '218919903%' and "
                                           "B.ENCERRA='1' AND A.MES=")
            + mes + m_ctx.condUG + QStringLiteral(" GROUP BY A.BALCO,B.TITCO "));
        for (; !q.eof(); q.next()) {
            const Money inicial = q.field(QStringLiteral("SALDO_INICIAL")).asMoney();
            if (inicial.isZero())
                continue;
            // The heading is repeated for each account, so every finding in the memo can be read
            // on its own.
            escreve(cabecalho95(QStringLiteral("9.5.17 (INDICATIVO)")));
            escreve(QStringLiteral("A CONTA ") + q.field(QStringLiteral("BALCO")).asString() + QLatin1Char('-')
                + q.field(QStringLiteral("TITCO")).asString()
                + QStringLiteral(" DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->") + fmt(inicial));
            m_ctx.achou = true;
        }
        q.close();
    }
    if (m_ctx.mes == 1 && m_ctx.padrao) {
        // Some entries are full codes and so cover little: 780000000 does not match 781000000. The
        // list for the closing check uses the short form 78, which takes in the whole branch.
        const QString a = condicao({"3", "4", "521", "522", "621", "622", "7221", "780000000", "791100000", "82114", "822",
            "832400000", "832500000", "842200000", "880000000", "8911"});
        // The check runs in period 1 but reads the rows of period 0. Unlike the query before it,
        // this one does not group, so the rows are judged one at a time. The cast to two decimals
        // drops balances that are less than a cent after rounding.
        db::Query &q = abre(QStringLiteral("SELECT A.BALCO,A.SALDO_INICIAL SALDO_INICIAL FROM CONPLA_TCE_MES A  INNER JOIN "
                                           "CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' AND  A.MES=0 ")
            + m_ctx.condUG + QStringLiteral(" AND ") + a
            + QStringLiteral("   AND (cast(SALDO_INICIAL as numeric(14,2))<>0) "));
        for (; !q.eof(); q.next()) {
            const Money inicial = q.field(QStringLiteral("SALDO_INICIAL")).asMoney();
            if (inicial.isZero())
                continue;
            escreve(cabecalho95(QStringLiteral("9.5.17 (IMPEDITIVO)")));
            escreve(QStringLiteral("A CONTA ") + q.field(QStringLiteral("BALCO")).asString()
                + QStringLiteral(" DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->") + fmt(inicial));
            m_ctx.achou = true;
        }
        q.close();
    }
    // The closing test looks at the final balance in period 14, after the closing entries, so it
    // would have no meaning in an earlier month.
    if (m_ctx.mes == 14 && m_ctx.padrao && m_ctx.sp) {
        const QString b = condicao({"3", "4", "521", "522", "621", "622", "7221", "78", "7911", "82114", "822",
            "832400000", "832500000", "842200000", "88", "8911"});
        // TITCO is read here for the message, and the filter on SALDO_FINAL is cast to two
        // decimals, so 0.004 counts as zero.
        db::Query &q = abre(QStringLiteral("SELECT A.BALCO,B.TITCO,A.SALDO_INICIAL SALDO_INICIAL, A.SALDO_FINAL FROM "
                                           "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE "
                                           "B.TIPO='A' AND  A.MES=")
            + mes + m_ctx.condUG + QStringLiteral(" AND  ") + b
            + QStringLiteral("  AND cast(SALDO_FINAL as numeric(14,2))<>0 "));
        for (; !q.eof(); q.next()) {
            const Money final_ = q.field(QStringLiteral("SALDO_FINAL")).asMoney();
            if (final_.isZero())
                continue;
            escreve(QStringLiteral("---------------VALIDAÇÃO 9.5.14 (IMPEDITIVO)---------------------------------------------"));
            escreve(QStringLiteral("A CONTA ") + q.field(QStringLiteral("BALCO")).asString() + QLatin1Char('-')
                + q.field(QStringLiteral("TITCO")).asString()
                + QStringLiteral(" DEVE ENCERRAR O EXERCÍCIO COM ZERO! SALDO FINAL->") + fmt(final_));
            m_ctx.achou = true;
        }
        q.close();
    }
}

// Works through four numbered identities. The first two run in any period, the last two are
// skipped in one. They do not depend on each other, so a failure in one does not stop the next.
void ValidacaoBalancete::identidadesPCASP()
{
    const QString mes = QString::number(m_ctx.mes);
    // 1: (1 + 3) against (2 + 4) in the patrimonial group, month movement and final balance.
    const auto ativo = consulta(QStringLiteral("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL  "
                                               "FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE  "
                                               "B.GRUPO='P' AND  (A.BALCO LIKE '1%' OR A.BALCO LIKE '3%') AND B.TIPO='A'  "
                                               "AND A.MES=")
        + mes + m_ctx.condUG);
    // The sign is turned on this side: the movement is taken as debit less credit and the final
    // balance is multiplied by -1. With 300.00 on classes 1 and 3 and -300.00 on classes 2 and 4,
    // both sides read 300.00 and the identity holds.
    const auto passivo = consulta(QStringLiteral("SELECT SUM(A.DEBIT-A.CREDI) SALDO_MES,SUM(A.SALDO_FINAL)*(-1) SALDO_FINAL "
                                                 "FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE   "
                                                 "B.GRUPO='P' AND  (A.BALCO LIKE '2%' OR A.BALCO LIKE '4%') AND B.TIPO='A'  "
                                                 "AND A.MES=")
        + mes + m_ctx.condUG);
    // The four figures are rounded before the comparison and the same rounded figures are printed,
    // so the report shows a difference whenever it claims one.
    const Money mes1 = ativo->field(QStringLiteral("SALDO_MES")).asMoney().rounded(2);
    const Money fin1 = ativo->field(QStringLiteral("SALDO_FINAL")).asMoney().rounded(2);
    const Money mes2 = passivo->field(QStringLiteral("SALDO_MES")).asMoney().rounded(2);
    const Money fin2 = passivo->field(QStringLiteral("SALDO_FINAL")).asMoney().rounded(2);
    // One difference, in the movement or in the final balance, is enough, and the block then
    // prints both pairs. A month can match while an older difference still shows in the final
    // balance.
    if (mes1 != mes2 || fin1 != fin2) {
        const char *f = "#,0.00";
        m_memo << QString() << QString()
               << QStringLiteral("****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) ****************************")
               << QStringLiteral("->OS SALDOS DAS CONTAS DO GRUPO PATRIMONIAL NÃO PODEM POSSUIR SALDOS DIFERENTES ENTRE "
                                 "CONTAS DO GRUPO (1XXX + 3XXX) = (2XXX + 4XXXX) ! ")
               << QStringLiteral("SALDO DO MÊS") << QStringLiteral("1XXX + 3XXX =") + fmt(mes1, f)
               << QStringLiteral("2XXX + 4XXX =") + fmt(mes2, f) << Estrelas72 << QStringLiteral("SALDO DO FINAL")
               << QStringLiteral("1XXX + 3XXX =") + fmt(fin1, f) << QStringLiteral("2XXX + 4XXX =") + fmt(fin2, f)
               << Separador74 << QStringLiteral(" ");
        m_ctx.achou = true;
    }
    // 2: the pairs whose final balances are equal by construction.
    static const char *const pares[][2] = {{"510000000", "610000000"}, {"520000000", "620000000"},
        {"521000000", "621000000"}, {"522000000", "622000000"}, {"530000000", "630000000"},
        {"531000000", "631000000"}, {"532000000", "632000000"}, {"710000000", "810000000"},
        {"720000000", "820000000"}};
    for (const auto &p : pares) {
        // The converted codes go into the comparison and into the message, so the report names the
        // accounts that were really compared. The table itself keeps the nine-digit form.
        const QString a = COMPLETA_CONTA(QLatin1String(p[0]));
        const QString b = COMPLETA_CONTA(QLatin1String(p[1]));
        VALIDA_SALDOS_IGUAIS(Lista({a, b}),
            QStringLiteral("ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS FINAIS DAS CONTAS ") + a + QLatin1Char('=') + b);
    }
    // Period 13 is left out of the last two identities; period 14 and the opening period 0 still
    // run them.
    if (m_ctx.mes != 13) {
        liquidacaoObrigacao();
        ativoDisponibilidade();
    }
}

// 3: liabilities of financial surplus "F" against the liquidated commitments and restos a pagar.
void ValidacaoBalancete::liquidacaoObrigacao()
{
    const QString mes = QString::number(m_ctx.mes);
    // From 2022 SP counts the 63150 accounts as well. The flag is used in the sum, in the text
    // listing the accounts and in the search by commitment, and the three must agree.
    const bool sp2022 = m_ctx.sp && m_ctx.exercicio > 2021;
    // The financial indicator is taken from the month's row and from the chart only when the month
    // has none. Accounts under 1135 join the liabilities unless DESCON_DETALHE lists them.
    // BALCO_TCE must hold no null there: one null makes NOT IN unknown for the unlisted accounts
    // and drops them. MT in period 0 has its own query, which leaves out 21891029500 and does not
    // look at depositosTJ; elsewhere that flag narrows 1135 to 1135108.
    QString sqlPassivo;
    if (m_ctx.mt && m_ctx.mes == 0)
        sqlPassivo = QStringLiteral("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL  FROM CONPLA_TCE_MES A "
                                    " INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' AND  "
                                    "COALESCE(A.ISF,B.identificador_sup_finan)='F' AND  (A.BALCO LIKE '2%' OR (A.balco like "
                                    "'1135%' AND A.BALCO NOT IN (SELECT BALCO_TCE FROM DESCON_DETALHE)) )  AND A.BALCO NOT "
                                    "LIKE '21891029500'  AND A.MES=")
            + mes + m_ctx.condUG;
    else
        sqlPassivo = QStringLiteral("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL  FROM CONPLA_TCE_MES A "
                                    " INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' AND  "
                                    "COALESCE(A.ISF,B.identificador_sup_finan)='F' AND  (A.BALCO LIKE '2%' ")
            + (m_ctx.depositosTJ
                    ? QStringLiteral("OR (A.balco like '1135108%' AND  A.BALCO NOT IN (SELECT BALCO_TCE FROM DESCON_DETALHE))")
                    : QStringLiteral("OR (A.balco like '1135%'  AND A.BALCO NOT IN (SELECT BALCO_TCE FROM DESCON_DETALHE))"))
            + QStringLiteral(") ") + QStringLiteral(" AND A.MES=") + mes + m_ctx.condUG;
    // The 2188 accounts with indicator "F" stand on this side and, through the prefix 2, on the
    // liability side too, with the same sign. They cancel out, so a change in them alone cannot
    // break the identity.
    const QString sqlExecucao = QStringLiteral("SELECT SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL FROM "
                                               "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE "
                                               "B.TIPO='A' AND ((COALESCE(A.ISF,B.identificador_sup_finan)='F' AND A.BALCO "
                                               "LIKE '2188%') OR   A.BALCO LIKE '6221302%' OR   A.BALCO LIKE '6221303%' OR "
                                               "  A.BALCO LIKE '63120%' OR   A.BALCO LIKE '63172%' OR   A.BALCO LIKE "
                                               "'63130%' OR   ")
        + (sp2022 ? QStringLiteral("A.BALCO LIKE '63150%' OR   ") : QString())
        + QStringLiteral("A.BALCO LIKE '63210%' OR   A.BALCO LIKE '63270%' )  AND A.MES=") + mes + m_ctx.condUG;
    // The ledger is filtered by the calendar month of DATAE, which knows only 1 to 12. Periods 13
    // and 14 are therefore read as December, and period 0 stays 0, which matches no date.
    const QString mesRef = m_ctx.mes == 0 ? QStringLiteral("0") : m_ctx.mes >= 13 ? QStringLiteral("12") : mes;
    // The liability total stays unrounded here because the ledger amount may still be added to it;
    // it is rounded once, just before the comparison.
    Money passivo = valor(sqlPassivo, QStringLiteral("SALDO_FINAL"));
    const Money execucao = valor(sqlExecucao, QStringLiteral("SALDO_FINAL")).rounded(2);
    // Up to 2013 the total also takes ledger entries of three events, from the start of the
    // calendar up to the reference month, since the test is "less than or equal". The 2188
    // accounts are kept out, or they would no longer balance with the other side.
    if (m_ctx.exercicio <= 2013)
        passivo += valor(QStringLiteral("select sum(coalesce(A.credi,0)- coalesce(A.debit,0)) SALDO_FINAL from CONDIA_TCE A  "
                                        "inner join CONPLA_TCE B on B.balco=A.balco  where  B.TIPO='A' AND (A.balco like "
                                        "'2%' and A.balco not like '2188%' and          "
                                        "coalesce(A.isf,B.identificador_sup_finan)='F')          AND (IE=10) and evento in "
                                        "('3.R.099','3.R.0991','3.R.0992')          AND extract(month from A.datae)<=")
                + mesRef + QLatin1Char(' ') + m_ctx.condUG2,
            QStringLiteral("SALDO_FINAL"));
    passivo = passivo.rounded(2);
    if (passivo == execucao)
        return;
    const char *f = "#,0.00";
    const QString contas = sp2022 ? QStringLiteral("6221302+6221303+6312000+63130+63150+63210+2188XXX(\"F\")")
                                  : QStringLiteral("6221302+6221303+6312000+63130+63210+2188XXX(\"F\")");
    // The difference is execution less liabilities: 1,000.00 liquidated against 900.00 in
    // obligations prints 100.00, and a negative figure means the liabilities are the larger side.
    m_memo << QString() << QString()
           << QStringLiteral("****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS(LIQUIDAÇÃO X "
                             "OBRIGAÇÃO ) ****************************")
           << QStringLiteral("->OS SALDOS DAS CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" "
                             "DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(6221302+6221303+6312000+63130+63210+2188XXX(\"F\"))! ")
           << QStringLiteral("SALDO DO MÊS")
           << QStringLiteral("2XXX(\"F\") deduzido os pagamentos de precatório ao TJ(1135xxx) =  ") + fmt(passivo, f)
           << contas + QStringLiteral(" =") + fmt(execucao, f)
           << QStringLiteral("DIFERENÇA = ") + fmt(execucao - passivo, f) << Estrelas72 << QStringLiteral(" ");
    m_ctx.achou = true;

    // Runs only after a mismatch, to find the commitments behind it. Liability entries count as
    // credit less debit, the others as debit less credit. A credit of 100.00 on 6312 gives
    // -100.00, a credit of 100.00 on the liability gives 100.00, and the group nets to zero and is
    // hidden. The date is part of the group, so the two entries must share it. HAVING tests 1135
    // without DESCON_DETALHE, which changes nothing because WHERE has already removed those
    // accounts.
    const auto q = consulta(
        QStringLiteral("select ug,datae,ndoc,ano_doc,sum(case when (A.balco like '2%' or (A.balco like '1135%' AND A.BALCO "
                       "NOT IN (SELECT BALCO_TCE FROM DESCON_DETALHE))) then  coalesce(A.credi,0)- coalesce(A.debit,0) else "
                       " coalesce(A.debit,0)-coalesce(A.credi,0) end) SALDO_FINAL from CONDIA_TCE A  inner join CONPLA_TCE "
                       "B on B.balco=A.balco  where coalesce(A.evento,'')<>'3.R.060' AND coalesce(A.evento,'')<>'3.R.061' "
                       "AND  B.TIPO='A' AND ( A.balco like '6221302%' or          A.balco like '6221303%' or          "
                       "A.balco like '6312%' or          ")
        + (sp2022 ? QStringLiteral("A.balco like '63130%' or A.balco like '63150%' or          ")
                  : QStringLiteral("A.balco like '63130%' or          "))
        + QStringLiteral("A.balco like '63210%' or         ((A.balco like '2%' or (A.balco like '1135%'  AND A.BALCO NOT IN "
                         "(SELECT BALCO_TCE FROM DESCON_DETALHE))) and A.balco not like '2188%' and          "
                         "coalesce(A.isf,B.identificador_sup_finan)='F'))          AND IE=4          AND extract(month "
                         "from A.datae)=")
        + mesRef + QLatin1Char(' ') + m_ctx.condUG2 + QStringLiteral("         group by 1,2,3,4 ")
        + QStringLiteral("   having cast(sum(case when (A.balco like '2%' or A.balco like '1135%') then ")
        + QStringLiteral("   coalesce(A.credi,0)- coalesce(A.debit,0) else ")
        + QStringLiteral("   coalesce(A.debit,0)-coalesce(A.credi,0) end) as numeric(14,2))<>0 "));
    // The totals may differ without a commitment to blame in the reference month, which is tested
    // alone and not cumulatively. The block above then stands without a list.
    if (q->eof())
        return;
    escreve(QStringLiteral("****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE OBRIGAÇÃO NA LIQUIDAÇÃO) "
                           "****************************"));
    escreve(QStringLiteral("OS EMPENHOS ABAIXO LISTADOS ESTÃO LIQUIDADOS OU EM LIQUIDAÇÃO E NÃO ESTÃO GERANDO A OBRIGAÇÃO "
                           "FINANCEIRA NAS CONTAS DO PASSIVO GRUPO 2XXXX "));
    escreve(QStringLiteral("->CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEDUZIDOS OS "
                           "DEPÓSITOS AO TJ(1135xxxx) DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(")
        + contas + QStringLiteral(")! "));
    // Unit, number, year and date identify a commitment, as these are the four columns of the
    // grouping. A commitment with entries on two dates can appear twice.
    for (; !q->eof(); q->next())
        escreve(QStringLiteral("UG:") + q->field(QStringLiteral("UG")).asString() + QStringLiteral(" EMPENHO:")
            + q->field(QStringLiteral("NDOC")).asString() + QLatin1Char('/') + q->field(QStringLiteral("ANO_DOC")).asString()
            + QStringLiteral(" DATA:") + DateToStr(q->field(QStringLiteral("DATAE")).asDate()) + QStringLiteral(" DIFERENÇA:")
            + fmt(q->field(QStringLiteral("SALDO_FINAL")).asMoney(), f));
    escreve(Estrelas72);
}

// 4: financial assets less financial liabilities against the availability by fund destination.
void ValidacaoBalancete::ativoDisponibilidade()
{
    const QString mes = QString::number(m_ctx.mes);
    // Assets and liabilities are added, not subtracted, because their balances carry opposite
    // signs: 800.00 and -300.00 give 500.00. The parentheses round the whole conditional are
    // needed, since + binds tighter than ?: and the month filter would otherwise reach only the
    // second query. MT in period 0 takes the whole of 6311 and leaves out 21891029500; the other
    // query takes 631100 and 631710.
    const QString sqlAtivo = (m_ctx.mt && m_ctx.mes == 0
                                     ? QStringLiteral("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL  "
                                                      "FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE "
                                                      "B.TIPO='A' AND A.BALCO NOT LIKE '21891029500' AND ( "
                                                      "(COALESCE(A.ISF,B.identificador_sup_finan)='F' AND  (A.BALCO LIKE '1%' OR "
                                                      "A.BALCO LIKE '2%'))  OR  ((A.BALCO LIKE '6221301%' OR A.BALCO LIKE "
                                                      "'6311%'))) ")
                                     : QStringLiteral("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL  "
                                                      "FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE "
                                                      "B.TIPO='A' AND ( (COALESCE(A.ISF,B.identificador_sup_finan)='F' AND  "
                                                      "(A.BALCO LIKE '1%' OR A.BALCO LIKE '2%'))  OR  ((A.BALCO LIKE '6221301%' "
                                                      "OR A.BALCO LIKE '631100%' OR A.BALCO LIKE '631710%'))) "))
        + QStringLiteral(" AND A.MES=") + mes + m_ctx.condUG;
    const Money ativo = valor(sqlAtivo, QStringLiteral("SALDO_FINAL")).rounded(2);
    // The balance of 82111 is negated so that it can be compared directly with the net asset
    // figure. Both are rounded to cents first.
    const Money disponivel = valor(QStringLiteral("SELECT SUM(A.DEBIT-A.CREDI) SALDO_MES,SUM(A.SALDO_FINAL)*(-1) SALDO_FINAL "
                                                  "FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE   "
                                                  "A.BALCO LIKE '82111%' AND B.TIPO='A'  AND A.MES=")
                                     + mes + m_ctx.condUG,
        QStringLiteral("SALDO_FINAL"))
                                 .rounded(2);
    if (ativo == disponivel)
        return;
    const char *f = "#,0.00";
    const QString conta = COMPLETA_CONTA(QStringLiteral("821110000"));
    // The converted code appears twice in the block, once in the rule and once beside its amount.
    // The difference is availability less net assets, so a negative figure means the assets exceed
    // what the control account shows.
    m_memo << QString() << QString()
           << QStringLiteral("****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) ****************************")
           << QStringLiteral("->OS SALDOS DAS CONTAS DO ATIVO(1XXX \"F\" ")
                + QStringLiteral(") MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000 E 63170000) DEVEM POSSUIR SEUS "
                                 "SALDOS IGUAIS AS CONTAS(")
                + conta + QStringLiteral(")! ")
           << QStringLiteral("SALDO FINAL")
           << QStringLiteral("ATIVO(1XXX \"F\" ") + QStringLiteral(") MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000  =  ")
                + fmt(ativo, f)
           << conta + QStringLiteral(" - Disponibilidade por destinação de recurso =") + fmt(disponivel, f)
           << QStringLiteral("DIFERENÇA = ") + fmt(disponivel - ativo, f) << Estrelas72 << QStringLiteral(" ");
    m_ctx.achou = true;
}

// Tests one identity in two versions, for MT and for TO: the financial assets must equal the 7211
// accounts less the negated control balance. The branches only fill in the amount, the texts and
// the length of the closing line; the comparison and the report after them are common.
void ValidacaoBalancete::CONFERE_CON43_BV12()
{
    if (!m_ctx.mt && !m_ctx.to)
        return;
    // This begins with the month number, so it must be placed directly after "A.MES=". The unit
    // condition comes along with it.
    const QString fim = QString::number(m_ctx.mes) + m_ctx.condUG;
    // This fragment already contains the type filter and ends in AND. The next one ends in WHERE
    // and has none, so the text added to it must bring TIPO='A' itself.
    const QString base1 = QStringLiteral("SELECT  SUM(A.CREDI-A.DEBIT) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL  FROM "
                                         "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO WHERE B.TIPO='A' AND ");
    const QString base2 = QStringLiteral("SELECT SUM(A.DEBIT-A.CREDI) SALDO_MES,SUM(A.SALDO_FINAL)*(-1) SALDO_FINAL FROM "
                                         "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO WHERE ");
    const QString sf = QStringLiteral("SALDO_FINAL");
    Money x;
    QString cabecalho, explica1, explica2, controle;
    int estrelas = 108;
    // With 500.00 on the 7211 accounts and -120.00 on 82114, the second query returns 120.00 and x
    // becomes 380.00. MT is tested first, so it wins if both flags are set.
    if (m_ctx.mt) {
        // The account codes change with the 2016 exercise. The flag selects them in the query and
        // in the three texts, so the report names the accounts that were summed.
        const bool novo = m_ctx.exercicio > 2015;
        x = valor(base1
                      + (novo ? QStringLiteral("A.BALCO IN ('72111000000', '72112000000', '72113000000')")
                              : QStringLiteral("A.BALCO IN ('72111010000', '72111020000', '72111030000')"))
                      + QStringLiteral(" AND A.MES=") + fim,
                sf)
                .rounded(2)
            - valor(base2 + QStringLiteral("A.BALCO LIKE '82114%' AND B.TIPO='A' AND A.MES=") + fim, sf).rounded(2);
        cabecalho = QStringLiteral("****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS) "
                                   "****************************");
        explica1 = novo ? QStringLiteral("->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                                         "CONTAS(72111000000 + 72112000000 +")
                        : QStringLiteral("->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                                         "CONTAS(72111010000 + 72111020000 +");
        explica2 = novo ? QStringLiteral("72113000000) MENOS O SALDO DA CONTA (82114000000)!")
                        : QStringLiteral("72111030000) MENOS O SALDO DA CONTA (82114000000)!");
        controle = novo ? QStringLiteral("(72111000000 + 72112000000 + 72113000000) MENOS (82114000000)  = ")
                        : QStringLiteral("(72111010000 + 72111020000 + 72111030000) MENOS (82114000000)  = ");
    } else {
        // For TO the control side adds 82115 to 82114. The parentheses round the two prefixes keep
        // the type and month filters valid for both.
        x = valor(base1 + QStringLiteral("A.BALCO like '7211%' AND A.MES=") + fim, sf).rounded(2)
            - valor(base2 + QStringLiteral("(A.BALCO LIKE '82114%' OR A.BALCO LIKE '82115%') AND B.TIPO='A' AND A.MES=") + fim,
                sf)
                  .rounded(2);
        cabecalho = QStringLiteral("****************************** (ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS) "
                                   "****************************");
        explica1 = QStringLiteral("->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                                  "CONTAS(7211XXXXXXX");
        explica2 = QStringLiteral("MENOS O SALDO DA CONTA (82114XXXXXX + 82115XXXXXX)!");
        controle = QStringLiteral("(7211XXXXXX) MENOS (82114XXXXXX + 82115XXXXXX)  = ");
        estrelas = 109;
    }
    // Only the indicator on the month's row counts here, with no fallback to the chart as in the
    // two identities above. A row without an indicator is left out of the asset total.
    const Money y = valor(QStringLiteral("SELECT SUM(A.DEBIT-A.CREDI) SALDO_MES,SUM(A.SALDO_FINAL) SALDO_FINAL FROM "
                                         "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO WHERE A.BALCO LIKE "
                                         "'1%' AND B.TIPO='A' and A.ISF = 'F' AND A.MES=")
                              + fim,
        sf)
                        .rounded(2);
    if (x.rounded(2) == y)
        return;
    const char *f = "#,0.00";
    // The difference is assets less the control figure: y of 400.00 against x of 380.00 prints
    // 20.00.
    m_memo << QString() << QString() << cabecalho << explica1 << explica2 << QString() << QStringLiteral("SALDO FINAL")
           << QStringLiteral("ATIVO(1XXX \"F\") = ") + fmt(y, f) << controle + fmt(x, f)
           << QStringLiteral("DIFERENÇA = ") + fmt(y - x, f) << QString(estrelas, QLatin1Char('*')) << QStringLiteral(" ");
    m_ctx.achou = true;
}

// Lists the accounts that still moved in period 14, where the selected groups must stand still. It
// is skipped for PI and in other periods.
void ValidacaoBalancete::regra9535()
{
    if (m_ctx.mes != 14 || m_ctx.pi)
        return;
    QString selecao;
    // Up to 2019 whole groups are selected. From 2020 the 53 and 63 groups have exceptions, 7912
    // and 8912 drop out, and part of 8962 comes in. An account 531200000 that moves is therefore
    // listed in 2019 but not in 2020, while 531100000 is listed in both. The exceptions stand in
    // parentheses after NOT, so that it negates the whole list and not just its first prefix.
    if (m_ctx.exercicio < 2020)
        selecao = prefixos(QStringLiteral("A.BALCO"), {"11", "121", "122", "123", "124", "21", "22", "53", "63", "71", "73",
                                                          "7912", "792", "81", "83", "8912", "892"});
    else
        selecao = prefixos(QStringLiteral("A.BALCO"), {"11", "121", "122", "123", "124", "21", "22"})
            + QStringLiteral(" OR (A.BALCO LIKE '53%' AND NOT (") + prefixos(QStringLiteral("A.BALCO"), {"5312", "5322"})
            + QStringLiteral(")) OR (A.BALCO LIKE '63%' AND NOT (")
            + prefixos(QStringLiteral("A.BALCO"), {"6314", "63191", "63199", "6322", "63291", "63299"})
            + QStringLiteral(")) OR ") + prefixos(QStringLiteral("A.BALCO"), {"71", "73", "792", "81", "83"})
            + QStringLiteral(" OR (A.BALCO LIKE '8962%' AND NOT (")
            + prefixos(QStringLiteral("A.BALCO"), {"8962102", "8962103", "8962203", "8962204"})
            + QStringLiteral(")) OR A.BALCO LIKE '892%'");
    // Credit and debit are tested separately, so an account with 50.00 on each side is listed
    // although its balance did not change. The cast ignores amounts that round to zero cents. The
    // parentheses round the selection are required, as it is a chain of ORs joined to AND
    // conditions.
    db::Query &q = abre(QStringLiteral("SELECT A.SALDO_INICIAL,A.CREDI,A.DEBIT,A.SALDO_FINAL,B.D_C,A.BALCO,B.TITCO FROM "
                                       "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' AND "
                                       "(CAST(A.CREDI AS NUMERIC(14,2))<>0 OR CAST(A.DEBIT AS NUMERIC(14,2))<>0) AND (")
        + selecao + QStringLiteral(") AND A.MES=") + QString::number(m_ctx.mes) + m_ctx.condUG
        + QStringLiteral(" ORDER BY A.BALCO"));
    if (q.eof())
        return;
    // This rule raises alerta and not achou, the flag the other checks in these rules set. Code
    // that reads only achou will not see its findings.
    m_ctx.alerta = true;
    m_memo << QString() << QString()
           << QStringLiteral("************ VALIDAÇÃO: 9.5.35 (IMPEDITIVO) ****************************")
           << QStringLiteral("*ALERTA: AS SEGUINTES CONTAS DEVEM POSSUIR SEU MOVIMENTO DE DÉBITO E CRÉDITO ZERADO NO 14º!*")
           << QString(67, QLatin1Char('*'));
    // An account takes four lines: its name and nature, the credit, the debit and a separator.
    // ORDER BY keeps the list in code order.
    for (; !q.eof(); q.next()) {
        escreve(QStringLiteral("->CONTA \"") + q.field(QStringLiteral("BALCO")).asString() + QLatin1Char('-')
            + q.field(QStringLiteral("TITCO")).asString() + QStringLiteral("\" NATUREZA ->")
            + q.field(QStringLiteral("D_C")).asString());
        escreve(QStringLiteral(" MOV CREDITO:") + fmt(q.field(QStringLiteral("CREDI")).asMoney()));
        escreve(QStringLiteral(" MOV DEBITO :") + fmt(q.field(QStringLiteral("DEBIT")).asMoney()));
        escreve(Separador74);
    }
    q.close();
}
