// Tag 12, the monthly disbursement schedule: one current account per fund source, expense group,
// schedule month and account, with the application code only when the client asks for it.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

#include "shell/generalfunctions.h"

namespace {

using M = DefinicaoTag::Mensagem;

// `vinculo` changes the selection, grouping, sorting and both keys together. They must stay in
// step, since the clauses count columns by position.
DefinicaoTag tag12(bool vinculo)
{
    const QString nome = QStringLiteral("(12)CRONOGRAMADESEMBOLSOMENSAL");
    DefinicaoTag t;
    t.numero = 12;
    t.tabela = QStringLiteral("ADP_CCR_CRODES");
    t.descricao = QStringLiteral("(12)CronogramaDesembolsoMensal");
    t.cabecalho = QStringLiteral("ERRO TAG: (12)CRONOGAMADESEMBOLSOMENSAL");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    // The application code columns are selected in both variants; what changes for this first step
    // is whether vazios1 looks at them.
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.MES, "
                                "CONDIA_TCE.FONGRUPO, CONDIA_TCE.GRUPO_DES, CONDIA_TCE.BALCO");
    t.juncoes1 = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.GRUPO_DES IS NULL) "
                              "or (CONDIA_TCE.FONGRUPO IS NULL) or (CONDIA_TCE.MES IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = { { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") } };
    // Added between the fund and the remaining entries, so the list keeps the fund and its
    // application code side by side.
    if (vinculo)
        t.vazios1 += { { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO") },
            { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO") } };
    t.vazios1 += { { QStringLiteral("Grupo da Despesa"), QStringLiteral("GRUPO_DES"), QStringLiteral("GRUPO_DES") },
        { QStringLiteral("Mês de Referência"), QStringLiteral("MES"), QStringLiteral("MES") },
        { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };
    // Unlike juncoes1, the later queries also join TABEMPRESA, which drops rows whose UG has no
    // match there.
    t.juncoes = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                               "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
    // With the code there are seven columns, UG first and BALCO seventh; without it five, BALCO
    // fifth. Null code parts become '000', so they group together under one value.
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, ")
        + (vinculo ? QStringLiteral("COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO,COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') "
                                    "AS VINCODIGO, ")
                   : QString())
        + QStringLiteral("CONDIA_TCE.FONGRUPO,CONDIA_TCE.GRUPO_DES, CONDIA_TCE.mes, CONDIA_TCE.BALCO");
    t.agrupa2 = t.agrupa3 = vinculo ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7 ") : QStringLiteral("GROUP BY 1,2,3,4,5 ");
    // Sorts by BALCO first, which is position 7 or 5, then by the other columns in their order,
    // leaving out UG.
    t.ordem2 = t.ordemAbertura = t.ordemMovimento
        = vinculo ? QStringLiteral("ORDER BY 7,2,3,4,5,6 ") : QStringLiteral("ORDER BY 5,2,3,4 ");
    // The flag is captured by value because the lambda outlives this function inside the static
    // definition. The same holds for the captures below.
    t.linha2 = [vinculo](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO")
            + (vinculo ? QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO") + QLatin1Char('.') + S(l, "VINCODIGO") : QString())
            + QStringLiteral("; GRUPO DES.: ") + S(l, "GRUPO_DES") + QStringLiteral("; MÊS: ") + S(l, "MES")
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // These are the journal aliases of the selection, while chaveContinuidade below uses the
    // stored names.
    t.chaveAbertura = vinculo ? QStringList { QStringLiteral("UG"), QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"),
                                    QStringLiteral("VINCODIGO"), QStringLiteral("GRUPO_DES"), QStringLiteral("MES"),
                                    QStringLiteral("BALCO") }
                              : QStringList { QStringLiteral("UG"), QStringLiteral("FONGRUPO"), QStringLiteral("GRUPO_DES"),
                                    QStringLiteral("MES"), QStringLiteral("BALCO") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("GRUPODESPESA"),
        QStringLiteral("FONTERECURSOS") };
    // The code goes in before the month, giving six names with it and five without. Rows that
    // differ in the code alone are separate accounts just in the first case.
    if (vinculo)
        t.chaveContinuidade << QStringLiteral("CODIGOAPLICACAO");
    t.chaveContinuidade << QStringLiteral("MESCRODES");
    t.chaves = [vinculo, nome](MotorTag &m, const Linha &d, Linha &l) {
        const QString vazio = QStringLiteral("\" DO LOMVIRA NÃO PODE SER VAZIO!!!");
        // Group and month are stored as integers, so month "07" becomes 7. A blank column logs an
        // error and leaves its key unset, and the other keys are still filled.
        if (!S(d, "GRUPO_DES").isEmpty())
            l.insert(QStringLiteral("GRUPODESPESA"), S(d, "GRUPO_DES").toInt());
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"GRUPO_DES") + vazio);
        if (!S(d, "FONGRUPO").isEmpty())
            l.insert(QStringLiteral("FONTERECURSOS"), PreencheZeros(2, Bruto(d, "FONGRUPO")));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"FONGRUPO") + vazio);
        // `nome` has no error suffix here, so it is added for each message. Without `vinculo` the
        // code is neither read nor checked.
        if (vinculo)
            CodigoAplicacaoLido(m, d, l, nome + QStringLiteral(" - ERRO: "));
        if (!S(d, "MES").isEmpty())
            l.insert(QStringLiteral("MESCRODES"), S(d, "MES").toInt());
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"MES") + vazio);
    };
    t.identifica = [vinculo](const Linha &l, M tipo) {
        const QString base = QStringLiteral("GRUPO DESPESA: ") + S(l, "GRUPODESPESA") + QStringLiteral(", FONTE DE RECURSO: ")
            + S(l, "FONTERECURSOS") + QStringLiteral(", ");
        const QString mes = QStringLiteral("MÊS DE REF.: ") + S(l, "MESCRODES");
        const QString inicio = QStringLiteral("CRONOGRAMADESEMBOLSOMENSAL(12): CRONOGRAMA >=") + S(l, "CONTACONTABIL")
            + QLatin1Char(' ') + base;
        // Natureza shows the application code when it takes part, while SemAnterior leaves it out
        // in both variants. Diferenca, like a kind added later without its own case, falls to the
        // text after the switch, which has no tag name because prefixoDiferenca holds it.
        switch (tipo) {
        case M::Natureza:
            return inicio + (vinculo ? QStringLiteral("CÓD. APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", ") : QString())
                + mes + QLatin1Char(' ');
        case M::SemAnterior:
            return inicio + mes + QLatin1Char(' ');
        case M::Diferenca:
            break;
        }
        return QStringLiteral("PARA O CRONOGRAMA >= ") + base
            + (vinculo ? QStringLiteral("CODIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", ") : QString())
            + mes + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
            + S(l, "ENTIDADE_PLAV");
    };
    t.prefixoDiferenca = QStringLiteral("CRONOGRAMADESEMBOLSOMENSAL(12): ");
    t.erroGravacao = QStringLiteral(
        "CRONOGRAMADESEMBOLSOMENSAL(12): ERRO AO GRAVAR A TABELA DE CRONOGRAMA DE DESEMBOLSO MENSAL (ADP_CCR_CRODES)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_CronogramaDesembolsoMensal()->Add();
        // The entity is not one of the keys set by `chaves` above, so the stored row must already
        // carry it.
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        e->Set_GrupoDespesa(Inteiro(l, QStringLiteral("GRUPODESPESA")));
        e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
        // In the variant without the code `chaves` sets no such key, and the child is then left
        // out.
        if (!S(l, "CODIGOAPLICACAO").isEmpty())
            e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
        e->Set_Mes(Inteiro(l, QStringLiteral("MESCRODES")));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    // The month is ignored: this text names "LANÇAMENTO ROTINA" even where SolucaoSaldos would
    // switch to "LANÇAMENTO FINAL" after month 12.
    t.solucao = [](int) {
        return QStringLiteral("ENTRE NO MÓDULO LOMVIRA, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS "
                              "<CRONOGRAMA DE DESEMBOLSO>\" E EFETUE OS DEVIDOS ACERTOS");
    };
    return t;
}

} // namespace

const DefinicaoTag &Tag12CronogramaDesembolsoMensal(const ContextoContasCorrentes &ctx)
{
    // Both variants are built on the first call, whichever is asked for. The choice is made anew
    // at each call, so a different VincCrodes takes effect without rebuilding, and references
    // handed out earlier stay valid.
    static const DefinicaoTag com = tag12(true), sem = tag12(false);
    return ctx.VincCrodes ? com : sem;
}
