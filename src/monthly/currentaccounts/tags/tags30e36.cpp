// Tags 30 and 36, the counter-entries of the changes in net assets: one current account per
// counter-entry account, its nature and the entry date of an account; 30 also per receiving body.
// Both have the suite's procedure fill the counter-entry natures of the month before they sum.
#include "monthly/currentaccounts/tags/regrasorcamento.h"

#include "monthly/currentaccounts/conferenciasdiario.h"

#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/tdm.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

// Finds the companies the run stands for, then has the database procedure fill the counter-entry
// natures of each one for the month. Both tags call it through aposEtapa2, ahead of the sums that
// group by those natures. If the select finds no company, the procedure is not run at all.
void AtualizaNaturezaContrapartida(TdmMensais &dm)
{
    WaitBox espera(QString(), &dm);
    // The run is identified either by CODTRESKA or by the company number. Both texts return
    // EMPRESA and use the same parameter name, so the code after them need not know which was
    // chosen.
    db::Query q(DM->Conexao,
        dm.GERA_CODIGO_TRESKA ? QStringLiteral("select a.empresa from tabempresa a where a.codtreska = :CODIGO ")
                              : QStringLiteral("select a.empresa from tabempresa a where a.empresa = :CODIGO "));
    // A value that does not convert to a number is bound as 0, so the select then looks for code
    // 0.
    q.bind(QStringLiteral("CODIGO"), dm.GERA_CODIGO_TRESKA ? dm.CODTRESKA.toInt() : dm.ENTIDADE.toInt());
    q.open();
    // The companies are collected first so that the query is closed before the lock is lifted and
    // the procedure writes.
    QList<int> entidades;
    for (; !q.eof(); q.next())
        entidades << q.field(QStringLiteral("EMPRESA")).asInt();
    q.close();
    for (int e : entidades) {
        // The journal lock is lifted for the procedure only, in its transaction.
        SemTravaDiario(DM->Conexao, e, dm.CONJUNTO, [&] {
            // The lambda holds e and dm by reference, which is valid as long as SemTravaDiario
            // runs it before returning. The journal argument is fixed in the text; company and
            // month are bound.
            DM->Conexao.exec(QStringLiteral("EXECUTE PROCEDURE TRESKA_NATCONTRAPARTIDA(:EMPRESA, :MES, 'DIARIO') "),
                { { QStringLiteral("EMPRESA"), e }, { QStringLiteral("MES"), dm.MM() } });
        });
    }
}

// Builds tag 30 or 36 from one body. Tag 30 carries the receiving body as an extra key column, so
// the flag has to act alike on the selects, the null test, the groupings, both keys, the messages
// and the element. The sums are spread over several fields that form a single statement, which is
// why those fields must be edited together.
DefinicaoTag contrapartida(bool orgao)
{
    DefinicaoTag t;
    t.numero = orgao ? 30 : 36;
    t.tabela = orgao ? QStringLiteral("ADP_CCR_ORGAORECEBEDOR") : QStringLiteral("ADP_CCR_CONTRAPARTIDA");
    t.descricao = orgao ? QStringLiteral("(30)OrgaoRecebedor") : QStringLiteral("(36)ContrapartidaVP");
    t.cabecalho = orgao ? QStringLiteral("ERRO TAG: (30)ORGAORECEBEDOR") : QStringLiteral("ERRO TAG: (36)CONTRAPARTIDAVP");
    // Written out instead of derived from cabecalho, because tag 36 has a blank before VP in this
    // one.
    t.cabecalho2 = orgao ? QStringLiteral("ERRO TAG: (30)ORGAORECEBEDOR ") : QStringLiteral("ERRO TAG: (36)CONTRAPARTIDA VP ");
    // Carries its own comma and blank, so it can be set between two columns; for tag 36 it is
    // empty and the list closes up.
    const QString recebedor = orgao ? QStringLiteral("CONDIA_TCE.ORGAORECEBEDOR, ") : QString();

    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, ") + recebedor + QStringLiteral("CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO");
    t.juncoes1 = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) ")
        + (orgao ? QStringLiteral("or (CONDIA_TCE.ORGAORECEBEDOR IS NULL) ") : QString())
        + QStringLiteral("or (CONDIA_TCE.BALCOC IS NULL) or (CONDIA_TCE.DATA_XML IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    // Listed for tag 30 alone, as in the null test above.
    if (orgao)
        t.vazios1 << V { QStringLiteral("Orgão Recebedor"), QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("ORGAORECEBEDOR") };
    t.vazios1 += { V { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        V { QStringLiteral("Contrapartida"), QStringLiteral("BALCOC"), QStringLiteral("BALCOC") },
        V { QStringLiteral("Data de Referência"), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
        V { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };

    // The later stages need the company as well. Being inner joins, they leave out a line whose
    // account has no row in CONPLA_TCE or whose UG has none in TABEMPRESA.
    t.juncoes = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                               "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
    // The zeroed-detail groups leave the counter-entry nature out.
    t.selecao2 = QStringLiteral("{CAMPO} AS UG, ") + recebedor + QStringLiteral("CONDIA_TCE.BALCO, CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML");
    // Five positions with the receiving body, four without it, counted on selecao2.
    t.agrupa2 = orgao ? QStringLiteral("GROUP BY 1,2,3,4,5 ") : QStringLiteral("GROUP BY 1,2,3,4 ");
    // Reads the aliases of selecao2 and SALDO. The nature cannot be shown here, since that select
    // does not return it.
    t.linha2 = [orgao](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + (orgao ? QStringLiteral("; ORGÃO RECEBEDOR: ") + S(l, "ORGAORECEBEDOR") : QString())
            + QStringLiteral("; CONTRAPARTIDA: ") + S(l, "BALCOC") + QStringLiteral("; DATA LANÇAMENTO: ") + S(l, "DATA_XML")
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // The natures come from the procedure, which runs whatever the run's flags.
    t.aposEtapa2 = [](MotorTag &m) {
        // The suite's procedure may write any journal column.
        m.diarioAlterado();
        // Has to come before the sums: selecao3 groups by NATCONTRAPARTIDA, so running it later
        // would split the accounts by the natures held before the update.
        AtualizaNaturezaContrapartida(m.dm());
    };

    // The sums are one common-table expression; its outer select drops the account's side.
    const QString cte = orgao ? QStringLiteral("ORGAO_RECEBEDOR") : QStringLiteral("CONTRAPARTIDAVP");
    // Opens a parenthesis that agrupa3 closes; ordemAbertura and ordemMovimento then select from
    // the name given here.
    t.cabeca3 = QStringLiteral("WITH RECURSIVE ") + cte + QStringLiteral(" AS ( ");
    // The account's side is a grouped column inside the expression, which puts it second and
    // shifts the positions of the columns after it.
    t.selecao3 = QStringLiteral("{CAMPO} AS UG, CONPLA_TCE.d_c, ") + recebedor
        + QStringLiteral("CONDIA_TCE.BALCO, CONDIA_TCE.BALCOC, CONDIA_TCE.DATA_XML, CONDIA_TCE.NATCONTRAPARTIDA AS BALCOC_NAT");
    // Seven positions for tag 30 and six for tag 36, side and nature included. The last
    // parenthesis ends the common-table expression.
    t.agrupa3 = orgao ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7) ") : QStringLiteral("GROUP BY 1,2,3,4,5,6) ");
    // Both fields hold the outer select here, not a sort. CREDI and DEBIT are not in selecao3, so
    // the sums placed in the expression must carry exactly these aliases.
    t.ordemAbertura = t.ordemMovimento = QStringLiteral("SELECT UG,") + (orgao ? QStringLiteral("ORGAORECEBEDOR,") : QString())
        + QStringLiteral("BALCO,BALCOC,DATA_XML,CREDI,DEBIT, BALCOC_NAT FROM ") + cte + QLatin1Char(' ');

    // The two keys grow side by side, one with the columns of the sums and one with the names of
    // the output row. The side d_c is in neither, as the outer select does not return it.
    t.chaveAbertura = { QStringLiteral("UG") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV") };
    // The receiving body changes its name on the way: ORGAORECEBEDOR in the sums, ORGAO in the
    // output row.
    if (orgao) {
        t.chaveAbertura << QStringLiteral("ORGAORECEBEDOR");
        t.chaveContinuidade << QStringLiteral("ORGAO");
    }
    // Nature and date are part of the key: one counter-entry account with two natures, both on two
    // dates, makes four current accounts.
    t.chaveAbertura += { QStringLiteral("BALCOC"), QStringLiteral("BALCOC_NAT"), QStringLiteral("DATA_XML"), QStringLiteral("BALCO") };
    t.chaveContinuidade += { QStringLiteral("CONTRAPARTIDA"), QStringLiteral("NATCONTRAPARTIDA"), QStringLiteral("DATALANCAMENTO") };

    // Fills the key fields of l from d under the names used in chaveContinuidade. The receiving
    // body is taken for tag 30 alone, since the select of tag 36 has no such column.
    t.chaves = [orgao](MotorTag &m, const Linha &d, Linha &l) {
        const QString prefixo = orgao ? QStringLiteral("(30)ORGÃRECEBEDOR - ERRO: ") : QStringLiteral("(36)CONTRAPARTIDAVP - ERRO: ");
        if (orgao)
            PreencheInteiro(m, d, l, "ORGAORECEBEDOR", CampoVazio(prefixo, QStringLiteral("ORGAORECEBEDOR")), QStringLiteral("ORGAO"));
        TextoLido(m, d, l, "BALCOC", QStringLiteral("CONTRAPARTIDA"), prefixo, QStringLiteral("CONTRAPARTIDA"));
        TextoLido(m, d, l, "BALCOC_NAT", QStringLiteral("NATCONTRAPARTIDA"), prefixo, QStringLiteral("NATUREZA CONTRAPARTIDA"));
        // The date is handed over as the text read from the row, under the name the key and the
        // element expect.
        Preenche(m, d, l, "DATA_XML", QStringLiteral("DATALANCAMENTO"), S(d, "DATA_XML"),
            CampoVazio(prefixo, QStringLiteral("DATA LANÇAMENTO (DATA_XML)")));
    };
    // Each message of these two tags lists the key in its own order.
    t.identifica = [orgao](const Linha &l, M tipo) {
        const QString cp = S(l, "CONTRAPARTIDA"), nat = S(l, "NATCONTRAPARTIDA"), data = S(l, "DATALANCAMENTO");
        const QString conta = S(l, "CONTACONTABIL"), ent = S(l, "ENTIDADE_PLAV");
        // Shared by the nature and mismatch messages, which put the counter-entry first; the label
        // of the nature is spelt out in the former only.
        const QString corpo = QStringLiteral("CONTA CONTRAPARTIDA: ") + cp
            + (tipo == M::Natureza ? QStringLiteral(", NATUREZA CONTRAPARTIDA: ") : QStringLiteral(", NAT CONTRAPARTIDA: ")) + nat
            + QStringLiteral(", DATA LANÇAMENTO: ") + data + QStringLiteral(", CONTA CONTABIL: ") + conta
            + QStringLiteral(", ENTIDADE PLAV: ") + ent;
        // The not-found message starts with the account instead, and already ends in a blank, so
        // its users add none.
        const QString semAnterior = QStringLiteral("CONTA CONTABIL: ") + conta + QStringLiteral(", CONTRAPARTIDA: ") + cp
            + QStringLiteral(", NAT CONTRAPARTIDA: ") + nat + QStringLiteral(", DATA LANÇAMENTO: ") + data
            + QStringLiteral(", ENTIDADE PLAV: ") + ent + QLatin1Char(' ');
        if (orgao) {
            const QString o = QStringLiteral("ORGÃO RECEBEDOR >= ORGÃO TRESKA: ") + S(l, "ORGAO") + QStringLiteral(", ");
            // The mismatch case leaves the switch for the return below it, so the lambda returns a
            // text on every path.
            switch (tipo) {
            case M::Natureza:
                return QStringLiteral("ORGAORECEBEDOR(30): ") + o + corpo + QLatin1Char(' ');
            case M::SemAnterior:
                return QStringLiteral("ORGAORECEBEDOR(30): ") + o + semAnterior;
            case M::Diferenca:
                break;
            }
            return QStringLiteral("PARA O ") + o + corpo;
        }
        // For tag 36 even the opening words depend on the message, so no common prefix can be
        // taken out.
        switch (tipo) {
        case M::Natureza:
            return QStringLiteral("CONTRAPARTIDAVP(36): ") + corpo + QLatin1Char(' ');
        case M::SemAnterior:
            return QStringLiteral("(36)CONTRAPARTIDAVP: CONTRAPARTIDA VP >= ") + semAnterior;
        case M::Diferenca:
            break;
        }
        // Has no tag name of its own; prefixoDiferenca supplies it for mismatches.
        return QStringLiteral("PARA A ") + corpo;
    };
    t.prefixoDiferenca = orgao ? QStringLiteral("ORGAORECEBEDOR(30): ") : QStringLiteral("(36)CONTRAPARTIDAVP: ");
    t.erroGravacao = orgao
        ? QStringLiteral("ORGAORECEBEDOR(30): ERRO AO GRAVAR A TABELA DE ORGÃO RECEBEDOR (ADP_CCR_ORGAORECEBEDOR)!")
        : QStringLiteral("CONTRAPARTIDA VP(36): ERRO AO GRAVAR A TABELA DE CONTRAPARTIDA VP(ADP_CCR_CONTRAPARTIDA)!");
    if (orgao)
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_OrgaoRecebedor()->Add();
            // ENTIDADE_TRESKA is not set by chaves, so it must already be in the row when the
            // element is written. Messages and key use ENTIDADE_PLAV, a different field.
            e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
            e->Set_Orgao(Inteiro(l, QStringLiteral("ORGAO")));
            e->Set_ContrapartidaVP(S(l, "CONTRAPARTIDA"));
            // The nature goes out as text, while entity and body are converted to integers.
            e->Set_CodigoTipoLancamento(S(l, "NATCONTRAPARTIDA"));
            e->Set_DataLancamento(S(l, "DATALANCAMENTO"));
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
    else
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_ContrapartidaVariacoesPatrimoniais()->Add();
            e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
            e->Set_ContrapartidaVP(S(l, "CONTRAPARTIDA"));
            e->Set_CodigoTipoLancamento(S(l, "NATCONTRAPARTIDA"));
            e->Set_DataLancamento(S(l, "DATALANCAMENTO"));
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
    return t;
}

} // namespace

const DefinicaoTag &Tag30OrgaoRecebedor()
{
    // Each function keeps its own static object, so the definitions of tags 30 and 36 stay apart
    // although one builder makes both.
    static const DefinicaoTag t = contrapartida(true);
    return t;
}

const DefinicaoTag &Tag36ContrapartidaVariacoesPatrimoniais()
{
    static const DefinicaoTag t = contrapartida(false);
    return t;
}
