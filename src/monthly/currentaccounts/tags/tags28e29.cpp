// Tags 28 and 29, issued commitments and their liquidation: one current account per commitment of
// a budget entity and account; 29 also per liquidation date.
#include "monthly/currentaccounts/tags/regrasorcamento.h"

#include "monthly/generator/tdmmensais.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

// Builds the definition of either tag from one body, because the two differ by little more than
// the liquidation date. The flag has to act alike on the null test, the select lists, the
// groupings, both keys, the messages and the element writer: a date grouped on but left out of the
// key would give several rows for what the key takes as one account.
DefinicaoTag empenho(bool liquidacao)
{
    DefinicaoTag t;
    t.numero = liquidacao ? 29 : 28;
    t.tabela = liquidacao ? QStringLiteral("ADP_CCR_LIQUIDACAOEMPENHO") : QStringLiteral("ADP_CCR_EMPENHOEMITIDO");
    t.descricao = liquidacao ? QStringLiteral("(29)LiquidacaoEmpenho") : QStringLiteral("(28)EmpenhoEmitido");
    t.cabecalho = liquidacao ? QStringLiteral("ERRO TAG: (29)LIQUIDACAOEMPENHO") : QStringLiteral("ERRO TAG: (28)EMPENHOEMITIDO");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    // A unit written on the journal line wins over that of the joined table: a UO of 3 gives 3
    // whatever TABORGAO holds, a null UO gives TABORGAO.CODTRESKA, and the result is null only
    // when both are. The null test below repeats these expressions and must follow any change made
    // here.
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                                "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, CONDIA_TCE.DATA_XML, CONDIA_TCE.NDOC, "
                                "CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO");
    // Both fields take the same joins because the select lists of every stage here name
    // TABEMPRESA, TABORGAO and TABUNIDADE.
    t.juncoes1 = t.juncoes = JuncoesUnidades();
    // Tag 28 selects the date but never needs it.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (TABEMPRESA.CODTRESKA IS NULL) "
                              "or (COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) IS NULL) "
                              "or (COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) IS NULL) ")
        + (liquidacao ? QStringLiteral("or (CONDIA_TCE.DATA_XML IS NULL) ") : QString())
        + QStringLiteral("or (CONDIA_TCE.NDOC IS NULL) or (CONDIA_TCE.ANO_DOC IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    // The last string of an entry is an alias of selecao1, so renaming an alias there means
    // renaming it here too.
    t.vazios1 = { V { QStringLiteral("Orgão"), QStringLiteral("UG"), QStringLiteral("ORGAO") },
        V { QStringLiteral("Unidade Orçamentária"), QStringLiteral("UO"), QStringLiteral("UO") },
        V { QStringLiteral("Unidade Executora"), QStringLiteral("UE"), QStringLiteral("UE") } };
    // Follows the null test, which looks at the date for tag 29 alone.
    if (liquidacao)
        t.vazios1 << V { QStringLiteral("Data de Liquidação"), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") };
    t.vazios1 += { V { QStringLiteral("Número do Empenho"), QStringLiteral("NDOC"), QStringLiteral("NDOC") },
        V { QStringLiteral("Ano do Empenho"), QStringLiteral("ANO_DOC"), QStringLiteral("ANO_DOC") },
        V { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        V { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };

    // {CAMPO} is not SQL and has to be replaced before the text runs; whatever takes its place is
    // read back under the alias UG.
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, TABEMPRESA.CODTRESKA AS ORGAO, "
                                             "COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                                             "COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODTRESKA) AS UE, ")
        + (liquidacao ? QStringLiteral("CONDIA_TCE.DATA_XML, ") : QString()) + QStringLiteral("CONDIA_TCE.BALCO");
    // The numbers are positions in the select list above: seven key columns, or eight once
    // DATA_XML stands before BALCO. A column added there needs a further number here.
    t.agrupa2 = t.agrupa3 = liquidacao ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8 ") : QStringLiteral("GROUP BY 1,2,3,4,5,6,7 ");
    // The flag is captured by value because the lambda outlives this call inside the definition.
    // SALDO is read here although selecao2 does not name it; the other fields are its aliases.
    t.linha2 = [liquidacao](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; EMPENHO: ") + S(l, "NDOC") + QStringLiteral("; ANO: ") + S(l, "ANO_DOC")
            + QStringLiteral("; ORGÃO.: ") + S(l, "ORGAO") + QStringLiteral("; UO: ") + S(l, "UO") + QStringLiteral("; UE: ")
            + S(l, "UE") + (liquidacao ? QStringLiteral("; DATA: ") + S(l, "DATA_XML") : QString())
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // These are the aliases of selecao3, in the order of that list.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("NDOC"), QStringLiteral("ANO_DOC"), QStringLiteral("ORGAO"),
        QStringLiteral("UO"), QStringLiteral("UE") };
    // The same key under the names that chaves gives the output row. Its order differs from
    // chaveAbertura, so the two lists cannot be matched by position.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("ORGAO"),
        QStringLiteral("UO"), QStringLiteral("UE"), QStringLiteral("NUMEROEMPENHO"), QStringLiteral("ANOEMPENHO") };
    // With the date in the key, one commitment liquidated on the 10th and on the 20th keeps two
    // accounts in tag 29; tag 28 sums both lines into one.
    if (liquidacao) {
        t.chaveAbertura << QStringLiteral("DATA_XML");
        t.chaveContinuidade << QStringLiteral("DATALIQUIDACAO");
    }
    // Added after the optional date so that the list keeps the order of the select.
    t.chaveAbertura << QStringLiteral("BALCO");

    // Carries a summed row d over to the output row l. The names written here are those that
    // chaveContinuidade, identifica and elemento read, so they change together.
    t.chaves = [liquidacao](MotorTag &m, const Linha &d, Linha &l) {
        const QString nome = liquidacao ? QStringLiteral("(29)LIQUIDAÇÃOEMPENHO") : QStringLiteral("(28)EMPENHOEMITIDO");
        UnidadesLidas(m, d, l, nome + QStringLiteral(" - ERRO: "), nome + QStringLiteral(" - ERRO: "));
        // Tag 28 words its commitment messages with two blanks before the dash.
        const QString prefixo = nome + (liquidacao ? QStringLiteral(" - ERRO: ") : QStringLiteral("  - ERRO: "));
        TextoLido(m, d, l, "NDOC", QStringLiteral("NUMEROEMPENHO"), prefixo);
        TextoLido(m, d, l, "ANO_DOC", QStringLiteral("ANOEMPENHO"), prefixo);
        if (liquidacao)
            DataLida(m, d, l, QStringLiteral("DATALIQUIDACAO"), prefixo);
    };
    const QString nome = liquidacao ? QStringLiteral("LIQUIDACAOEMPENHO(29): ") : QStringLiteral("EMPENHOEMITIDO(28): ");
    // Commitment 123 of 2024 reads "123/2024". The mismatch text leaves out the tag name, which
    // prefixoDiferenca holds; the other message kinds begin with it and end in a blank.
    t.identifica = [liquidacao, nome](const Linha &l, M tipo) {
        const QString r = S(l, "NUMEROEMPENHO") + QLatin1Char('/') + S(l, "ANOEMPENHO") + QStringLiteral(", ORGÃO: ")
            + S(l, "ORGAO") + QStringLiteral(", UO: ") + S(l, "UO") + QStringLiteral(", UE: ") + S(l, "UE")
            + (liquidacao ? QStringLiteral(", DATA LIQUIDAÇÃO: ") + S(l, "DATALIQUIDACAO") : QString())
            + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
            + S(l, "ENTIDADE_PLAV");
        return tipo == M::Diferenca ? QStringLiteral("PARA O EMPENHO >= NUMERO: ") + r
                                    : nome + QStringLiteral("EMPENHO >= NUMERO: ") + r + QLatin1Char(' ');
    };
    t.prefixoDiferenca = nome;
    t.erroGravacao = liquidacao
        ? QStringLiteral("LIQUIDACAOEMPENHO(29): ERRO AO GRAVAR A TABELA DE LIQUIDAÇÃO DE EMPENHO (ADP_CCR_LIQUIDACAOEMPENHO)!")
        : QStringLiteral("EMPENHOEMITIDO(28): ERRO AO GRAVAR A TABELA DE EMPENHO EMITIDO (ADP_CCR_EMPENHOEMITIDO)!");
    // The writers are separate because each tag adds to a list of its own with its own element
    // type.
    if (liquidacao) {
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_LiquidacaoEmpenho()->Add();
            EscreveUnidades(e->Get_EntidadeOrcamentaria(), l);
            EscreveNumeroAno(e->Get_NumeroEmpenho(), l, "NUMEROEMPENHO", "ANOEMPENHO");
            e->Set_DataLiquidacao(S(l, "DATALIQUIDACAO"));
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
        // Set for tag 29 only; tag 28 keeps the field's default.
        t.solucao = [](int mes) { return SolucaoSaldos(mes, QStringLiteral("VENCIMENTO DE EMPENHO")); };
    } else {
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_EmpenhoEmitido()->Add();
            EscreveUnidades(e->Get_EntidadeOrcamentaria(), l);
            EscreveNumeroAno(e->Get_NumeroEmpenho(), l, "NUMEROEMPENHO", "ANOEMPENHO");
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
    }
    return t;
}

} // namespace

const DefinicaoTag &Tag28EmpenhoEmitido()
{
    // Built on the first call and kept until the program ends, so callers share one constant
    // object and may hold the reference.
    static const DefinicaoTag t = empenho(false);
    return t;
}

const DefinicaoTag &Tag29LiquidacaoEmpenho()
{
    static const DefinicaoTag t = empenho(true);
    return t;
}
