// Balances on the side opposite to the account's nature: the restos-a-pagar accounts and their
// current-account detail (SP), rule 47.4.1 over the whole chart with advice per account, and the
// alert on the advances-granted control account at year end.
#include "balance/rules/validacaobalancete.h"

#include "balance/rollup/rotinasconta.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/query.h"
#include "shell/formatsettings.h"

using db::Money;

namespace {

const QString Separador74 = QString(74, QLatin1Char('-'));
const QString Estrelas72 = QString(72, QLatin1Char('*'));
const QString SolucaoRazao = QStringLiteral("SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ "
                                            "SALDO INICIAL E SE OS SEUS LANÇAMENTOS ESTÃO CORRETOS!");

// The pieces are joined as they stand: filtro goes in front of the fixed conditions and must end
// with "AND ", while invertidas and condUG follow the month and must open with their own AND. With
// the filter INVERTE_SALDO='N' and month 3 the text reads WHERE INVERTE_SALDO='N' AND B.TIPO='A'
// AND A.MES=3, then the sign test.
QString consultaInvertidas(const QString &filtro, const QString &invertidas, int mes, const QString &condUG)
{
    return QStringLiteral("SELECT A.SALDO_INICIAL,A.CREDI,A.DEBIT,A.SALDO_FINAL,B.D_C,A.BALCO,B.TITCO FROM "
                          "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE ")
        + filtro + QStringLiteral("B.TIPO='A' AND A.MES=") + QString::number(mes) + QLatin1Char(' ') + invertidas
        + condUG + QStringLiteral(" order by A.balco");
}

// Formats the row the query stands on, so callers test eof first. The query has to select BALCO,
// TITCO, D_C and SALDO_FINAL.
QString linhaConta(const db::Query &q)
{
    return QStringLiteral("->CONTA \"") + q.field(QStringLiteral("BALCO")).asString() + QLatin1Char('-')
        + q.field(QStringLiteral("TITCO")).asString() + QStringLiteral("\" NATUREZA ->")
        + q.field(QStringLiteral("D_C")).asString() + QStringLiteral(" SALDO FINAL:")
        + FormatFloat(QStringLiteral("#,##0.00"), q.field(QStringLiteral("SALDO_FINAL")).asMoney().toDouble());
}

} // namespace

// Runs the three checks in the order their blocks appear in the memo. In these queries a credit
// balance is negative and a debit balance positive, so an account of nature C with a final balance
// of 100.00 is inverted, and so is one of nature D with -100.00. Zero is inverted for neither.
void ValidacaoBalancete::saldosInvertidos()
{
    if (m_ctx.sp && m_ctx.exercicio > 2011) {
        db::Query &q = abre(QStringLiteral("SELECT A.SALDO_INICIAL,A.CREDI,A.DEBIT,A.SALDO_FINAL,B.D_C,A.BALCO,B.TITCO FROM "
                                           "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE "
                                           "B.TIPO='A' AND A.MES=")
            + QString::number(m_ctx.mes) + QStringLiteral(" ")
            + QStringLiteral("AND ((B.D_C='C' AND SALDO_FINAL>0) OR (B.D_C='D' AND SALDO_FINAL<0)) ")
            + QStringLiteral("and (A.BALCO LIKE '5312%' OR A.BALCO LIKE '5317%' OR A.BALCO LIKE '5322%' OR A.BALCO LIKE "
                             "'5327%' ")
            + QStringLiteral("OR A.BALCO LIKE '6311%' OR a.balco like '6312%' or A.BALCO LIKE '6313%' OR A.BALCO LIKE "
                             "'6321%') ")
            + m_ctx.condUG + QStringLiteral(" order by A.balco"));
        // The heading is written just when a first row exists, and the loop below starts on that
        // same row.
        if (!q.eof()) {
            m_memo << QString() << QString()
                   << QStringLiteral("****************************** (IMPEDITIVO) ****************************")
                   << QStringLiteral("->AS CONTAS DE RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx/6311xx/6312xx/6313xx/6321xx "
                                     "NÃO PODEM POSSUIR SALDOS INVERTIDOS! ")
                   << SolucaoRazao << Estrelas72;
            for (; !q.eof(); q.next())
                m_memo << linhaConta(q) << Separador74;
            m_memo << SolucaoRazao << QStringLiteral(" ");
            m_ctx.achou = true;
        }
        // The rows are finished with here, before the next checks call abre again.
        q.close();
        // The current-account detail is examined for months 0 and 1 alone, whether or not the
        // accounts above had inversions, because their totals can look right while a single detail
        // is inverted.
        if (m_ctx.mes == 0 || m_ctx.mes == 1)
            detalheContaCorrente();
    }
    regra4741();
    alertaAdiantamentos();
}

// Repeats the inversion test one level down, on the balance of each current-account detail. For
// each tag it obtains a balance query, keeps the rows with the wrong sign and writes a block if
// some remain. The caller must hold the month to 0 or 1, since the period below is fixed to those
// two cases.
void ValidacaoBalancete::detalheContaCorrente()
{
    // Month 0 takes the entries with IE = 1. Month 1 takes those dated up to month 01 with IE
    // below 30.
    const QString periodo = m_ctx.mes == 0
        ? QStringLiteral(" AND CONDIA_TCE.IE = 1 ")
        : QStringLiteral(" AND EXTRACT(MONTH FROM CONDIA_TCE.DATAE) <= '") + QStringLiteral("01")
            + QStringLiteral("' AND CONDIA_TCE.IE < 30 ");
    // condUG is written for the alias A of the chart queries, while this query reads CONDIA_TCE
    // directly, so a condition on A.UG has to become one on CONDIA_TCE.UG.
    QString ug = m_ctx.condUG;
    ug.replace(QLatin1String("A."), QLatin1String("CONDIA_TCE."));
    // The outer parentheses keep the OR alternatives together when the period and the entity are
    // appended with AND. Without them those conditions would bind to the last account prefix
    // alone.
    const QString contasRP = QStringLiteral("(CONDIA_TCE.BALCO LIKE '6311%' OR CONDIA_TCE.balco like '6312%' or "
                                            "CONDIA_TCE.BALCO LIKE '6313%' OR CONDIA_TCE.BALCO LIKE '6321%') ");
    struct Tag
    {
        const char *tag;
        QString contas;
        // Decides both which sign counts as inverted and which columns describe the row.
        bool credora;
        QString explica, solucao;
    };
    const Tag tags[] = {
        {"(14)", contasRP, true,
            QStringLiteral("->O DETALHAMENTO DAS CONTAS 6311xx/6312xx/6313xx/6321xx (TAG: 14 - VENCIMENTO EMPENHO) NÃO "
                           "PODEM POSSUIR SALDO INVERTIDO! "),
            QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES "
                           "DE SALDOS <RESTOS A PAGAR 6311xx/6312xx/6313xx/6321xx>\" E EFETUE OS ACERTOS!")},
        {"(15)", contasRP, true,
            QStringLiteral("->O DETALHAMENTO DAS CONTAS 6311xx/6312xx/6313xx/6321xx (TAG: 15 - INSCRIÇÃO RP NAO "
                           "PROCESSADO) NÃO PODEM POSSUIR SALDO INVERTIDO! "),
            QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES "
                           "DE SALDOS <RESTOS A PAGAR 6311xx/6313xx/6321xx >\" E EFETUE OS ACERTOS!")},
        {"(27)",
            QStringLiteral("(CONDIA_TCE.BALCO LIKE '5312%' OR CONDIA_TCE.BALCO LIKE '5317%' OR CONDIA_TCE.BALCO LIKE "
                           "'5322%' OR CONDIA_TCE.BALCO LIKE '5327%')"),
            false,
            QStringLiteral("->O DETALHAMENTO DAS CONTAS 5312xx/5317xx/5322xx/5327xx (TAG: 27 - DOTACAO UTILIZADA) NÃO "
                           "PODEM POSSUIR SALDO INVERTIDO! "),
            QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES "
                           "DE SALDOS <RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx>\" E EFETUE OS ACERTOS!")},
    };
    for (const Tag &t : tags) {
        QString sql;
        // The query text comes back through the sql argument, and a tag that yields none is
        // skipped.
        RETORNA_SQL_SALDO_CC(QLatin1String(t.tag), QString(), 1, sql, 0, QString(), t.contas + periodo + ug + QLatin1Char(' '));
        if (sql.isEmpty())
            continue;
        const auto q = consulta(sql);
        // The sign is tested in code, not in the SQL, so rows alone do not prove a finding. The
        // lines are gathered first and the heading waits until at least one has passed.
        QStringList linhas;
        for (; !q->eof(); q->next()) {
            const Money saldo = q->field(QStringLiteral("SALDO")).asMoney();
            // Skips the balances on the proper side, and zero in both cases. For tag (14) a
            // balance of 150.00 is reported and -150.00 passes; for tag (27) it is the reverse.
            if (t.credora ? saldo <= Money() : saldo >= Money())
                continue;
            const auto c = [&q](const char *n) { return q->field(QLatin1String(n)).asString(); };
            // Tags (14) and (15) identify the row by date and document number, with the same date
            // column under two labels. Tag (27) uses the budget classification instead.
            const QString detalhe = t.credora
                ? (QLatin1String(t.tag) == QLatin1String("(14)") ? QStringLiteral("; VENCIMENTO: ") : QStringLiteral("; DATA INSCR.: "))
                    + DateToStr(q->field(QStringLiteral("DATA_XML")).asDate()) + QStringLiteral("; EMP: ") + c("NDOC")
                    + QLatin1Char('/') + c("ANO_DOC")
                : QStringLiteral("; FUNÇÃO: ") + c("CDFUNCAO") + QStringLiteral("; SUBFUNÇÃO: ") + c("CDSUBFUNCAO")
                    + QStringLiteral("; PROGRAMA: ") + c("CDPROGRAMA") + QStringLiteral("; PROJATIV: ") + c("CDPROJATIV")
                    + QStringLiteral("; CATEC: ") + c("CDCATEC") + QStringLiteral("; FONGRUPO: ") + c("FONGRUPO")
                    + QStringLiteral("; VINGRUPO: ") + c("VINGRUPO") + QLatin1Char('.') + c("VINCODIGO");
            const QString linha = QStringLiteral("->CONTA: ") + c("BALCO") + QStringLiteral("; UG: ") + c("UG")
                + QStringLiteral("; UO: ") + c("UO") + QStringLiteral("; UE: ") + c("UE") + detalhe
                + QStringLiteral(" COM SALDO FINAL:") + fmt(saldo);
            linhas << linha << Separador74;
            // Tag (27) rows are also recorded one by one through INSERE_ERRO; for the other two
            // tags this method writes to the memo alone.
            if (!t.credora)
                m_modulo.INSERE_ERRO(QStringLiteral("47.4.1.a"),
                    QStringLiteral("O DETALHAMENTO DAS CONTAS 5312xx/5317xx/5322xx/5327xx (TAG: 27 - DOTACAO UTILIZADA) "
                                   "NÃO PODEM POSSUIR SALDO INVERTIDO!"),
                    linha, QStringLiteral("IMPEDITIVO"));
        }
        if (linhas.isEmpty())
            continue;
        m_memo << QString() << QString()
               << QStringLiteral("****************************** (IMPEDITIVO) ****************************") << t.explica
               << t.solucao << Estrelas72 << linhas << t.solucao << QStringLiteral(" ");
        m_ctx.achou = true;
    }
}

// Goes through the chart twice, split by INVERTE_SALDO: accounts flagged N are barred from
// inverting and give IMPEDITIVO findings, the first list gives INDICATIVO ones. The two filters
// exclude each other, so an account row is not reported twice.
void ValidacaoBalancete::regra4741()
{
    struct Lista4741
    {
        QString filtro, invertidas, cabecalho, titulo, tipo;
        bool podeInverter;
    };
    // The lists differ in precision too. The second casts the balance to two decimals before
    // testing the sign, so a residue of 0.004 on a C account counts as 0.00 and is left out,
    // whereas the first compares the raw value and would list it.
    const Lista4741 listas[] = {
        {QStringLiteral("(INVERTE_SALDO IS NULL OR INVERTE_SALDO = '' OR INVERTE_SALDO='S') AND "),
            QStringLiteral("AND ((B.D_C='C' AND SALDO_FINAL>0) OR (B.D_C='D' AND SALDO_FINAL<0)) "),
            QStringLiteral("************ VALIDAÇÃO: 47.4.1 (INDICATIVO) ****************************"),
            QStringLiteral("CONTAS COM SALDO INVERTIDO "), QStringLiteral("INDICATIVO"), true},
        {QStringLiteral("INVERTE_SALDO='N' AND "),
            QStringLiteral("AND ((B.D_C='C' AND CAST(SALDO_FINAL AS NUMERIC(14,2))>0) OR (B.D_C='D' AND CAST(SALDO_FINAL AS "
                           "NUMERIC(14,2))<0)) "),
            QStringLiteral("************ VALIDAÇÃO: 47.4.1 - CONTAS IMPEDIDAS DE INVERTER SALDO (IMPEDITIVO) "
                           "****************************"),
            QStringLiteral("CONTAS IMPEDIDAS DE INVERTER SALDO "), QStringLiteral("IMPEDITIVO"), false},
    };
    for (const Lista4741 &l : listas) {
        db::Query &q = abre(consultaInvertidas(l.filtro, l.invertidas, m_ctx.mes, m_ctx.condUG));
        if (q.eof())
            continue;
        // Both lists raise alerta, even the IMPEDITIVO one, while the restos-a-pagar blocks above
        // raise achou.
        m_ctx.alerta = true;
        m_memo << QString() << QString() << l.cabecalho
               << QStringLiteral("->AS CONTAS LISTADAS A SEGUIR POSSUEM SALDOS FINAIS INVERTIDOS EM RELAÇÃO A SUA NATUREZA! ")
               << Estrelas72;
        for (; !q.eof(); q.next()) {
            const QString linha = linhaConta(q);
            const QString balco = q.field(QStringLiteral("BALCO")).asString();
            escreve(linha);
            if (l.podeInverter) {
                // This note belongs to the account line just written, so it must come before the
                // separator.
                if (balco.startsWith(QLatin1String("8211")))
                    escreve(QStringLiteral("Poderá ficar negativa indicando que o disponível atual nas contas de banco(111 e "
                                           "114(F)) é insuficiente para honrar compromissos com o total empenhado "
                                           "orçamentário,extra e restos a pagar."));
                // The separator's place depends on the list: here it precedes the call to
                // ORIENTA_SALDO_INVERTIDO, and for barred accounts it follows that call.
                escreve(Separador74);
            }
            m_modulo.INSERE_ERRO(QStringLiteral("47.4.1"), l.titulo, linha, l.tipo);
            ORIENTA_SALDO_INVERTIDO(balco, q.field(QStringLiteral("TITCO")).asString());
            if (!l.podeInverter)
                escreve(Separador74);
        }
        q.close();
        m_memo << SolucaoRazao << QStringLiteral(" ");
    }
}

void ValidacaoBalancete::alertaAdiantamentos()
{
    // The alert needs padrao and a month of 12 or later; earlier in the year an open balance is
    // not reported.
    if (!m_ctx.padrao || m_ctx.mes < 12)
        return;
    // 2018 itself already reads the newer account: 2017 selects 89431 and 2018 selects 89531.
    const bool antes2018 = m_ctx.exercicio < 2018;
    db::Query &q = abre(QStringLiteral("SELECT A.SALDO_INICIAL,A.CREDI,A.DEBIT,A.SALDO_FINAL,B.D_C,A.BALCO,B.TITCO FROM "
                                       "CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE ")
        + (antes2018 ? QStringLiteral("A.BALCO LIKE '89431%'") : QStringLiteral("A.BALCO LIKE '89531%'"))
        + QStringLiteral(" AND B.TIPO='A' AND A.MES=") + QString::number(m_ctx.mes) + m_ctx.condUG);
    QStringList linhas;
    bool saldo = false;
    for (; !q.eof(); q.next()) {
        // Once a balance other than zero is seen the flag stays set. The lines are collected for
        // every account, so balances of 0.00 and 35.10 print both accounts, while all zeros print
        // nothing.
        saldo = saldo || !q.field(QStringLiteral("SALDO_FINAL")).asMoney().isZero();
        linhas << linhaConta(q) << Separador74;
    }
    q.close();
    if (!saldo)
        return;
    // The line names the control account the selection reads (8.9.4.3.1 before 2018, 8.9.5.3.1 after).
    const QString conta = antes2018 ? QStringLiteral("8.9.4.3.1.00.00") : QStringLiteral("8.9.5.3.1.00.00");
    // The plus signs bind tighter than the stream operator, so the alert sentence enters the memo
    // as one line with the account number inside it.
    m_memo << QString() << QString()
           << QStringLiteral("************ ALERTA DO PLAV ********************************************")
           << QStringLiteral("*ALERTA: A CONTA ") + conta + QStringLiteral(" DE ADIANTAMENTOS CONCEDIDOS")
                + QChar(0x00A0) + QStringLiteral("DEVERIA ESTAR COM SEU SALDO ZERADO NO FINAL DO EXERCÍCIO!")
           << Estrelas72 << linhas;
    // Set after the early return, so a year closed with zero balances leaves the flag as the
    // earlier rules left it.
    m_ctx.alerta = true;
    m_memo << QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - PRESTAÇÃO DE CONTAS -> ")
           << QStringLiteral("         1a RELAÇÃO DE ADIANTAMENTOS -> E VERIFIQUE OS VALORES PENDENTES DE PRESTAÇÃO DE CONTAS!")
           << QStringLiteral("         EM SEGUIDA ENTRE NO MENU PRESTAÇÃO DE CONTAS, E FAÇA AS DEVIDAS PRESTAÇÕES!")
           << QStringLiteral("         CASO JÁ TENHA FEITO AS PRESTAÇÕES E PRECISE AJUSTAR ALGUM VALOR, FAÇA ATRAVÉS")
           << QStringLiteral("         DOS LANÇAMENTOS INDEPENDENTES DA EXECUÇÃO NO EVENTO \"ADIANTAMENTO - VALORES "
                             "UTILIZADOS - AJUSTE MANUAL\"!")
           << QStringLiteral(" ");
}
