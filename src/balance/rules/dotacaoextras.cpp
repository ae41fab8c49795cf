// The last checks of the run: the updated appropriation against the disbursement schedule, the
// opening balances of the extra-budget records, their withholding origin (on request) and the
// bank-account details that do not fit the court's essential accounting routines of 2022.
#include "balance/rules/validacaobalancete.h"

#include "db/query.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"

using db::Money;

namespace {

// A rule of 74 dashes that separates the blocks of figures written by dotacaoCronograma and
// saldosIniciaisExtras; the starred lines are built in each method because their lengths differ.
const QString Separador74 = QString(74, QLatin1Char('-'));

// What the 2022 alert lines point the user to.
const QString AnexoRoteiros2022 = QStringLiteral("Anexo dos Roteiros Contábeis Essenciais 2022 publicado pelo Tribunal");

} // namespace

// Compares two totals for the chosen entities: the appropriation held in desdis, adjusted by the
// desald entries of the year's months so far, and the closing balance of the 8221101 accounts in
// CONPLA_TCE_MES. A difference of one cent or more writes an alert with both figures; equal totals
// write nothing.
void ValidacaoBalancete::dotacaoCronograma()
{
    const int ano = m_ctx.exercicio;
    // The check applies to exercises 2017 to 2021 and to the twelve calendar months only. The
    // opening balance (0), the closing months (13, 14) and the yearly view (15) leave here without
    // running a query.
    if (!m_ctx.padrao || m_ctx.mes < 1 || m_ctx.mes > 12 || ano < 2017 || ano > 2021)
        return;
    QString cond = m_ctx.condEmpresa;
    // The query below knows desdis by its alias a, so a filter qualified with the table name has
    // to be moved to the alias. The replacement is case-sensitive and works on a copy, which
    // leaves m_ctx.condEmpresa as it was for the other checks.
    cond.replace(QLatin1String("DESDIS."), QLatin1String("A."));
    // Gives one row per entity: the sum of dotac plus the desald values dated up to the month. The
    // coalesce matters because a sum over no rows is null and would make the whole addition null;
    // an entity with 1,000.00 in dotac and no desald entries must still give 1,000.00.
    const auto q = consulta(QStringLiteral("select a.empresa, cast(sum(a.dotac) + coalesce((select sum(z.valor) from desald z "
                                           "inner join desdis y on y.ficha = z.ficha where y.empresa = a.empresa and "
                                           "extract(month from z.dtlan) <= '")
        + mesTexto() + QStringLiteral("'),0) as numeric(14,2)) valor from desdis a ") + QStringLiteral("WHERE A.EXTRA = 'N' ")
        + cond + QStringLiteral(" group by 1 "));
    Money contas;
    for (; !q->eof(); q->next())
        contas += q->field(QStringLiteral("VALOR")).asMoney();
    // The stored balance is multiplied by -1 so that both sides carry the same sign: a SALDO_FINAL
    // of -1,000.00 becomes 1,000.00 and matches an appropriation of 1,000.00. The month comes from
    // mesCaixa here, while the desald entries above are cut off by mesTexto().
    const Money diario = valor(QStringLiteral("SELECT SUM(A.SALDO_FINAL)*(-1) SALDO_FINAL  FROM CONPLA_TCE_MES A   INNER JOIN "
                                              "CONPLA_TCE B ON B.BALCO=A.BALCO  WHERE B.TIPO='A' AND A.BALCO LIKE '8221101%'  "
                                              "AND A.MES=")
            + QString::number(m_ctx.mesCaixa) + m_ctx.condUG,
        QStringLiteral("SALDO_FINAL"));
    if (contas.rounded(2) == diario.rounded(2))
        return;
    // This raises alerta, not achou, which is the flag CONFERE_ORIGEM_EXTRA uses for its findings.
    // Keep the two apart when adding messages.
    m_ctx.alerta = true;
    const QString estrelas(67, QLatin1Char('*'));
    m_memo << QString() << QString() << estrelas
           << QStringLiteral("ALERTA: DOTAÇÃO ATUALIZADA DO CONTAS NÃO CONFERE COM AS CONTAS DE CRONOGRAMA DE DESEMBOLSO")
           << estrelas << QStringLiteral("->DOTAÇÃO ATUALIZADA CONTAS ") + fmt(contas, "#,##0.00 ")
           << QStringLiteral("->SALDO CONTA CONTABIL 8.2.2.1.1.01.00 (CRONOGRAMA DE DESEMBOLSO MENSAL - DESPESAS "
                             "ORÇAMENTÁRIAS) ")
                + fmt(diario, "#,##0.00 ")
           << Separador74;
}

// Compares the opening balances on 1 January between the diary (CONDIA_TCE) and the extra-budget
// records (saldo_extra_data). It works in two stages for each account prefix: first a cheap
// comparison of totals, then, only when they differ, a query by entity and account that shows
// where the difference lies.
void ValidacaoBalancete::saldosIniciaisExtras()
{
    // Must run before the queries are put together, because they append m_ctx.condUG and
    // m_ctx.condEmpresa as text. The qualifier asked for fits the alias a that the extra table has
    // in both queries on the Contas side.
    reconstroiCondicoes(QStringLiteral("A.EMPRESA"));
    // Day, month and year separated by dots, such as 01.01.2021 for exercise 2021. The same text
    // is the diary's entry date and both ends of the period given to saldo_extra_data.
    const QString abertura = QStringLiteral("01.01.") + QString::number(m_ctx.exercicio);
    const QString incorporado = QStringLiteral("((coalesce(tabempresa.incorporado,'N')='N') OR "
                                               "((coalesce(tabempresa.incorporado,'N')='S') and "
                                               "(coalesce(tabempresa.incorporado,'N')='S')))");
    // Each prefix is compared on its own, so opposite differences cannot cancel out: 10.00 too
    // much under 1138 and 10.00 too little under 2188 give two alerts, where one joint total would
    // give none.
    for (const char *prefixo : {"1138", "2188"}) {
        const QString p = QLatin1String(prefixo);
        // The balance is credits minus debits, so credits of 500.00 and debits of 120.00 give
        // 380.00. The entry's own ISF decides whether it counts as 'F', and the indicator of the
        // account plan is used only when the entry has none. Entries whose account is not in
        // CONPLA_TCE drop out, since a null BALCO never satisfies the LIKE.
        const Money diario = valor(QStringLiteral("SELECT  CAST(SUM(A.CREDI)-SUM(A.DEBIT) AS NUMERIC(14,2)) SALDO FROM "
                                                  "CONDIA_TCE A LEFT JOIN CONPLA_TCE ON A.BALCO=CONPLA_TCE.BALCO  inner "
                                                  "join tabempresa on tabempresa.empresa=a.ug WHERE ")
                + incorporado
                + QStringLiteral("  AND COALESCE(tabempresa.incorporado_detalhado,'N')='N' and  (CONPLA_TCE.BALCO LIKE '")
                + p + QStringLiteral("%') AND COALESCE(A.ISF,CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)='F'  AND  A.DATAE='")
                + abertura + QStringLiteral("'") + m_ctx.condUG,
            QStringLiteral("SALDO"))
                                 .rounded(2);
        // The Contas side of the same total. Records are joined by number and entity together, so
        // that a number used by two entities does not pick up the other one's balance. The account
        // prefix is tested on the record's own balco_tce.
        const Money contas = valor(QStringLiteral("SELECT  CAST(SUM(b.saldo)AS NUMERIC(14,2)) SALDO from saldo_extra_data('")
                + abertura + QStringLiteral("','") + abertura + QStringLiteral("') b ")
                + QStringLiteral("inner join extra a on a.extra=b.extra and a.empresa=b.empresa  ")
                + QStringLiteral(" inner join tabempresa on tabempresa.empresa=a.empresa ") + QStringLiteral("WHERE ")
                + incorporado + QStringLiteral(" ")
                + QStringLiteral(" AND COALESCE(tabempresa.incorporado_detalhado,'N')='N' AND ")
                + QStringLiteral(" (a.balco_tce like '") + p + QStringLiteral("%') ") + m_ctx.condEmpresa,
            QStringLiteral("SALDO"))
                                 .rounded(2);
        // Both totals were rounded to two decimals above, so the exact comparison is a comparison
        // in cents. A match skips the detailed query and goes on to the next prefix.
        if (diario == contas)
            continue;
        m_ctx.alerta = true;
        const QString estrelas83(83, QLatin1Char('*'));
        // The difference is Contas minus diary, here and in the lines by account: 1,500.00 in
        // Contas against 1,200.00 in the diary prints 300.00, and a negative figure means that the
        // diary holds more.
        m_memo << QString() << QString() << estrelas83
               << QStringLiteral("ALERTA: SALDOS INICIAIS DAS EXTRAS DO DIÁRIO NÃO CONFEREM COM OS SALDOS INICIAIS DAS "
                                 "FICHAS EXTRAS NO CONTAS!")
               << estrelas83 << QStringLiteral("SALDO TOTAL DAS CONTAS ") + p + QStringLiteral("% ISF=F")
               << QStringLiteral("MÓDULO CONTAS = ") + fmt(contas, "#,0.00")
               << QStringLiteral("MÓDULO DIÁRIO = ") + fmt(diario, "#,0.00")
               << QStringLiteral("DIFERENÇA = ") + fmt((contas - diario).rounded(2), "#,0.00") << Separador74
               << QStringLiteral("ANÁLISE INDIVIDUAL DAS CONTAS") << Separador74;
        // Each half of the union fills one balance column and puts zero in the other, and the
        // outer sum brings them together. A diary row (200.00, 0) and a Contas row (0, 150.00) for
        // the same entity and account become 200.00 against 150.00. An account present on one side
        // only still appears, with zero on the other, which an inner join would lose. The plain
        // union merges a row from each half only when both balances are zero, so no amount is
        // lost.
        const auto q = consulta(
            QStringLiteral(" WITH RECURSIVE TEMP AS (SELECT  A.UG,a.balco,conpla_tce.titco,CAST(SUM(A.CREDI)-SUM(A.DEBIT) AS "
                           "NUMERIC(14,2)) SALDO_DIARIO,CAST(0.00 AS NUMERIC(14,2)) SALDO_CONTAS FROM CONDIA_TCE A LEFT JOIN "
                           "CONPLA_TCE ON A.BALCO=CONPLA_TCE.BALCO WHERE  (CONPLA_TCE.BALCO LIKE '")
            + p + QStringLiteral("%') AND COALESCE(A.ISF,CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)='F'  AND  A.DATAE='") + abertura
            + QStringLiteral("'") + m_ctx.condUG + QStringLiteral(" group by 1,2,3 ") + QStringLiteral("union ")
            + QStringLiteral("SELECT A.EMPRESA,A.BALCO_TCE,CONPLA_TCE.TITCO,0, CAST(SUM(b.saldo)AS NUMERIC(14,2))  ")
            + QStringLiteral("from saldo_extra_data('") + abertura + QStringLiteral("','") + abertura + QStringLiteral("') b ")
            + QStringLiteral("inner join extra a on a.extra=b.extra and a.empresa=b.empresa        ")
            + QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=A.BALCO_TCE ")
            + QStringLiteral("where (a.balco_tce like '") + p + QStringLiteral("%') ") + m_ctx.condEmpresa
            + QStringLiteral(" GROUP BY 1,2,3 )")
            + QStringLiteral("SELECT UG,BALCO,TITCO,SUM(SALDO_DIARIO) SALDO_DIARIO,SUM(SALDO_CONTAS) SALDO_CONTAS FROM TEMP "
                             "GROUP BY 1,2,3 "));
        for (; !q->eof(); q->next()) {
            const Money d = q->field(QStringLiteral("SALDO_DIARIO")).asMoney();
            const Money c = q->field(QStringLiteral("SALDO_CONTAS")).asMoney();
            // Accounts that agree are left out, so the list holds only those that need a
            // correction.
            if (d == c)
                continue;
            m_memo << QStringLiteral("UG:") + q->field(QStringLiteral("UG")).asString() + QStringLiteral("  CONTA: ")
                    + q->field(QStringLiteral("BALCO")).asString() + QStringLiteral(" - ")
                    + q->field(QStringLiteral("TITCO")).asString()
                   << QStringLiteral("MÓDULO CONTAS = ") + fmt(c, "#,0.00")
                   << QStringLiteral("MÓDULO DIÁRIO = ") + fmt(d, "#,0.00")
                   << QStringLiteral("DIFERENÇA = ") + fmt(c - d, "#,0.00") << Separador74;
        }
        const QString estrelas76(76, QLatin1Char('*'));
        // Still inside the loop over the prefixes, so the advice closes the block of each prefix
        // that differs and may be printed twice in one run.
        m_memo << estrelas76 << QStringLiteral("SOLUÇÃO: ENTRE ALTERANDO O SALDO INICIAL DAS FICHAS EXTRAS NO MÓDULO CONTAS,")
               << QStringLiteral("         AJUSTANDO OS VALORES COM O VALOR DA DIFERENÇA AQUI DEMONSTRADO!") << estrelas76;
    }
}

// Runs two independent tests on the 2188 extra records of entities not marked as incorporated:
// whether the record's balance equals the sum of its withholding origins, and whether any single
// origin is negative. The second test finds cases that the first lets through. With origins of
// 150.00 and -50.00 and a record balance of 100.00 the sums agree, yet the record is still listed
// as negative.
void ValidacaoBalancete::CONFERE_ORIGEM_EXTRA()
{
    if (!m_ctx.sp)
        return;
    const int mes = m_ctx.mes;
    // The stored procedure takes a date, so period numbers outside the calendar are brought to a
    // real month: 0 becomes January, and 13 or more becomes December.
    const QString mesT = mes == 0 ? QStringLiteral("01") : mes >= 13 ? QStringLiteral("12") : mesTexto();
    const QString dia = mes == 0 ? QStringLiteral("01")
                                 : QStringLiteral("%1").arg(UltimoDiaMes(mes, m_ctx.exercicio), 2, 10, QLatin1Char('0'));
    // Gives the reference date with dots, day first. For the opening balance it is 01.01 of the
    // exercise, because both parts are fixed to 01 when mes is 0.
    const QString data = dia + QLatin1Char('.') + mesT + QLatin1Char('.') + QString::number(m_ctx.exercicio);
    QString cond = m_ctx.condUG;
    // The queries below read from EXTRA A, where the entity column is EMPRESA, so the filter
    // written for UG is renamed in a copy. The match is case-sensitive: text holding a.ug in lower
    // case would stay unchanged.
    cond.replace(QLatin1String("A.UG"), QLatin1String("A.EMPRESA"));
    const QString estrelas(109, QLatin1Char('*'));

    // The inner sum adds up the origin balances of one record. Its coalesce to 0 keeps records
    // without any origin in the test: 100.00 against null would be neither equal nor different in
    // SQL and the record would vanish, while 100.00 against 0 is reported. In the LIKE pattern the
    // underscore stands for exactly one character, so 2188101 and 2188201 both match.
    const auto divergentes = consulta(
        QStringLiteral("WITH RECURSIVE TABELA AS (         select A.EXTRA, A.EMPRESA, A.BALCO_TCE, A.SALDO AS SALDO_FICHA, "
                       "          coalesce((select sum(Z.SALDO)           from DESPES_SALDO_RETENCAO_EXTRA_F('")
        + data + QStringLiteral("', A.EXTRA, A.EMPRESA) Z), 0) SALDO_89 ") + QStringLiteral("          from EXTRA A ")
        + QStringLiteral("          inner join tabempresa b on b.empresa = a.empresa ")
        + QStringLiteral("          where A.BALCO_TCE like '2188_01%' ") + cond + QStringLiteral(" ")
        + QStringLiteral("          and COALESCE(B.INCORPORADO,'N')<>'S') ") + QStringLiteral("SELECT * FROM TABELA ")
        + QStringLiteral("WHERE SALDO_FICHA <> SALDO_89 "));
    // An empty result skips only this block and does not leave the method, because the test for
    // negative origins has to run in either case.
    if (!divergentes->eof()) {
        m_memo << QStringLiteral(" ") << estrelas << QStringLiteral("Fichas Extras com divergências: ");
        for (; !divergentes->eof(); divergentes->next())
            escreve(QStringLiteral("A Ficha Extra ") + divergentes->field(QStringLiteral("EXTRA")).asString() + QLatin1Char('/')
                + divergentes->field(QStringLiteral("EMPRESA")).asString() + QStringLiteral(" possui saldo final de ")
                + fmt(divergentes->field(QStringLiteral("SALDO_FICHA")).asMoney())
                + QStringLiteral(" divegente do saldo da Origem Extra ")
                + fmt(divergentes->field(QStringLiteral("SALDO_89")).asMoney()));
        m_memo << estrelas << QStringLiteral(" ");
        m_ctx.achou = true;
    }

    // The inner select works as an existence test: FIRST 1 returns 'S' as soon as one origin below
    // zero is found, and the coalesce turns no row into 'N'. A record therefore appears once,
    // however many negative origins it has.
    const auto negativas = consulta(
        QStringLiteral("with recursive tabela as ( select a.extra, a.empresa, coalesce((select FIRST 1 'S' from "
                       "despes_saldo_retencao_extra_f('")
        + data + QStringLiteral("', a.extra, a.empresa) b ") + QStringLiteral("where b.saldo < 0),'N') as possui_negativo ")
        + QStringLiteral(" from extra a ") + QStringLiteral("inner join tabempresa b on b.empresa = a.empresa ")
        + QStringLiteral("where a.balco_tce like '2188_01%' ") + cond + QStringLiteral(" ")
        + QStringLiteral("and coalesce(b.incorporado, 'N') <> 'S') ")
        + QStringLiteral("select x.extra, x.empresa from tabela x where x.possui_negativo = 'S' ")
        + QStringLiteral("order by 2,1 "));
    // Leaves achou as the first test set it, so divergences found above still count when no origin
    // is negative.
    if (negativas->eof())
        return;
    m_memo << QStringLiteral(" ") << estrelas << QStringLiteral("Fichas Extras com Origem Extra negativa");
    for (; !negativas->eof(); negativas->next())
        escreve(QStringLiteral("Ficha Extra ") + negativas->field(QStringLiteral("EXTRA")).asString()
            + QStringLiteral(" - Entidade: ") + negativas->field(QStringLiteral("EMPRESA")).asString());
    // Only month 13 sends the user to the final-entries menu. The others that get this far, 0 and
    // 14 included, are sent to the routine-entries menu.
    escreve(mes == 13 ? QStringLiteral("Para verificar e corrigir entre no Menu Lançamento Final > Verificação e Ajuste de "
                                       "Extras (LANÇAMENTO DE RETENÇÃO)")
                      : QStringLiteral("Para verificar e corrigir entre no Menu Lançamento Rotina > Verificação e Ajuste de "
                                       "Extras (LANÇAMENTO DE RETENÇÃO)"));
    m_memo << estrelas << QStringLiteral(" ");
    m_ctx.achou = true;
}

// Looks for bank-account details whose accounting account does not fit the kind of entry made on
// them. The queries and texts are put together first, as a table of three alerts, and one loop
// then runs and prints them. Neither alerta nor achou is touched, in line with the closing remark
// that the notice does not block storage.
void ValidacaoBalancete::alertas2022()
{
    if (!m_ctx.sp || m_ctx.exercicio <= 2021 || m_ctx.mes < 1 || m_ctx.mes > 12)
        return;
    QString c = m_ctx.condEmpresa;
    // In these queries A is the receipt or payment table and the entity is read from DESCON D, so
    // the filter's qualifier is moved to D. This takes effect only if condEmpresa holds A.EMPRESA
    // in capitals.
    c.replace(QLatin1String("A.EMPRESA"), QLatin1String("D.EMPRESA"));
    const QString mesT = mesTexto();
    // Ends in FROM, so the table with alias A must come straight after it. Both halves of each
    // union use this list, which keeps their columns aligned. The ORDER BY 1,3 counts positions:
    // it sorts by CONTA and DESCRICAO in the first alert, but by the leading number and CONTADNUM
    // in the two that put a column in front.
    const QString colunas = QStringLiteral("A.CONTA, DT.CONTADNUM, DT.DESCRICAO, D.EMPRESA, DT.FONGRUPO, DT.vingrupo,  "
                                           "DT.VINCODIGO, DT.BALCO_TCE FROM ");
    // Starts with AND and so can only follow an existing WHERE condition. The trailing space is
    // needed too, as more SQL is joined on directly.
    const QString mesLan = QStringLiteral("AND EXTRACT(MONTH FROM A.DTLAN) = '") + mesT + QStringLiteral("' ");
    const QString detalhe = QStringLiteral("INNER JOIN DESCON_DETALHE DT ON DT.CONTA = A.CONTA AND DT.CONTAD = A.contad ");
    // Leads from a payment through its DESPES record to the DESDIS record, and defines the aliases
    // A and B. The receipt queries define the same two over RECEIT and RECDIS, which lets the join
    // fragments around this one serve both.
    const QString despesa = QStringLiteral("RATEIO_PAGAMENTO A ") + QStringLiteral("INNER JOIN DESPES EM ON EM.pkemp = A.PKEMP ")
        + QStringLiteral("INNER JOIN DESDIS B ON B.FICHA = EM.FICHA ");
    // Needs alias B defined before it. As an inner join it keeps only rows tied to an EXTRA
    // record, so the union halves that look for budget entries with B.EXTRA = 'N' leave it out.
    const QString extra = QStringLiteral("INNER JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA ");
    const QString descon = QStringLiteral("INNER JOIN DESCON D ON D.conta = A.CONTA ");
    // Stops inside an open parenthesis, so each text appended to it has to begin with the closing
    // one, as domicilio does.
    const QString abertura = QStringLiteral("ALERTA DO PLAV: Conforme os roteiros contábeis essenciais 2022 do treska (")
        + AnexoRoteiros2022;
    const QString domicilio = QStringLiteral("), apenas as Extras \"Valores Restituíveis (2188x) devem ser lançadas na Conta "
                                             "Contábil de Domicilio Bancário  \"1113x - Caixa e Equivalentes de "
                                             "Caixa-Valores Restituíveis e Vinculados\" ");
    struct Alerta
    {
        // The entries below are filled by position, so the order of these members matters. An
        // empty primeiraColuna means that the query has no leading number column, and rotulo is
        // then not printed either.
        QString sql, alerta, titulo, primeiraColuna, rotulo;
        QStringList solucoes;
    };
    // The first alert finds 2188 extras on details of group 190 whose account is not 1113. The
    // other two, one for receipts and one for payments, look for the reverse: details on 1113 used
    // by 113 extras or by budget entries. The payment query also takes DESDIS accounts beginning
    // with 3211 into its second half. UNION drops repeated rows, so in the first alert a detail
    // used by both receipts and payments is listed once.
    const Alerta alertas[] = {
        {QStringLiteral("SELECT DISTINCT ") + colunas
                + QStringLiteral("RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA ") + extra + detalhe + descon
                + QStringLiteral("WHERE C.BALCO_TCE LIKE '2188%' AND DT.VINGRUPO = '190' AND DT.BALCO_TCE NOT LIKE '1113%' ")
                + c + QStringLiteral(" ") + mesLan + QStringLiteral("UNION ") + QStringLiteral("SELECT DISTINCT ") + colunas
                + despesa + extra + detalhe + descon + QStringLiteral("WHERE C.BALCO_TCE LIKE '2188%' ")
                + QStringLiteral("AND DT.VINGRUPO = '190' AND DT.BALCO_TCE NOT LIKE '1113%' ") + c + QStringLiteral(" ")
                + mesLan + QStringLiteral("ORDER BY 1,3 "),
            abertura
                + QStringLiteral("), nas abas \"Receita Extra Orçamentária\" e \"Despesa Extra Orçamentária\", os "
                                 "lançamentos de \"Valores Restituíveis (Contas Contábeis 2188xx)\" devem ser lançandos em "
                                 "Detalhamentos de Contas Bancárias \"1113x - Caixa e Equivalentes de Caixa-Valores "
                                 "Restituíveis e Vinculados\" "),
            QStringLiteral("Contas Bancárias com Fonte de Recurso Extra com Lançamentos de Receita e Despesa Extra (2188x) e "
                           "Conta Contábil diferente de \"1113x\""),
            QString(), QString(),
            {QStringLiteral("Solução 1: Alterar a Conta Contábil dos detalhamentos acima para \"1113x\". Esta alteração pode "
                            "ser efetuada pelo cadastro de Conta bancária ou pelo módulo Diário > Menu Lançamentos Iniciais > "
                            "Configurações Iniciais, entretanto, podem haver nestes mesmos detalhamentos, lançamentos em "
                            "Fichas Extra 1138x que devem ser em Conta Contábil \"1111x\"; "),
                QStringLiteral("Solução 2: Alterar o detalhamento de todos os Lançamentos de Receita e Pagamentos de Despesa "
                               "Extra efetuados em Ficha com Conta Contábil \"2188x\" para um Detalhamento de Conta Bancária "
                               "com Conta Contábil \"1113x\"; ")}},
        {QStringLiteral("SELECT DISTINCT A.NLANC, ") + colunas
                + QStringLiteral("RECEIT A  INNER JOIN RECDIS B ON B.FICHA = A.FICHA  INNER JOIN EXTRA C ON C.EXTRA = "
                                 "B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA  INNER JOIN DESCON_DETALHE DT ON DT.CONTA = "
                                 "A.CONTA AND DT.CONTAD = A.contad  INNER JOIN DESCON D ON D.conta = A.CONTA  WHERE "
                                 "C.BALCO_TCE LIKE '113%' AND DT.VINGRUPO = '190' AND DT.BALCO_TCE LIKE '1113%' AND "
                                 "EXTRACT(MONTH FROM A.DTLAN) = '")
                + mesT + QStringLiteral("' ") + c + QStringLiteral(" ") + QStringLiteral(" ") + QStringLiteral("UNION ")
                + QStringLiteral(" ") + QStringLiteral("SELECT DISTINCT A.NLANC, ") + colunas + QStringLiteral("RECEIT A  ")
                + QStringLiteral("INNER JOIN RECDIS B ON B.FICHA = A.FICHA  ") + detalhe
                + QStringLiteral("INNER JOIN DESCON D ON D.conta = A.CONTA  ") + QStringLiteral("WHERE B.EXTRA = 'N'  ")
                + QStringLiteral("AND DT.BALCO_TCE LIKE '1113%' ") + mesLan + c + QStringLiteral(" ")
                + QStringLiteral("ORDER BY 1,3 "),
            abertura
                + QStringLiteral("), apenas as Receitas Extras \"Valores Restituíveis (2188x) devem ser lançadas na Conta "
                                 "Contábil de Domicilio Bancário  \"1113x - Caixa e Equivalentes de Caixa-Valores "
                                 "Restituíveis e Vinculados\" "),
            QStringLiteral("Lançamentos de Receita Extra 113x ou Receita Orçamentária lançadas em Conta Contábil \"1113x\""),
            QStringLiteral("NLANC"), QStringLiteral("Receita: "),
            {QStringLiteral("Solução: Efetue o acerto dos detalhamentos de Conta Bancária, para um Detalhamento com Conta "
                            "Contábil \"1111x\" das receitas acima; ")}},
        {QStringLiteral("SELECT DISTINCT A.ORDPGSEQ, ") + colunas
                + QStringLiteral("RATEIO_PAGAMENTO A INNER JOIN DESPES EM ON EM.pkemp = A.PKEMP INNER JOIN DESDIS B ON "
                                 "B.FICHA = EM.FICHA INNER JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA "
                                 "INNER JOIN DESCON_DETALHE DT ON DT.CONTA = A.CONTA AND DT.CONTAD = A.contad INNER JOIN "
                                 "DESCON D ON D.conta = A.CONTA WHERE C.BALCO_TCE LIKE '113%'  AND DT.VINGRUPO = '190' AND "
                                 "DT.BALCO_TCE LIKE '1113%'  AND EXTRACT(MONTH FROM A.DTLAN) = '")
                + mesT + QStringLiteral("' ") + c + QStringLiteral(" ") + QStringLiteral(" ") + QStringLiteral("UNION ")
                + QStringLiteral(" ") + QStringLiteral("SELECT DISTINCT A.ORDPGSEQ, ") + colunas + despesa + detalhe + descon
                + QStringLiteral("WHERE (B.EXTRA = 'N' or B.BALCO LIKE '3211%') ")
                + QStringLiteral("AND DT.BALCO_TCE LIKE '1113%' ") + mesLan + c + QStringLiteral(" ")
                + QStringLiteral("ORDER BY 1,3 "),
            abertura + domicilio,
            QStringLiteral("Lançamentos de Pagamento de Despesa Extra 113x ou Orçamentária lançadas em Conta Contábil \"1113x\""),
            QStringLiteral("ORDPGSEQ"), QStringLiteral("Ord.Pag.: "),
            {QStringLiteral("Solução: Efetue o acerto dos detalhamentos de Conta Bancária, para um Detalhamento com Conta "
                            "Contábil \"1111x\" das Ordens de Pagamento acima; ")}},
    };
    const QString estrelas(67, QLatin1Char('*'));
    for (const Alerta &a : alertas) {
        const auto q = consulta(a.sql);
        // An alert without rows prints nothing at all, neither its heading nor its solutions.
        if (q->eof())
            continue;
        m_memo << estrelas << a.alerta << QString() << a.titulo;
        for (; !q->eof(); q->next()) {
            const auto f = [&q](const char *n) { return q->field(QLatin1String(n)).asString(); };
            // With NLANC 45, account 12, detail 3, group 190 and code 1, the line begins "Receita:
            // 45 - Conta Bancária: 12/Detalh.:3" and shows "CA: 190.1" further on. In the first
            // alert it begins at "Conta Bancária".
            escreve((a.primeiraColuna.isEmpty() ? QString() : a.rotulo + q->field(a.primeiraColuna).asString() + QStringLiteral(" - "))
                + QStringLiteral("Conta Bancária: ") + f("CONTA") + QStringLiteral("/Detalh.:") + f("CONTADNUM")
                + QStringLiteral(" - FR: ") + f("FONGRUPO") + QStringLiteral(" - CA: ") + f("VINGRUPO") + QLatin1Char('.')
                + f("VINCODIGO") + QStringLiteral(" - UG: ") + f("EMPRESA") + QStringLiteral(" - Conta Contábil: ")
                + f("BALCO_TCE"));
        }
        // Inserting the list adds one line per solution: two for the first alert and one for each
        // of the others.
        m_memo << QString() << a.solucoes << QString()
               << QStringLiteral("OBSERVAÇÃO: ESTE AVISO NÃO GERA SITUAÇÃO IMPEDITIVA PARA ARMAZENAMENTO NO TRESKA") << estrelas;
    }
}
