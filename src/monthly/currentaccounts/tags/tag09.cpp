// Tag 9, the commitments issued: one current account per commitment with its units, functional and
// economic classification, fund, application code, types, creditor, regime and procurement.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/currentaccounts/conferenciasdiario.h"
#include "monthly/generator/tdmmensais.h"

#include "shell/generalfunctions.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

const QString Nome = QStringLiteral("(9)EMISSÃOEMPENHO - ERRO: ");

// A row is with procurement when its code is given and is none of the exemption codes.
bool ComLicitacao(const Linha &d)
{
    // "1" gives true, "5" and "" give false. A blank code therefore looks like an exemption here,
    // and Chaves tests LICIT again before storing one. The three codes are repeated in the SQL of
    // nulos1, and both lists must change together.
    const QString licit = S(d, "LICIT");
    return !licit.isEmpty() && licit != QLatin1String("5") && licit != QLatin1String("6")
        && licit != QLatin1String("9");
}

// The unit codes held by the journal row win over those of the unit tables. The fragment ends in a
// comma, like the others below, so that they can be joined one after another.
const QString Unidades
    = QStringLiteral("TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                     "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, ");
// The aliases drop the CD prefix, and they are the names Chaves reads. An alias changed here must
// change there and in vazios1 too.
const QString Classificacao = QStringLiteral(
    "CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, CONDIA_TCE.CDPROGRAMA AS PROGRAMA, "
    "CONDIA_TCE.CDPROJATIV AS PROJATIV, CONDIA_TCE.CDCATEC AS CATEC, ");
// Joins eight columns with dots into one text, so that the opening key can compare the
// classification, fund and application code as a single column. In standard SQL one null part
// makes the whole text null.
const QString Cfpro = QStringLiteral("CONDIA_TCE.CDFUNCAO||'.'||CONDIA_TCE.CDSUBFUNCAO||'.'||CONDIA_TCE."
                                     "CDPROGRAMA||'.'||CONDIA_TCE.CDPROJATIV||'.'||"
                                     "CONDIA_TCE.CDCATEC||'.'||CONDIA_TCE.FONGRUPO||'.'||CONDIA_TCE.VINGRUPO|"
                                     "|'.'||CONDIA_TCE.VINCODIGO_DET AS CFPRO, ");
// The order of these columns counts, because the grouping and sorting clauses refer to them by
// position: UG is 1, NDOC 2, LICIT 5.
const QString Empenho
    = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.TPEM_NDOC, "
                     "CONDIA_TCE.LICIT, CONDIA_TCE.NUMLIC, "
                     "CONDIA_TCE.REGIMEDESPESA, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, ");
// A null agreement type becomes '00' and a null contract type '99', so neither raises the
// empty-field error in Chaves.
const QString Tipos = QStringLiteral("COALESCE(CONDIA_TCE.CONVENIO_TIPO, '00') AS CONVENIO_TIPO, "
                                     "COALESCE(CONDIA_TCE.CONTRATO_TIPO, '99') AS CONTRATO_TIPO, ");

// The stored columns that name a commitment; the procurement pair replaces the exemption code.
QStringList Conta(const Linha &l)
{
    // These two lead the key but stay out of `partes`, so the blank test below does not cover
    // them.
    QStringList k { S(l, "CONTACONTABIL"), S(l, "ENTIDADE_PLAV") };
    QStringList partes;
    for (const char *c : { "ORGAO", "UO", "UE", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "ACAO", "CLASSIFICACAO",
             "FONTERECURSOS", "CODIGOAPLICACAO", "NUMEROEMPENHO", "ANOEMPENHO", "TIPOEMPENHO", "TIPOCONVENIO",
             "TIPOCONTRATO", "TIPOCREDOR", "NUMEROCREDOR", "REGIMEDESPESA" })
        partes << S(l, c);
    // With procurement the key gets two parts here, otherwise one. A row whose LICIT was blank has
    // neither column, so the exemption part is empty and the function returns no key.
    if (!S(l, "DESPESACOMLICITACAO").isEmpty())
        partes << S(l, "DESPESACOMLICITACAO") << S(l, "NUMEROLICITACAO");
    else
        partes << S(l, "DESPESASEMLICITACAO");
    partes << S(l, "DATAEMISSAO");
    // As the stored text of the key: one missing part and the commitment is found in no month.
    for (const QString &p : partes)
        if (p.isEmpty())
            return {};
    // A complete key has 23 values with procurement and 22 without: account and entity, eighteen
    // common columns, the procurement part and the issue date.
    return k + partes;
}

// Reads the stored column names, so it fits rows already passed through Chaves. Regime and
// procurement are not in the text: two commitments that differ in those alone read the same in the
// messages.
QString Descricao(const Linha &l)
{
    return QStringLiteral("ORGÃO: ") + S(l, "ORGAO") + QStringLiteral(", UO: ") + S(l, "UO")
        + QStringLiteral(", UE: ") + S(l, "UE") + QStringLiteral(", FUNÇÃO: ") + S(l, "FUNCAO")
        + QStringLiteral(", SUBFUNÇÃO: ") + S(l, "SUBFUNCAO") + QStringLiteral(", PROGRAMA: ")
        + S(l, "PROGRAMA") + QStringLiteral(", AÇÃO: ") + S(l, "ACAO") + QStringLiteral(", CLASSIFICAÇÃO: ")
        + S(l, "CLASSIFICACAO") + QStringLiteral(", FONTE DE RECURSO: ") + S(l, "FONTERECURSOS")
        + QStringLiteral(", CODIGO APLICACAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", EMPENHO: ")
        + S(l, "NUMEROEMPENHO") + QStringLiteral(", ANO EMPENHO: ") + S(l, "ANOEMPENHO")
        + QStringLiteral(", TIPO CREDOR: ") + S(l, "TIPOCREDOR") + QStringLiteral(", NUMERO CREDOR: ")
        + S(l, "NUMEROCREDOR") + QStringLiteral(", TIPO EMPENHO: ") + S(l, "TIPOEMPENHO")
        + QStringLiteral(", TIPO CONVÊNIO: ") + S(l, "TIPOCONVENIO") + QStringLiteral(", TIPO CONTRATO: ")
        + S(l, "TIPOCONTRATO") + QStringLiteral(", DATA EMPENHO: ") + S(l, "DATAEMISSAO")
        + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
        + S(l, "ENTIDADE_PLAV");
}

// Maps the aliases of the selections to the stored names that Conta, Descricao and Elemento read
// back. An error does not end the method, so one pass reports all the blank columns it tests and
// still fills the remaining keys.
void Chaves(MotorTag &m, const Linha &d, Linha &l)
{
    const QString vazio = QStringLiteral("\" DO LOMVIRA NÃO PODE SER VAZIO!!!");
    // `de` is the journal column, `para` the stored one and `campo` the name shown to the user.
    // The last is decoded as UTF-8 because labels such as "FUNÇÃO" have accents, while column
    // names are plain ASCII.
    const auto texto = [&](const char *de, const char *para, const char *campo) {
        if (!S(d, de).isEmpty())
            l.insert(QLatin1String(para), S(d, de));
        else
            m.erro(Nome + QStringLiteral("CAMPO \"") + QString::fromUtf8(campo) + vazio);
    };
    // A code read as an integer: a text such as "ES" would become "00" without a word.
    const auto tipo = [&](const char *de, const char *para, const QString &campo) {
        const QString valor = S(d, de);
        if (valor.isEmpty()) {
            m.erro(Nome + QStringLiteral("CAMPO \"") + campo + vazio);
            // A blank code stores nothing, which also leaves Conta without a key for this row.
            return;
        }
        bool numero = false;
        valor.toInt(&numero);
        if (!numero)
            m.erro(Nome + QStringLiteral("CAMPO \"") + campo + QStringLiteral("\" DO LOMVIRA NÃO É NUMÉRICO (\"") + valor
                + QStringLiteral("\") NO EMPENHO ") + S(d, "NDOC") + QLatin1Char('/') + S(d, "ANO_DOC")
                + QStringLiteral("!!!"));
        // Reached for a code that is not numeric too: the error is already logged, and the key
        // still gets a value.
        l.insert(QLatin1String(para), DoisDigitos(valor));
    };
    UnidadesLidas(m, d, l, Nome, Nome);
    texto("FUNCAO", "FUNCAO", "FUNÇÃO");
    texto("SUBFUNCAO", "SUBFUNCAO", "SUBFUNCAO");
    texto("PROGRAMA", "PROGRAMA", "PROGRAMA");
    texto("PROJATIV", "ACAO", "PROJATIV");
    // A refused classification is stored and written all the same.
    QString codigo = S(d, "CATEC").remove(QLatin1Char('.'));
    if (!m.dm().DEVOLVE_CATEC(codigo, true, S(d, "BALCO")))
        m.erro(Nome + QStringLiteral("MÓDULO CONTAS-EMPENHO->(") + S(d, "NDOC")
            + QStringLiteral(") CATEGORIA->") + codigo
            + QStringLiteral(" INVÁLIDA PARA TRESKA OU NECESSÁRIO O DESDOBRO!)"));
    // A blank classification is not stored, and Conta then returns an empty key.
    if (!codigo.isEmpty())
        l.insert(QStringLiteral("CLASSIFICACAO"), codigo);
    // Goes through PreencheZeros, not through FonteRecursosInteira as the budget tags do, so a
    // change to one path does not reach the other.
    if (!S(d, "FONGRUPO").isEmpty())
        l.insert(QStringLiteral("FONTERECURSOS"), PreencheZeros(2, Bruto(d, "FONGRUPO")));
    else
        m.erro(Nome + QStringLiteral("CAMPO \"FONGRUPO") + vazio);
    CodigoAplicacaoInformado(m, d, l, Nome, Nome,
        Nome + QStringLiteral("CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO"));
    texto("NDOC", "NUMEROEMPENHO", "NDOC");
    texto("ANO_DOC", "ANOEMPENHO", "ANO_DOC");
    tipo("TPEM_NDOC", "TIPOEMPENHO", QStringLiteral("TPEM_NDOC"));
    // Tipos has already replaced nulls in this column and the next, so the empty-field error is
    // left for a value that is set but empty.
    tipo("CONVENIO_TIPO", "TIPOCONVENIO", QStringLiteral("TIPO CONVÊNIO"));
    tipo("CONTRATO_TIPO", "TIPOCONTRATO", QStringLiteral("TIPO CONTRATO"));
    tipo("FORN_TIPO", "TIPOCREDOR", QStringLiteral("FORN_TIPO"));
    // The creditor number is stored as Bruto returns it, while `texto` stores the result of S.
    TextoLido(m, d, l, "FORN_IDENT", QStringLiteral("NUMEROCREDOR"), Nome);
    texto("REGIMEDESPESA", "REGIMEDESPESA", "REGIMEDESPESA");
    // At most one of the two expense columns is set, and Conta and Elemento choose their branch by
    // which one is there. LICIT "1" goes to DESPESACOMLICITACAO, "5" to DESPESASEMLICITACAO.
    if (ComLicitacao(d)) {
        l.insert(QStringLiteral("DESPESACOMLICITACAO"), Bruto(d, "LICIT"));
        if (!S(d, "NUMLIC").isEmpty()) {
            l.insert(QStringLiteral("NUMEROLICITACAO"), Bruto(d, "NUMLIC"));
        } else {
            l.insert(QStringLiteral("NUMEROLICITACAO"), QStringLiteral("0/0000"));
            m.erro(Nome + QStringLiteral("CAMPO \"NUMLIC") + vazio);
        }
    } else if (!S(d, "LICIT").isEmpty()) {
        // A blank LICIT sets neither column and logs nothing at this point.
        l.insert(QStringLiteral("DESPESASEMLICITACAO"), Bruto(d, "LICIT"));
    }
    DataLida(m, d, l, QStringLiteral("DATAEMISSAO"), Nome);
}

void Elemento(const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l)
{
    // Each call adds one new child to the list, so it must run once per stored row.
    auto e = cc->Get_EmissaoEmpenho()->Add();
    EscreveUnidades(e->Get_EntidadeOrcamentaria(), l);
    e->Set_Funcao(S(l, "FUNCAO"));
    e->Set_SubFuncao(S(l, "SUBFUNCAO"));
    e->Set_Programa(S(l, "PROGRAMA"));
    e->Set_Acao(S(l, "ACAO"));
    e->Set_ClassificacaoDespesa(S(l, "CLASSIFICACAO"));
    e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
    // The child is optional: a row without a code leaves it out instead of writing it empty.
    if (!S(l, "CODIGOAPLICACAO").isEmpty())
        e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
    EscreveNumeroAno(e->Get_NumeroEmpenho(), l, "NUMEROEMPENHO", "ANOEMPENHO");
    e->Set_TipoEmpenho(S(l, "TIPOEMPENHO"));
    // Stored with two digits but written as a plain number: "02" goes out as "2", and the default
    // "99" stays "99".
    e->Set_TipoContratacao(QString::number(Inteiro(l, QStringLiteral("TIPOCONTRATO"))));
    const int convenio = Inteiro(l, QStringLiteral("TIPOCONVENIO"));
    // Zero is the exception to the plain number: "03" is written as "3", but "00" stays "00".
    e->Set_TipoConvenio(convenio != 0 ? QString::number(convenio) : QStringLiteral("00"));
    EscreveCredor(e->Get_Credor(), l);
    e->Set_RegimeDespesa(S(l, "REGIMEDESPESA"));
    // Tests for null, not for blank: a key that was never set counts as null, so the element is
    // written just for the branch Chaves chose.
    if (!l.value(QStringLiteral("DESPESASEMLICITACAO")).isNull())
        e->Set_DespesaSemLicitacao(Bruto(l, "DESPESASEMLICITACAO"));
    if (!l.value(QStringLiteral("DESPESACOMLICITACAO")).isNull()) {
        auto c = e->Get_DespesaComLicitacao();
        c->Set_CodigoComLicitacao(Bruto(l, "DESPESACOMLICITACAO"));
        c->Set_NumeroLicitacao(Bruto(l, "NUMEROLICITACAO"));
    }
    e->Set_DataEmissao(S(l, "DATAEMISSAO"));
    e->Set_ContaContabil(S(l, "CONTACONTABIL"));
    EscreveMovimento(e->Get_MovimentoContabil(), l);
}

// Gathers the queries, checks, key rules and writer of the tag in one value. The fields depend on
// each other by name: selections give aliases, `chaves` turns them into stored names, and the key
// lists use one set or the other.
DefinicaoTag tag09()
{
    DefinicaoTag t;
    t.numero = 9;
    t.tabela = QStringLiteral("ADP_CCR_EMISSAOEMPENHO");
    t.descricao = QStringLiteral("(9)EmissãoEmpenho");
    t.cabecalho = QStringLiteral("ERRO TAG: (9)EMISSAOEMPENHO");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    t.cancela = DefinicaoTag::Cancela::Inicio;

    // VINCODIGO_DET must keep the alias VINCODIGO, the name under which the application code rules
    // read the detail.
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, "
                                "CONDIA_TCE.FONGRUPO, ")
        + Unidades + Classificacao
        + QStringLiteral(
            "CONDIA_TCE.DATA_XML, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.LICIT, CONDIA_TCE.NUMLIC, "
            "CONDIA_TCE.REGIMEDESPESA, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.TPEM_NDOC, "
            "CONDIA_TCE.BALCO");
    // One set of joins serves the first selection and the later ones, since all of them take in
    // Unidades and need the tables it names.
    t.juncoes1 = t.juncoes = JuncoesUnidades();
    // The unit tests repeat the COALESCE of Unidades, so a unit counts as missing when both the
    // journal and the table lack it. The last condition is the SQL form of ComLicitacao: a null
    // NUMLIC is caught with LICIT '1' and accepted with '5'.
    t.nulos1 = QStringLiteral(
        "((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.CDFUNCAO IS NULL) "
        "or (CONDIA_TCE.CDSUBFUNCAO IS NULL) or (CONDIA_TCE.CDPROGRAMA IS NULL) or (CONDIA_TCE.CDPROJATIV IS "
        "NULL) "
        "or (CONDIA_TCE.CDCATEC IS NULL) or (TABEMPRESA.CODTRESKA IS NULL) "
        "or (COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) IS NULL) or "
        "(COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) IS NULL) "
        "or (CONDIA_TCE.DATA_XML IS NULL) or (CONDIA_TCE.NDOC IS NULL) or (CONDIA_TCE.ANO_DOC IS NULL) "
        "or (CONDIA_TCE.REGIMEDESPESA IS NULL) or (CONDIA_TCE.FORN_TIPO IS NULL) or (CONDIA_TCE.FORN_IDENT "
        "IS NULL) "
        "or (CONDIA_TCE.TPEM_NDOC IS NULL) or (CONDIA_TCE.LICIT IS NULL) or (CONDIA_TCE.FONGRUPO IS NULL) "
        "or (CONDIA_TCE.VINGRUPO IS NULL) or (CONDIA_TCE.VINCODIGO_DET IS NULL) "
        "or ((CONDIA_TCE.LICIT IS NOT NULL) AND (CONDIA_TCE.LICIT NOT IN ('5','6','9')) AND "
        "(CONDIA_TCE.NUMLIC IS NULL))) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    const auto v = [](const char *rotulo, const char *coluna, const char *alias) {
        return V { QString::fromUtf8(rotulo), QLatin1String(coluna), QLatin1String(alias) };
    };
    // Each entry holds a label, the table column and its alias in selecao1, which can differ, as
    // with CDFUNCAO and FUNCAO.
    t.vazios1 = { v("Fonte de Recurso", "FONGRUPO", "FONGRUPO"),
        v("Grupo do Código de Aplicação", "VINGRUPO", "VINGRUPO"),
        v("Desdobro do Código de Aplicação", "VINCODIGO", "VINCODIGO"), v("Orgão", "UG", "ORGAO"),
        v("Unidade Orçamentária", "UO", "UO"), v("Unidade Executora", "UE", "UE"),
        v("Função", "CDFUNCAO", "FUNCAO"), v("SubFunção", "CDSUBFUNCAO", "SUBFUNCAO"),
        v("Programa", "CDPROGRAMA", "PROGRAMA"), v("Programa", "CDPROJATIV", "PROJATIV"),
        v("Categoria Econômica", "CDCATEC", "CATEC"), v("Data de Emissão", "DATA_XML", "DATA_XML"),
        v("Número do Empenho", "NDOC", "NDOC"), v("Ano do Empenho", "ANO_DOC", "ANO_DOC"),
        v("Código da Licitação", "LICIT", "LICIT") };
    V numlic = v("Número da Licitação", "NUMLIC", "NUMLIC");
    // Ties this entry to ComLicitacao, as an exempt commitment may have no procurement number.
    numlic.quando = &ComLicitacao;
    t.vazios1 << numlic << v("Tipo do Fornecedor", "FORN_TIPO", "FORN_TIPO")
              << v("Número do Fornecedor", "FORN_IDENT", "FORN_IDENT")
              << v("Regime da Despesa", "REGIMEDESPESA", "REGIMEDESPESA")
              << v("Código do Tipo do Empenho", "TPEM_NDOC", "TPEM_NDOC")
              << v("Código do Plano de Contas", "BALCO", "BALCO") << v("Unidade Gestora", "UG", "UG");

    t.selecao2 = Empenho + Cfpro + Unidades + Classificacao
        + QStringLiteral("CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, "
                         "CONDIA_TCE.DATA_XML, ")
        + Tipos + QStringLiteral("CONDIA_TCE.BALCO");
    // Selecao2 has 25 columns, from UG to BALCO at 25. A column added to any shared fragment
    // shifts the positions and needs this list, agrupa3 and the sort orders checked again.
    t.agrupa2 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25 ");
    t.ordem2 = QStringLiteral("ORDER BY 2 ");
    // Describes a row of selecao2, so it reads the journal aliases such as NDOC and CATEC, not the
    // stored names that Descricao uses.
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ")
            + S(l, "BALCO") + QStringLiteral("; EMPENHO: ") + S(l, "NDOC") + QStringLiteral("; ANO: ")
            + S(l, "ANO_DOC") + QStringLiteral("; TIPO EMP.: ") + S(l, "TPEM_NDOC")
            + QStringLiteral("; LICIT: ") + S(l, "LICIT") + QStringLiteral("; NUMLIC: ") + S(l, "NUMLIC")
            + QStringLiteral("; REGIME: ") + S(l, "REGIMEDESPESA") + QStringLiteral("; TIPO FORNEC: ")
            + S(l, "FORN_TIPO") + QStringLiteral("; FORNECEDOR: ") + S(l, "FORN_IDENT")
            + QStringLiteral("; ORGÃO: ") + S(l, "ORGAO") + QStringLiteral("; UO: ") + S(l, "UO")
            + QStringLiteral("; UE: ") + S(l, "UE") + QStringLiteral("; FUNÇÃO: ") + S(l, "FUNCAO")
            + QStringLiteral("; SUBFUNÇÃO: ") + S(l, "SUBFUNCAO") + QStringLiteral("; PROGRAMA: ")
            + S(l, "PROGRAMA") + QStringLiteral("; PROJATIV: ") + S(l, "PROJATIV")
            + QStringLiteral("; CATEC: ") + S(l, "CATEC") + QStringLiteral("; TIPO CONVÊNIO: ")
            + S(l, "CONVENIO_TIPO") + QStringLiteral("; TIPO CONTRATO: ") + S(l, "CONTRATO_TIPO")
            + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO") + QStringLiteral("; VINCULO: ")
            + S(l, "VINGRUPO") + QLatin1Char('.') + S(l, "VINCODIGO") + QStringLiteral("; DATA: ")
            + S(l, "DATA_XML") + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };

    // Differs from selecao2 by one column, both types joined into one text, which is "00.99" when
    // both are null. The opening key uses it. It sits at 23 and moves BALCO to 26, hence the
    // longer grouping.
    t.selecao3 = Empenho + Cfpro + Unidades + Classificacao
        + QStringLiteral(
            "CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, "
            "CONDIA_TCE.DATA_XML, "
            "COALESCE(CONDIA_TCE.CONVENIO_TIPO, '00')||'.'||COALESCE(CONDIA_TCE.CONTRATO_TIPO, '99') "
            "AS CONTRATO_CONVENIO_TIPO, ")
        + Tipos + QStringLiteral("CONDIA_TCE.BALCO");
    t.agrupa3
        = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26 ");
    // Position 2 is NDOC for the opening; position 5 for the movement is LICIT.
    t.ordemAbertura = QStringLiteral("ORDER BY 2 ");
    t.ordemMovimento = QStringLiteral("ORDER BY 5 ");
    // Without procurement the opening is sought without the procurement number.
    t.chaveAberturaDe = [](const Linha &d) {
        // These are aliases of selecao3, and CFPRO stands for eight columns at once. The list
        // comes to 16 names with procurement and 15 without.
        QStringList k { QStringLiteral("UG"), QStringLiteral("ORGAO"), QStringLiteral("UO"),
            QStringLiteral("UE"), QStringLiteral("CFPRO"), QStringLiteral("FORN_TIPO"),
            QStringLiteral("FORN_IDENT"), QStringLiteral("NDOC"), QStringLiteral("ANO_DOC"),
            QStringLiteral("TPEM_NDOC"), QStringLiteral("CONTRATO_CONVENIO_TIPO"),
            QStringLiteral("REGIMEDESPESA"), QStringLiteral("LICIT") };
        if (ComLicitacao(d))
            k << QStringLiteral("NUMLIC");
        return k << QStringLiteral("DATA_XML") << QStringLiteral("BALCO");
    };
    // The continuity key is worked out row by row, because its parts depend on which procurement
    // column is filled.
    t.chaveContinuidadeDe = &Conta;
    t.chaves = &Chaves;
    // The difference text leaves out the tag name, which prefixoDiferenca carries; the other kinds
    // have it built in.
    t.identifica = [](const Linha &l, M tipo) {
        return tipo == M::Diferenca
            ? QStringLiteral("PARA O EMPENHO >= ") + Descricao(l)
            : QStringLiteral("EMISSAOEMPENHO(9): EMPENHO >= ") + Descricao(l) + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("EMISSAOEMPENHO(9): ");
    t.erroGravacao = QStringLiteral(
        "EMISSAOEMPENHO(9): ERRO AO GRAVAR A TABELA DE EMISSÃO DE EMPENHO (ADP_CCR_EMISSAOEMPENHO)!");
    // A failed journal check puts the tag in error; a good one leaves ErroTag as it was, so
    // earlier errors are kept.
    t.aposEtapa4 = [](MotorTag &m) {
        if (!ConfereDespesasDiario(m.dm(), m.contexto()))
            m.contexto().ErroTag = true;
    };
    t.elemento = &Elemento;
    return t;
}

} // namespace

const DefinicaoTag &Tag09EmissaoEmpenho()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const DefinicaoTag t = tag09();
    return t;
}
