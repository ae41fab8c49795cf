// Tag 35, budget-revenue anticipation: one current account per contract, creditor, date, fund and
// application code. No zeroed-detail check; the row loop asks before every row.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

#include "shell/generalfunctions.h"

namespace {

using M = DefinicaoTag::Mensagem;

// Used for most messages of `chaves`, but the one for a blank application code carries its own
// prefix.
const QString Nome = QStringLiteral("(35)ANTECRECEITAOR - ERRO: ");

// Takes the stored columns, so the date shown is DATA as converted by `chaves`, not the journal's
// DATA_XML.
QString Descricao(const Linha &l)
{
    return QStringLiteral("ANTECIPAÇÃO RECEITA >= CONTRATO: ") + S(l, "NUMEROCONTRATO") + QLatin1Char('/')
        + S(l, "ANOCONTRATO") + QStringLiteral(", FONTE DE RECURSO: ") + S(l, "FONTERECURSOS")
        + QStringLiteral(", CÓDIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", DATA: ")
        + S(l, "DATA") + QStringLiteral(", TIPO CREDOR: ") + S(l, "TIPOCREDOR")
        + QStringLiteral(", NUMERO CREDOR: ") + S(l, "NUMEROCREDOR") + QStringLiteral(", CONTA CONTABIL: ")
        + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
}

DefinicaoTag tag35()
{
    // `selecao2`, `agrupa2`, `linha2` and `cabecalho2` are not assigned for this tag and keep
    // their defaults, so code shared with other tags cannot count on them being filled.
    DefinicaoTag t;
    t.numero = 35;
    t.tabela = QStringLiteral("ADP_CCR_ANTECRECEITA");
    t.descricao = QStringLiteral("(35)AntecipaçãoReceitaOrçamentária");
    t.cabecalho = QStringLiteral("ERRO TAG: (35)ANTECIPACAORECEITAORCAMENTARIA");
    // The detail is renamed to VINCODIGO without the word AS, which SQL allows; the name must
    // stay, because `vazios1` looks for it.
    t.selecao1 = QStringLiteral(
        "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "
        "CONDIA_TCE.NUMCONTRATO,CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.FORN_IDENT, "
        "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO");
    t.juncoes1 = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO ");
    // Ten tests, one for each selected column. A single null is enough to pick the row, and
    // VINCODIGO_DET appears under its real name because the alias cannot be used in a condition.
    t.nulos1 = QStringLiteral(
        "((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.VINGRUPO IS NULL) "
        "or (CONDIA_TCE.VINCODIGO_DET IS NULL) or (CONDIA_TCE.FONGRUPO IS NULL) "
        "or (CONDIA_TCE.NUMCONTRATO IS NULL) or (CONDIA_TCE.ANO_CONTRATO IS NULL) "
        "or (CONDIA_TCE.FORN_IDENT IS NULL) or (CONDIA_TCE.FORN_TIPO IS NULL) "
        "or (CONDIA_TCE.DATA_XML IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    // The labels are what the user reads; the order differs from `nulos1` without effect on the
    // pairing, which goes by column name.
    t.vazios1 = { { QStringLiteral("Número do Contrato"), QStringLiteral("NUMCONTRATO"),
                      QStringLiteral("NUMCONTRATO") },
        { QStringLiteral("Ano do contrato"), QStringLiteral("ANO_CONTRATO"), QStringLiteral("ANO_CONTRATO") },
        { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"),
            QStringLiteral("VINGRUPO") },
        { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"),
            QStringLiteral("VINCODIGO") },
        { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") },
        { QStringLiteral("Tipo do Fornecedor"), QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_TIPO") },
        { QStringLiteral("Número do Fornecedor"), QStringLiteral("FORN_IDENT"),
            QStringLiteral("FORN_IDENT") },
        { QStringLiteral("Data da Antecipação"), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
        { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };
    t.juncoes = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                               "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
    // The creditor's number comes before its type here, the reverse of tag 25. The opening key
    // follows the same order.
    t.selecao3 = QStringLiteral(
        "{CAMPO} AS UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "
        "CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.FORN_IDENT, "
        "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO");
    // Position 10 is BALCO. Leaving it out would select a column that is neither grouped nor
    // summed, which standard SQL rejects.
    t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ");
    // Ten journal names. The date is part of the key, so two anticipations of one contract on
    // different days are separate current accounts.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
        QStringLiteral("FONGRUPO"), QStringLiteral("NUMCONTRATO"), QStringLiteral("ANO_CONTRATO"),
        QStringLiteral("FORN_IDENT"), QStringLiteral("FORN_TIPO"), QStringLiteral("DATA_XML"),
        QStringLiteral("BALCO") };
    // Nine names against the ten of the opening key, because the journal's group and detail become
    // the single CODIGOAPLICACAO.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"),
        QStringLiteral("NUMEROCONTRATO"), QStringLiteral("ANOCONTRATO"), QStringLiteral("DATA"),
        QStringLiteral("TIPOCREDOR"), QStringLiteral("NUMEROCREDOR"), QStringLiteral("FONTERECURSOS"),
        QStringLiteral("CODIGOAPLICACAO") };
    // The rules fill separate columns and return nothing, so a blank in one does not keep the next
    // from running. Their order sets the order of the messages: creditor, fund, application code,
    // contract, date.
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        CredorLido(m, d, l, Nome, true);
        FonteRecursosInteira(
            m, d, l, Nome + QStringLiteral("CAMPO \"FONGRUPO\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        // The blank message is spelled out in full, so a change to `Nome` does not reach it; the
        // two registry checks do use `Nome`.
        CodigoAplicacaoInformado(m, d, l, Nome, Nome,
            QStringLiteral("(35)ANTECRECEITAORC - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO "
                           "PODE SER VAZIO"));
        NumeroContratoLido(m, d, l, Nome);
        // The target name DATA must match Descricao, `chaveContinuidade` and `elemento`, which
        // read the converted date under it. 5 March 2024 is stored as "2024-03-05".
        DataLida(m, d, l, QStringLiteral("DATA"), Nome);
    };
    // With Diferenca the text begins "PARA A ANTECIPAÇÃO RECEITA >= CONTRATO: "; otherwise the
    // tag's name and number come first and a space closes it.
    t.identifica = [](const Linha &l, M tipo) {
        return tipo == M::Diferenca
            ? QStringLiteral("PARA A ") + Descricao(l)
            : QStringLiteral("ANTECIPACAORECEITAORCAMENTARIA(35): ") + Descricao(l) + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("ANTECIPACAORECEITAORCAMENTARIA(35): ");
    t.erroGravacao = QStringLiteral("ANTECIPACAORECEITAORCAMENTARIA(35): ERRO AO GRAVAR A TABELA DE "
                                    "ANTECIPAÇÃO DE RECEITA (ADP_CCR_ANTECRECEITA)!");
    // Add() creates the entry inside the list of `cc`, and the setters then fill it in place, so
    // nothing has to be handed back.
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_AntecipacaoReceitaOrcamentaria()->Add();
        // An empty entity column is written as 0, not left out.
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        // The creditor's type is compared trimmed, while its number is written exactly as stored.
        EscreveCredor(e->Get_Credor(), l);
        e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
        // The application code is optional in the output: when it is blank the setter is skipped
        // and the other fields are still written.
        if (!S(l, "CODIGOAPLICACAO").isEmpty())
            e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
        EscreveNumeroAno(e->Get_NumeroContrato(), l, "NUMEROCONTRATO", "ANOCONTRATO");
        // Written as stored, already in year-month-day form; a date that was blank in the journal
        // gives an empty text here.
        e->Set_Data(S(l, "DATA"));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

} // namespace

const DefinicaoTag &Tag35AntecipacaoReceitaOrcamentaria()
{
    // `tag35()` runs once, on first use; later calls return the same constant table, so a change
    // to the definition belongs in that function.
    static const DefinicaoTag t = tag35();
    return t;
}
