// Advance tags 19 to 21: advances granted, used and returned, each under a commitment and a creditor.
// One table shape; the tags differ in names, date column, the period of tag 19 and message wording.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

// What sets one tag apart from the other two. The entries are filled by position, so a new field
// must be added at the same place in each of them. The pointers refer to string literals, so a
// copy held by a lambda remains valid.
struct Adiantamento
{
    int numero;
    const char *tabela, *descricao, *cabecalho;
    const char *campos; // prefix of the field messages
    const char *prefixo; // prefix of the balance and saving messages
    const char *rotuloData; // stage-1 label of DATA_XML
    const char *colunaData, *textoData; // stored date column, its label in the messages
    const char *erroGravacao;
    bool periodo; // tag 19: the application period is a key column
    bool numeroPrimeiro; // tag 19 checks the creditor number before its type
    bool curto; // tag 21: the other wording of the nature and not-found messages
    bool unidadesDuasBrancas; // tag 20 spells its unit messages with two blanks
};

// The accessors at the end of the file pick entries by index, 0 for tag 19 up to 2 for tag 21, so
// the order here matters. The four flags close each entry in the order of the struct: periodo,
// numeroPrimeiro, curto, unidadesDuasBrancas.
const Adiantamento Tags[] = {
    { 19, "ADP_CCR_CONCADIANTAMENTO", "(19)ConcessaoAdiantamento", "ERRO TAG: (19)CONCESSAOADIANTAMENTO",
        "(19)CONCESSÃOADIANTAMENTO", "CONCESSAOADIANTAMENTO(19): ", "Data da Concessão", "DATAPAGAMENTO",
        ", DATA DE PAGAMENTO: ",
        "CONCESSAOADIANTAMENTO(19): ERRO AO GRAVAR A TABELA DE CONCESSÃO DE ADIANTAMENTO "
        "(ADP_CCR_CONCADIANTAMENTO)!",
        true, true, false, false },
    { 20, "ADP_CCR_UTILADIANTAMENTO", "(20)UtilizadoAdiantamento", "ERRO TAG: (20)ADIANTAMENTOUTILIZADO",
        "(20)ADIANTAMENTOUTILIZADO", "ADIANTAMENTOUTILIZADO(20): ", "Data da Prestação",
        "DATAPRESTACAOCONTAS", ", DATA DA PRESTAÇÃO: ",
        "ADIANTAMENTOUTILIZADO(20): ERRO AO GRAVAR A TABELA DE ADIANTAMENTO UTILIZADO "
        "(ADP_CCR_UTILADIANTAMENTO)!",
        false, false, false, true },
    { 21, "ADP_CCR_DEVOLADIANTAMENTO", "(21)DevolucaoAdiantamentos", "ERRO TAG: (21)DEVOLUCAOADIANTAMENTO",
        "(21)DEVOLUÇÃOADIANTAMENTOS", "DEVOLUCAOADIANTAMENTOS(21): ", "Data da Devolução", "DATADEVOLUCAO",
        ", DATA DA DEVOLUÇÃO: ",
        "DEVOLUCAOADIANTAMENTOS(21): ERRO AO GRAVAR A TABELA DE DEVOLUÇÃO DE ADIANTAMENTOS "
        "(ADP_CCR_DEVOLADIANTAMENTO)!",
        false, false, true, false },
};

// Needed for texts with accents, which QLatin1String would read byte by byte and garble. Table and
// column names are plain ASCII and go through QLatin1String instead.
QString U(const char *s)
{
    return QString::fromUtf8(s);
}

// The row as the messages name it: commitment, units, date, (period), creditor, account, entity.
QString Descricao(const Adiantamento &a, const Linha &l)
{
    // Starts with the bare number and year, as in "123/2024", so each caller puts its own lead-in
    // before it. The date label brings its own comma and colon. All columns are read under their
    // stored names, so this works only on rows the key step has filled.
    return S(l, "NUMEROEMPENHO") + QLatin1Char('/') + S(l, "ANOEMPENHO") + QStringLiteral(", ORGÃO: ")
        + S(l, "ORGAO") + QStringLiteral(", UO: ") + S(l, "UO") + QStringLiteral(", UE: ") + S(l, "UE")
        + U(a.textoData) + S(l, a.colunaData)
        + (a.periodo ? QStringLiteral(", PERÍODO DE APLICAÇÃO: ") + S(l, "PERIODOAPLICACAO") : QString())
        + QStringLiteral(", TIPO DE CREDOR: ") + S(l, "TIPOCREDOR") + QStringLiteral(", NUMERO CREDOR: ")
        + S(l, "NUMEROCREDOR") + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL")
        + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
}

// Writes one entry for any of the three element classes. Their date setters have different names,
// so the caller passes the setter together with the stored column it takes its value from.
template <class E>
void EscreveAdiantamento(
    const xmlbind::Ref<E> &e, const Linha &l, void (E::*data)(const QString &), const char *coluna)
{
    EscreveUnidades(e->Get_EntidadeOrcamentaria(), l);
    EscreveNumeroAno(e->Get_NumeroEmpenho(), l, "NUMEROEMPENHO", "ANOEMPENHO");
    // The test is made at compile time: for an element class without this setter the call is
    // dropped instead of failing to compile. No flag is needed at run time.
    if constexpr (requires { e->Set_PeriodoAplicacao(0); })
        e->Set_PeriodoAplicacao(Inteiro(l, QStringLiteral("PERIODOAPLICACAO")));
    ((*e).*data)(S(l, coluna));
    EscreveCredor(e->Get_Credor(), l);
    e->Set_ContaContabil(S(l, "CONTACONTABIL"));
    EscreveMovimento(e->Get_MovimentoContabil(), l);
}

// Builds the definition of one tag from its entry. Stages 2 and 3 share one select and one
// grouping here, and no variants or flags from the context are involved.
DefinicaoTag adiantamento(const Adiantamento &a)
{
    DefinicaoTag t;
    t.numero = a.numero;
    t.tabela = QLatin1String(a.tabela);
    t.descricao = U(a.descricao);
    t.cabecalho = U(a.cabecalho);
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    // Carries its own trailing comma, so the empty text of tags 20 and 21 disappears from both
    // selects without leaving a stray separator.
    const QString periodo = a.periodo ? QStringLiteral("CONDIA_TCE.AD_PERIODO, ") : QString();
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, "
                                "TABORGAO.CODTRESKA) AS UO, "
                                "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, CONDIA_TCE.DATA_XML, "
                                "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, ")
        + periodo + QStringLiteral("CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO");
    t.juncoes1 = t.juncoes = JuncoesUnidades();
    // The period test is added only for tag 19. The outer parenthesis closes in the last piece, so
    // further tests have to go before it.
    t.nulos1
        = QStringLiteral(
              "((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (TABEMPRESA.CODTRESKA IS NULL) "
              "or (COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) IS NULL) "
              "or (COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) IS NULL) or (CONDIA_TCE.DATA_XML IS NULL) "
              "or (CONDIA_TCE.FORN_TIPO IS NULL) or (CONDIA_TCE.FORN_IDENT IS NULL) ")
        + (a.periodo ? QStringLiteral("or (CONDIA_TCE.AD_PERIODO IS NULL) ") : QString())
        + QStringLiteral("or (CONDIA_TCE.NDOC IS NULL) or (CONDIA_TCE.ANO_DOC IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = { { QStringLiteral("Orgão"), QStringLiteral("UG"), QStringLiteral("ORGAO") },
        { QStringLiteral("Unidade Orçamentária"), QStringLiteral("UO"), QStringLiteral("UO") },
        { QStringLiteral("Unidade Executora"), QStringLiteral("UE"), QStringLiteral("UE") },
        { U(a.rotuloData), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
        { QStringLiteral("Número do Empenho"), QStringLiteral("NDOC"), QStringLiteral("NDOC") },
        { QStringLiteral("Ano do Empenho"), QStringLiteral("ANO_DOC"), QStringLiteral("ANO_DOC") },
        { QStringLiteral("Tipo do Fornecedor"), QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_TIPO") },
        { QStringLiteral("Número do Fornecedor"), QStringLiteral("FORN_IDENT"),
            QStringLiteral("FORN_IDENT") } };
    // The period line goes in before the account and the managing unit, which close the list for
    // all three tags.
    if (a.periodo)
        t.vazios1 << V { QStringLiteral("Período do Adiantamento"), QStringLiteral("AD_PERIODO"),
            QStringLiteral("AD_PERIODO") };
    t.vazios1 << V { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"),
        QStringLiteral("BALCO") }
              << V { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") };

    // Ten columns: UG, number, year, three units, two for the creditor, date and account. The
    // period of tag 19 is the eleventh, placed before BALCO.
    t.selecao2 = t.selecao3
        = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, TABEMPRESA.CODTRESKA AS ORGAO, "
                         "COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                         "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, CONDIA_TCE.FORN_TIPO, "
                         "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.DATA_XML, ")
        + periodo + QStringLiteral("CONDIA_TCE.BALCO");
    // The ordinals cover all columns of the select above, so a column added there needs a new
    // number in both forms.
    t.agrupa2 = t.agrupa3 = a.periodo ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11 ")
                                      : QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ");
    const int numero = a.numero;
    // The wording varies by tag number, not by the flags: the period appears for 19 only, and the
    // creditor is left out for 20, although it is still one of the grouped columns there.
    t.linha2 = [numero](const Linha &l) {
        QString r = QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ")
            + S(l, "BALCO") + QStringLiteral("; EMPENHO: ") + S(l, "NDOC") + QStringLiteral("; ANO: ")
            + S(l, "ANO_DOC") + QStringLiteral("; ORGÃO.: ") + S(l, "ORGAO") + QStringLiteral("; UO: ")
            + S(l, "UO") + QStringLiteral("; UE: ") + S(l, "UE");
        if (numero == 19)
            r += QStringLiteral("; PERIODO: ") + S(l, "AD_PERIODO");
        if (numero != 20)
            r += QStringLiteral("; TIPO FORNEC: ") + S(l, "FORN_TIPO") + QStringLiteral("; FORNEC.: ")
                + S(l, "FORN_IDENT");
        return r + QStringLiteral("; DATA: ") + S(l, "DATA_XML") + QStringLiteral(" == SALDO: ")
            + S(l, "SALDO");
    };

    // Names the query's aliases, one for each grouped column: ten in all, or eleven with the
    // period.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("ORGAO"), QStringLiteral("UO"),
        QStringLiteral("UE"), QStringLiteral("NDOC"), QStringLiteral("ANO_DOC"), QStringLiteral("FORN_TIPO"),
        QStringLiteral("FORN_IDENT") };
    if (a.periodo)
        t.chaveAbertura << QStringLiteral("AD_PERIODO");
    t.chaveAbertura << QStringLiteral("DATA_XML") << QStringLiteral("BALCO");
    // Names the stored columns. The date is listed under colunaData, which differs by tag, for
    // example DATADEVOLUCAO for tag 21.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"),
        QStringLiteral("ORGAO"), QStringLiteral("UO"), QStringLiteral("UE"), QStringLiteral("NUMEROEMPENHO"),
        QStringLiteral("ANOEMPENHO") };
    if (a.periodo)
        t.chaveContinuidade << QStringLiteral("PERIODOAPLICACAO");
    t.chaveContinuidade << QLatin1String(a.colunaData) << QStringLiteral("TIPOCREDOR")
                        << QStringLiteral("NUMEROCREDOR");

    // Two prefixes because the unit messages of tag 20 have one blank more. For the other two tags
    // both texts are equal.
    const QString campos = U(a.campos) + QStringLiteral(" - ERRO: ");
    const QString unidades
        = U(a.campos) + (a.unidadesDuasBrancas ? QStringLiteral("  - ERRO: ") : QStringLiteral(" - ERRO: "));
    // Fills the stored row from the query row, renaming as it goes: NDOC becomes NUMEROEMPENHO and
    // ANO_DOC becomes ANOEMPENHO. The entry is captured by copy, so the lambda does not depend on
    // the reference passed in.
    t.chaves = [a, campos, unidades](MotorTag &m, const Linha &d, Linha &l) {
        UnidadesLidas(m, d, l, campos, unidades);
        TextoLido(m, d, l, "NDOC", QStringLiteral("NUMEROEMPENHO"), campos);
        TextoLido(m, d, l, "ANO_DOC", QStringLiteral("ANOEMPENHO"), campos);
        if (a.periodo) {
            // An empty period is reported and left out of the stored row; otherwise it is kept as
            // an integer.
            if (!S(d, "AD_PERIODO").isEmpty())
                l.insert(QStringLiteral("PERIODOAPLICACAO"), S(d, "AD_PERIODO").toInt());
            else
                m.erro(campos + QStringLiteral("CAMPO \"ADP_PERIODO\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        }
        // The date goes under the tag's own column name, the same one that Descricao and the
        // continuity key look up.
        DataLida(m, d, l, QLatin1String(a.colunaData), campos);
        CredorLido(m, d, l, campos, a.numeroPrimeiro);
    };
    const QString prefixo = U(a.prefixo);
    // A difference gets no tag name, which prefixoDiferenca holds apart, and no trailing blank.
    // The other kinds start with the tag's prefix and end in a blank. Only tag 21 words the nature
    // message differently.
    t.identifica = [a, prefixo](const Linha &l, M tipo) {
        const QString r = Descricao(a, l);
        if (tipo == M::Diferenca)
            return QStringLiteral("PARA O EMPENHO >= NUMERO: ") + r;
        if (tipo == M::Natureza && a.curto)
            return prefixo + QStringLiteral("AGRUPAMENTO (NÚMERO DO EMPENHO : ") + r + QLatin1Char(' ');
        return prefixo + QStringLiteral("EMPENHO >= NUMERO: ") + r + QLatin1Char(' ');
    };
    // Set for tag 21 alone; for the other two the member keeps its default. The text matches the
    // usual one of identifica but without the trailing blank, and the second argument is not used.
    if (a.curto)
        t.mensagemSemAnterior = [a, prefixo](const Linha &l, const QString &) {
            return prefixo + QStringLiteral("EMPENHO >= NUMERO: ") + Descricao(a, l);
        };
    t.prefixoDiferenca = prefixo;
    t.erroGravacao = U(a.erroGravacao);
    // Each tag has its own element class and setter, so the template call must be written out per
    // tag and cannot come from the table. The column literal has to equal colunaData of the same
    // entry, or the date would be looked up under a name the key step did not fill.
    switch (a.numero) {
    case 19:
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveAdiantamento(cc->Get_ConcessaoAdiantamentos()->Add(), l,
                &CCA::TXMLCC_ConcessaoAdiantamentos_t::Set_DataPagamento, "DATAPAGAMENTO");
        };
        break;
    case 20:
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveAdiantamento(cc->Get_UtilizadoAdiantamentos()->Add(), l,
                &CCA::TXMLCC_UtilizadoAdiantamentos_t::Set_DataPrestacaoContas, "DATAPRESTACAOCONTAS");
        };
        break;
    default:
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveAdiantamento(cc->Get_DevolucaoAdiantamentos()->Add(), l,
                &CCA::TXMLCC_DevolucaoAdiantamentos_t::Set_DataDevolucao, "DATADEVOLUCAO");
        };
    }
    return t;
}

} // namespace

const DefinicaoTag &Tag19ConcessaoAdiantamentos()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // No context is needed, as this tag has a single form.
    static const DefinicaoTag t = adiantamento(Tags[0]);
    return t;
}

const DefinicaoTag &Tag20UtilizadoAdiantamentos()
{
    // Index 1 is the entry of tag 20; moving entries in the table would silently change which tag
    // is returned.
    static const DefinicaoTag t = adiantamento(Tags[1]);
    return t;
}

const DefinicaoTag &Tag21DevolucaoAdiantamentos()
{
    // Index 2 is the entry of tag 21, the one that also sets mensagemSemAnterior.
    static const DefinicaoTag t = adiantamento(Tags[2]);
    return t;
}
