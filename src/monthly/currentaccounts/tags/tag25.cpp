// Tag 25, contracts: one current account per contract, creditor and account; an entry whose contract
// number is missing is reported as it is written.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

namespace {

using M = DefinicaoTag::Mensagem;

const QString Nome = QStringLiteral("(25)CONTRATOS - ERRO: ");

// Number and year are joined by a slash: 12 and 2024 give "NUMERO: 12/2024". When both are blank
// only the slash remains, which is how such a row can be recognised in the log.
QString Descricao(const Linha &l)
{
    return QStringLiteral("CONTRATO >= NUMERO: ") + S(l, "NUMEROCONTRATO") + QLatin1Char('/')
        + S(l, "ANOCONTRATO") + QStringLiteral(", TIPO CREDOR: ") + S(l, "TIPOCREDOR")
        + QStringLiteral(", NUMERO CREDOR: ") + S(l, "NUMEROCREDOR") + QStringLiteral(", CONTA CONTABIL: ")
        + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
}

DefinicaoTag tag25()
{
    DefinicaoTag t;
    t.numero = 25;
    t.tabela = QStringLiteral("ADP_CCR_CONTRATOS");
    t.descricao = QStringLiteral("(25)Contratos");
    t.cabecalho = QStringLiteral("ERRO TAG: (25)CONTRATOS");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    // No column is renamed here, so the null condition, the list of blanks and the result row use
    // the same names.
    t.selecao1 = QStringLiteral(
        "CONDIA_TCE.UG, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.NUMCONTRATO, "
        "CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.BALCO");
    t.juncoes1 = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    // UG is tested although TABEMPRESA is not joined in `juncoes1`; joining it would remove the
    // rows with a null UG before this condition could find them.
    t.nulos1 = QStringLiteral(
        "((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.FORN_TIPO IS NULL) "
        "or (CONDIA_TCE.FORN_IDENT IS NULL) or (CONDIA_TCE.NUMCONTRATO IS NULL) "
        "or (CONDIA_TCE.ANO_CONTRATO IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    // Six entries for the six columns of `nulos1`, though in another order; the column name ties
    // them together, not the position.
    t.vazios1 = { { QStringLiteral("Número do Contrato"), QStringLiteral("NUMCONTRATO"),
                      QStringLiteral("NUMCONTRATO") },
        { QStringLiteral("Ano do Contrato"), QStringLiteral("ANO_CONTRATO"), QStringLiteral("ANO_CONTRATO") },
        { QStringLiteral("Tipo do Fornecedor"), QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_TIPO") },
        { QStringLiteral("Número do Fornecedor"), QStringLiteral("FORN_IDENT"),
            QStringLiteral("FORN_IDENT") },
        { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };
    // Inner joins: a journal row whose account is not in CONPLA_TCE, or whose unit is not in
    // TABEMPRESA, does not reach the selections below.
    t.juncoes = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                               "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
    // The first column depends on what replaces {CAMPO}, but its alias stays UG, so the keys and
    // `linha2` can rely on that name.
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.NUMCONTRATO,CONDIA_TCE.ANO_CONTRATO, "
                                             "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.BALCO");
    // Must cover the six selected columns, or rows of one contract and account would not be summed
    // as one group.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6 ");
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ")
            + S(l, "BALCO") + QStringLiteral("; CONTRATO: ") + S(l, "NUMCONTRATO") + QStringLiteral("; ANO: ")
            + S(l, "ANO_CONTRATO") + QStringLiteral("; TIPO FORNEC.: ") + S(l, "FORN_TIPO")
            + QStringLiteral("; FORNEC.: ") + S(l, "FORN_IDENT") + QStringLiteral(" == SALDO: ")
            + S(l, "SALDO");
    };
    // Journal names, matching the selection column by column.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("NUMCONTRATO"), QStringLiteral("ANO_CONTRATO"),
        QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_IDENT"), QStringLiteral("BALCO") };
    // The stored names of the same key: NUMCONTRATO becomes NUMEROCONTRATO and FORN_TIPO becomes
    // TIPOCREDOR. A change in what `chaves` writes changes what this key compares.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"),
        QStringLiteral("NUMEROCONTRATO"), QStringLiteral("ANOCONTRATO"), QStringLiteral("TIPOCREDOR"),
        QStringLiteral("NUMEROCREDOR") };
    // Both helpers return nothing, so a blank creditor does not stop the contract from being read
    // and one row can log several messages. With `true` the creditor's number is reported before
    // its type.
    t.chaves = [](MotorTag &m, const Linha &d, Linha &l) {
        CredorLido(m, d, l, Nome, true);
        NumeroContratoLido(m, d, l, Nome);
    };
    t.identifica = [](const Linha &l, M tipo) {
        return tipo == M::Diferenca ? QStringLiteral("PARA O ") + Descricao(l)
                                    : QStringLiteral("CONTRATO(25): ") + Descricao(l) + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("CONTRATOS(25): ");
    t.erroGravacao
        = QStringLiteral("CONTRATO(25): ERRO AO GRAVAR A TABELA DE CONTRATOS (ADP_CCR_CONTRATOS)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_Contratos()->Add();
        e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
        // The child element depends on the two-digit type that CredorLido stored: a journal type
        // of 1 is kept as "01" and fills CNPJ. A bare "1" would fall through to the generic
        // registration.
        EscreveCredor(e->Get_Credor(), l);
        // The pair is written even when blank; the missing number is reported by `confereSaida`,
        // not here.
        EscreveNumeroAno(e->Get_NumeroContrato(), l, "NUMEROCONTRATO", "ANOCONTRATO");
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    // Also the other entities' rows of the joint package: each entry without a number is told.
    t.confereSaida = [](MotorTag &m, const Linha &l) {
        // The text is trimmed first, so a number made of spaces counts as missing too.
        if (!S(l, "NUMEROCONTRATO").isEmpty())
            return;
        m.erro(QStringLiteral(
            "ERRO: NÚMERO DO CONTRATO NÃO ENCONTRADO NA TABELA DE CONTRATOS DAS ENTIDADES!!!"));
        // An empty line after the message keeps consecutive entries apart in the memo.
        m.dm().adicionaLinhaMemo(QString());
    };
    // Here `m` is the month, not the engine as in the lambdas above; SolucaoSaldos uses it to
    // choose the wording.
    t.solucao = [](int m) { return SolucaoSaldos(m, QStringLiteral("CONTRATOS")); };
    return t;
}

} // namespace

const DefinicaoTag &Tag25Contratos()
{
    // The lambdas capture nothing, so the shared table holds no state of a run and can serve one
    // month after another.
    static const DefinicaoTag t = tag25();
    return t;
}
