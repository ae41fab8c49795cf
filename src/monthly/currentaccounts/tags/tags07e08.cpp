// Budget allocation tags: 7, one current account per budget entity, function, sub-function, programme,
// action, expense classification, fund source and application code of an account; 8, its changes,
// keyed also by the act (date, number, kind).
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

#include "shell/generalfunctions.h"

namespace {

using M = DefinicaoTag::Mensagem;

// Without reported application codes these accounts are summed under code "000"/"000".
const QString Fixas = QStringLiteral("'522110100', '622110000', '622120100', '622129900'");

// Yields seven columns, ORGAO to PROJATIV, and ends in a comma, so another column must follow it
// in each select. The GROUP BY ordinals below count on these seven: adding or removing one shifts
// them all. A UO or UE held by the CONDIA_TCE row wins over the code of the joined table, which is
// used when the row's own is null.
const QString Unidades = QStringLiteral(
    "TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
    "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, "
    "CONDIA_TCE.CDPROGRAMA AS PROGRAMA, CONDIA_TCE.CDPROJATIV AS PROJATIV, ");
// Two columns and no trailing comma, so a caller that puts a column after it adds the comma
// itself. A null group or detail becomes '000', which lets rows without a code group together with
// rows that carry '000'.
const QString Vinculo = QStringLiteral(
    "COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS VINCODIGO");
const QString CatecInteiro = QStringLiteral("CONDIA_TCE.CDCATEC");
const QString Catec9 = QStringLiteral("SUBSTRING(CONDIA_TCE.CDCATEC FROM 1 FOR 9)");

// The children tags 7 and 8 share: units, functional and economic classification, source and code.
template <class E> void EscreveDotacao(const xmlbind::Ref<E> &e, const Linha &l)
{
    // The unit codes are written as integers, while the functional codes go out as text, so
    // leading zeros in the latter survive.
    auto ent = e->Get_EntidadeOrcamentaria();
    ent->Set_Orgao(Inteiro(l, QStringLiteral("ORGAO")));
    ent->Set_UO(Inteiro(l, QStringLiteral("UO")));
    ent->Set_UE(Inteiro(l, QStringLiteral("UE")));
    e->Set_Funcao(S(l, "FUNCAO"));
    e->Set_SubFuncao(S(l, "SUBFUNCAO"));
    e->Set_Programa(S(l, "PROGRAMA"));
    e->Set_Acao(S(l, "ACAO"));
    e->Set_ClassificacaoEconomicaDespesa(S(l, "CLASSIFICACAO"));
    e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
    const QString codigo = S(l, "CODIGOAPLICACAO");
    // The application code is optional in the output: an empty value or "000000" leaves the
    // element unset. Tag 8 relies on this, as its key step does not store the codes "000000" and
    // "999999" at all.
    if (!codigo.isEmpty() && codigo != QLatin1String("000000"))
        e->Set_CodigoAplicacao(TrataCodigoAplicacao(codigo));
}

// The empty-key test of stage 1, with the tag's own columns.
QString Nulos(const QString &extra)
{
    // The extra text lands inside the outer parenthesis, so it must begin with " OR "; an empty
    // string is fine. The outer parenthesis keeps the chain of ORs one condition when it is
    // combined with others. The test reads TABEMPRESA, TABORGAO and TABUNIDADE, so it needs the
    // joins of JuncoesUnidades.
    return QStringLiteral("((CONDIA_TCE.BALCO IS NULL) OR (CONDIA_TCE.UG IS NULL) OR (CONDIA_TCE.CDFUNCAO IS NULL) "
                          "OR (CONDIA_TCE.CDSUBFUNCAO IS NULL) OR (CONDIA_TCE.CDPROGRAMA IS NULL) "
                          "OR (CONDIA_TCE.CDPROJATIV IS NULL) OR (CONDIA_TCE.CDCATEC IS NULL) "
                          "OR (TABEMPRESA.CODTRESKA IS NULL) OR (COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) IS NULL) "
                          "OR (COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) IS NULL) OR (CONDIA_TCE.FONGRUPO IS NULL)")
        + extra + QStringLiteral(") ");
}

// The empty-field lines of stage 1; the tag's own columns follow the classification.
QList<DefinicaoTag::Vazio> Vazios(bool vinculo, const QList<DefinicaoTag::Vazio> &proprios)
{
    // In each entry the last value is a column alias of selecao1, such as ORGAO for the unit whose
    // source is UG. An alias renamed in selecao1 has to be renamed here too.
    QList<DefinicaoTag::Vazio> v { { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") } };
    if (vinculo)
        v += { { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO") },
            { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO") } };
    // These entries cover the columns that Unidades supplies, plus the classification. Both tags
    // use them unchanged, whatever the flags are.
    v += { { QStringLiteral("Orgão"), QStringLiteral("UG"), QStringLiteral("ORGAO") },
        { QStringLiteral("Unidade Orçamentária"), QStringLiteral("UO"), QStringLiteral("UO") },
        { QStringLiteral("Unidade Executora"), QStringLiteral("UE"), QStringLiteral("UE") },
        { QStringLiteral("Função"), QStringLiteral("CDFUNCAO"), QStringLiteral("FUNCAO") },
        { QStringLiteral("SubFunção"), QStringLiteral("CDSUBFUNCAO"), QStringLiteral("SUBFUNCAO") },
        { QStringLiteral("Programa"), QStringLiteral("CDPROGRAMA"), QStringLiteral("PROGRAMA") },
        { QStringLiteral("Programa"), QStringLiteral("CDPROJATIV"), QStringLiteral("PROJATIV") },
        { QStringLiteral("Categoria Econômica"), QStringLiteral("CDCATEC"), QStringLiteral("CATEC") } };
    v += proprios;
    v += { { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };
    return v;
}

// Builds the definition for one pair of flags. With vinculo the application code is part of stage
// 2 and is taken as it stands in stage 3; without it, stage 3 splits the accounts into two
// variants. With conversao the classification keeps its full length in stage 3. The lambdas
// capture by value because the definition outlives this call.
DefinicaoTag tag07(bool vinculo, bool conversao)
{
    const QString nome = QStringLiteral("(7)DOTAÇÃOORÇAMENTÁRIA");
    DefinicaoTag t;
    t.numero = 7;
    t.tabela = QStringLiteral("ADP_CCR_DOTACAOORC");
    t.descricao = QStringLiteral("(7)DotaçãoOrçamentária");
    t.cabecalho = QStringLiteral("ERRO TAG: (7)DOTACAOORCAMENTÁRIA");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    t.juncoes1 = t.juncoes = JuncoesUnidades();
    // Here the application code is read without COALESCE, so a null stays visible to the
    // empty-field lines. The later selects turn it into '000'.
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.FONGRUPO, ")
        + Unidades + QStringLiteral("CONDIA_TCE.CDCATEC AS CATEC, CONDIA_TCE.BALCO");
    t.nulos1 = Nulos(QString());
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = Vazios(vinculo, {});
    // The length of the classification follows vinculo in this stage, but conversao in stage 3.
    // The two code columns are present only with vinculo, which is why the GROUP BY below has two
    // forms.
    t.selecao2 = QStringLiteral("{CAMPO} AS UG, ") + Unidades + (vinculo ? CatecInteiro : Catec9)
        + QStringLiteral(" AS CATEC, CONDIA_TCE.FONGRUPO, ") + (vinculo ? Vinculo + QStringLiteral(", ") : QString())
        + QStringLiteral("CONDIA_TCE.BALCO");
    // Ordinals cover every column of selecao2: UG, the seven of Unidades, CATEC, FONGRUPO and
    // BALCO make 11, and the two of Vinculo bring it to 13. Change the select and these lists
    // together.
    t.agrupa2 = vinculo ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13 ")
                        : QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11 ");
    // Reads the row by the aliases of selecao2, plus SALDO. Without vinculo the columns VINGRUPO
    // and VINCODIGO are not selected, so the text leaves them out.
    t.linha2 = [vinculo](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; ORGAO: ") + S(l, "ORGAO") + QStringLiteral("; UO: ") + S(l, "UO") + QStringLiteral("; UE: ")
            + S(l, "UE") + QStringLiteral("; FUNÇÃO: ") + S(l, "FUNCAO") + QStringLiteral("; SUBFUNÇÃO: ") + S(l, "SUBFUNCAO")
            + QStringLiteral("; PROGRAMA: ") + S(l, "PROGRAMA") + QStringLiteral("; PROJATIV: ") + S(l, "PROJATIV")
            + QStringLiteral("; CATEC: ") + S(l, "CATEC") + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO")
            + (vinculo ? QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO") + QLatin1Char('.') + S(l, "VINCODIGO") : QString())
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // Without vinculo the select holds the mark {VINCULO}, to be filled from variantes3. Its
    // replacement must yield the same two aliases as Vinculo, in the same order, since the
    // grouping and the opening key name them.
    t.selecao3 = QStringLiteral("{CAMPO} AS UG, ") + Unidades + (conversao ? CatecInteiro : Catec9)
        + QStringLiteral(" AS CATEC, CONDIA_TCE.FONGRUPO, ") + (vinculo ? Vinculo : QStringLiteral("{VINCULO}"))
        + QStringLiteral(", CONDIA_TCE.BALCO");
    // One IN and one NOT IN over the same list, so an account falls under one variant and is not
    // summed twice. For the fixed accounts the code is a constant: two rows of 522110100 that
    // differ only in codes 110/001 and 210/002 become one row with 000/000. Both variants cast
    // VINCODIGO to the same VARCHAR(10), so the column has one type in either.
    if (!vinculo)
        t.variantes3 = { { QStringLiteral("'000' AS VINGRUPO, CAST('000' AS VARCHAR(10)) AS VINCODIGO"),
                             QStringLiteral(" AND CONDIA_TCE.BALCO IN (") + Fixas + QStringLiteral(") ") },
            { QStringLiteral("COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, "
                             "CAST(COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS VARCHAR(10)) AS VINCODIGO"),
                QStringLiteral(" AND CONDIA_TCE.BALCO NOT IN (") + Fixas + QStringLiteral(") ") } };
    // Thirteen in both cases: 1 for UG, 7 for the units and functions, CATEC, FONGRUPO, 2 for the
    // code, and BALCO. The variants also supply two code columns, so the list needs no second
    // form.
    t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13 ");
    // Names the columns of selecao3, one for each grouped column, so that a key stands for one
    // summed row.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("ORGAO"), QStringLiteral("UO"), QStringLiteral("UE"),
        QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"),
        QStringLiteral("CATEC"), QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
        QStringLiteral("BALCO") };
    // Uses the names of the stored row, not those of the query: PROJATIV has become ACAO, CATEC is
    // CLASSIFICACAO and FONGRUPO is FONTERECURSOS. The key step below does that renaming, so both
    // have to agree.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("ORGAO"),
        QStringLiteral("UO"), QStringLiteral("UE"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
        QStringLiteral("PROGRAMA"), QStringLiteral("ACAO"), QStringLiteral("CLASSIFICACAO"), QStringLiteral("FONTERECURSOS"),
        QStringLiteral("CODIGOAPLICACAO") };
    // Turns a query row d into the stored row l. An empty field is reported through m.erro and its
    // key is left out of l, but the step carries on, so one row can report several empty fields at
    // once.
    t.chaves = [vinculo, conversao, nome](MotorTag &m, const Linha &d, Linha &l) {
        UnidadesLidas(m, d, l, nome + QStringLiteral(" - ERRO: "), nome + QStringLiteral(" - ERRO: "));
        // Copies one text column under its stored name. The label is passed apart from the column
        // name because the message spells it with accents, as in "FUNÇÃO" for FUNCAO.
        const auto texto = [&](const char *de, const char *para, const QString &campo) {
            if (!S(d, de).isEmpty())
                l.insert(QLatin1String(para), S(d, de));
            else
                m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"") + campo + QStringLiteral("\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        };
        texto("FUNCAO", "FUNCAO", QStringLiteral("FUNÇÃO"));
        texto("SUBFUNCAO", "SUBFUNCAO", QStringLiteral("SUBFUNÇÃO"));
        texto("PROGRAMA", "PROGRAMA", QStringLiteral("PROGRAMA"));
        texto("PROJATIV", "ACAO", QStringLiteral("PROJATIV"));
        const QString catec = S(d, "CATEC");
        if (!catec.isEmpty())
            l.insert(QStringLiteral("CLASSIFICACAO"),
                conversao ? QString(catec).remove(QLatin1Char('.')) : catec.left(9).remove(QLatin1Char('.')) + QStringLiteral("00"));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"CATEC\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        if (!S(d, "FONGRUPO").isEmpty())
            l.insert(QStringLiteral("FONTERECURSOS"), PreencheZeros(2, Bruto(d, "FONGRUPO")));
        else
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"FONGRUPO\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        CodigoAplicacaoLido(m, d, l, nome + QStringLiteral(" - ERRO: "));
        // Marks a row whose code was replaced by the constant in stage 3. The list Fixas serves
        // both the SQL and this text search, so an account added there changes the sums and the
        // messages alike. Only the presence of _FIXA matters to the message code, not its value.
        if (!vinculo && Fixas.contains(S(d, "BALCO")))
            l.insert(QStringLiteral("_FIXA"), true);
    };
    // Names the row in messages. For a marked row the classification and the application code are
    // left out; the rest of the text is the same.
    t.identifica = [](const Linha &l, M tipo) {
        const bool fixa = l.contains(QStringLiteral("_FIXA"));
        const QString r = QStringLiteral("DOTAÇÃO >= ORGÃO: ") + S(l, "ORGAO") + QStringLiteral(", UO: ") + S(l, "UO")
            + QStringLiteral(", UE: ") + S(l, "UE") + QStringLiteral(", FUNÇÃO: ") + S(l, "FUNCAO")
            + QStringLiteral(", SUBFUNÇÃO: ") + S(l, "SUBFUNCAO") + QStringLiteral(", PROGRAMA: ") + S(l, "PROGRAMA")
            + QStringLiteral(", AÇÃO: ") + S(l, "ACAO")
            + (fixa ? QString() : QStringLiteral(", CLASSIFICAÇÃO: ") + S(l, "CLASSIFICACAO"))
            + QStringLiteral(", FONTE DE RECURSO: ") + S(l, "FONTERECURSOS") + QStringLiteral(", ")
            + (fixa ? QString() : QStringLiteral("CODIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", "))
            + QStringLiteral("CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
            + S(l, "ENTIDADE_PLAV");
        // The difference text starts with "PARA A" and carries neither the tag name nor a trailing
        // blank; the tag name is kept apart in prefixoDiferenca. The other kinds bring the tag
        // name along and end in a blank, so that more text can follow.
        return tipo == M::Diferenca ? QStringLiteral("PARA A ") + r : QStringLiteral("DOTACAOORCAMENTARIA(7): ") + r + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("DOTACAOORCAMENTARIA(7): ");
    t.erroGravacao = QStringLiteral(
        "DOTACAOORCAMENTARIA(7): ERRO AO GRAVAR A TABELA DE DOTAÇÃO ORÇAMENTÁRIA (ADP_CCR_DOTACAOORC)!");
    // Adds one new child to the output list per call and fills it from the stored row. It
    // therefore reads the names set by the key step, such as ACAO, and not the query's aliases.
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_DotacaoOrcamentaria()->Add();
        EscreveDotacao(e, l);
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

// Without reported application codes these accounts of tag 8 carry code "000000".
const QString FixasAlteracao = QStringLiteral(
    "'522120100', '522120201', '522120202', '522120203', '522120301', '522120302', '522120303', '522130100', "
    "'522130200', '522130300', '522130400', '522130500', '522130600', '522130700', '522130900', '522190101', "
    "'522190109', '522190201', '522190209', '522190400', '522139900'");
// Joins group and detail into one text, so '110' and '001' give '110001', and two nulls give
// '000000'. The key step of tag 8 splits it again after the third character, which requires a
// group of three characters.
const QString CodigoJunto = QStringLiteral(
    "COALESCE(CONDIA_TCE.VINGRUPO, '000')||COALESCE(CONDIA_TCE.VINCODIGO_DET, '000')");

// Built like tag 7, with the three columns of the act added to selects, keys and messages. The
// other difference is in stage 3, where the application code is one joined column instead of two.
DefinicaoTag tag08(bool vinculo, bool conversao)
{
    const QString nome = QStringLiteral("(8)ALTERAÇÃODOTAÇÃOORÇAMENTÁRIA");
    DefinicaoTag t;
    t.numero = 8;
    t.tabela = QStringLiteral("ADP_CCR_ALTERACAODOTACAO");
    t.descricao = QStringLiteral("(8)AlteraçãoDotaçãoOrçamentária");
    t.cabecalho = QStringLiteral("ERRO TAG: (8)ALTERACAODOTACAOORCAMENTARIA");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    t.juncoes1 = t.juncoes = JuncoesUnidades();
    // Three columns without a trailing comma, shared by all three selects. Each use has to supply
    // the separators around it.
    const QString ato = QStringLiteral("CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMEROATO, CONDIA_TCE.TIPOATO");
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.FONGRUPO, ")
        + Unidades + QStringLiteral("CONDIA_TCE.CDCATEC AS CATEC, ") + ato + QStringLiteral(", CONDIA_TCE.BALCO");
    t.nulos1 = Nulos(QStringLiteral(" OR (CONDIA_TCE.DATA_XML IS NULL) OR (CONDIA_TCE.NUMEROATO IS NULL) "
                                    "OR (CONDIA_TCE.TIPOATO IS NULL)"));
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = Vazios(vinculo,
        { { QStringLiteral("Data da Alteração"), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
            { QStringLiteral("Numero do Ato"), QStringLiteral("NUMEROATO"), QStringLiteral("NUMEROATO") },
            { QStringLiteral("Tipo do Ato"), QStringLiteral("TIPOATO"), QStringLiteral("TIPOATO") } });
    // Stage 2 cuts the classification to nine characters here whatever the flags say; in tag 7
    // that depends on vinculo. BALCO comes second instead of last, which does not affect the
    // grouping because all columns are grouped.
    t.selecao2 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.BALCO, ") + Unidades + Catec9
        + QStringLiteral(" AS CATEC, CONDIA_TCE.FONGRUPO, ") + (vinculo ? Vinculo + QStringLiteral(", ") : QString()) + ato;
    // UG, BALCO, the seven of Unidades, CATEC, FONGRUPO and the three of the act make 14; the two
    // code columns of Vinculo make 16.
    t.agrupa2 = vinculo ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 ")
                        : QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14 ");
    t.linha2 = [vinculo](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO")
            + QStringLiteral("; ORGAO: ") + S(l, "ORGAO") + QStringLiteral("; UO: ") + S(l, "UO") + QStringLiteral("; UE: ")
            + S(l, "UE") + QStringLiteral("; FUNÇÃO: ") + S(l, "FUNCAO") + QStringLiteral("; SUBFUNÇÃO: ") + S(l, "SUBFUNCAO")
            + QStringLiteral("; PROGRAMA: ") + S(l, "PROGRAMA") + QStringLiteral("; PROJATIV: ") + S(l, "PROJATIV")
            + QStringLiteral("; CATEC: ") + S(l, "CATEC") + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO")
            + (vinculo ? QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO") + QLatin1Char('.') + S(l, "VINCODIGO") : QString())
            + QStringLiteral("; NUMERO ATO: ") + S(l, "NUMEROATO") + QStringLiteral("; DATA: ") + S(l, "DATA_XML")
            + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };
    // Both forms of the code give a single column named CODIGOAPLICACAO, so the total is 15: UG,
    // 7, CATEC, FONGRUPO, the code, 3 for the act, and BALCO.
    t.selecao3 = QStringLiteral("{CAMPO} AS UG, ") + Unidades + (conversao ? CatecInteiro : Catec9)
        + QStringLiteral(" AS CATEC, CONDIA_TCE.FONGRUPO, ")
        + (vinculo ? CodigoJunto + QStringLiteral(" AS CODIGOAPLICACAO") : QStringLiteral("{VINCULO}")) + QStringLiteral(", ")
        + ato + QStringLiteral(", CONDIA_TCE.BALCO");
    // The same split as in tag 7, with this tag's own list. The constant '000000' merges rows of a
    // listed account that differ only in their code, and the key step later recognises that value
    // and does not store it. Both variants cast to VARCHAR(13) to keep one column type.
    if (!vinculo)
        t.variantes3 = { { QStringLiteral("CAST('000000' AS VARCHAR(13)) AS CODIGOAPLICACAO"),
                             QStringLiteral(" AND CONDIA_TCE.BALCO IN (") + FixasAlteracao + QStringLiteral(") ") },
            { QStringLiteral("CAST(") + CodigoJunto + QStringLiteral(" AS VARCHAR(13)) AS CODIGOAPLICACAO"),
                QStringLiteral(" AND CONDIA_TCE.BALCO NOT IN (") + FixasAlteracao + QStringLiteral(") ") } };
    t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 ");
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("ORGAO"), QStringLiteral("UO"), QStringLiteral("UE"),
        QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"),
        QStringLiteral("CATEC"), QStringLiteral("FONGRUPO"), QStringLiteral("CODIGOAPLICACAO"), QStringLiteral("DATA_XML"),
        QStringLiteral("NUMEROATO"), QStringLiteral("TIPOATO"), QStringLiteral("BALCO") };
    // Stored names again: the query's DATA_XML is kept as DATAPUBLICACAOATO. Number and kind of
    // the act are part of the key, so two acts of one day on the same allocation remain separate
    // rows.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ORGAO"), QStringLiteral("UO"), QStringLiteral("UE"),
        QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("ACAO"),
        QStringLiteral("CLASSIFICACAO"), QStringLiteral("FONTERECURSOS"), QStringLiteral("CODIGOAPLICACAO"),
        QStringLiteral("DATAPUBLICACAOATO"), QStringLiteral("NUMEROATO"), QStringLiteral("TIPOATO") };
    // Reads the units itself instead of calling UnidadesLidas, with messages of its own that point
    // to the initial classifications. As in tag 7, an error does not stop the row.
    t.chaves = [vinculo, conversao, nome](MotorTag &m, const Linha &d, Linha &l) {
        const QString cti = nome + QStringLiteral(" - ERRO: CAMPO \"COD. TRESKA\" DA ");
        const QString nci = QStringLiteral(" NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!");
        const auto vazio = [&](const char *campo) {
            m.erro(nome + QStringLiteral(" - ERRO: CAMPO \"") + QLatin1String(campo)
                + QStringLiteral("\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        };
        // Stores a unit under its own column name as an integer, or reports the given message when
        // the field is empty. Text that is not a number becomes 0, as toInt returns.
        const auto inteiro = [&](const char *col, const QString &mensagem) {
            if (!S(d, col).isEmpty())
                l.insert(QLatin1String(col), S(d, col).toInt());
            else
                m.erro(mensagem);
        };
        inteiro("ORGAO", cti + QStringLiteral("ENTIDADE ") + S(d, "UG") + nci);
        inteiro("UO", cti + QStringLiteral("UNIDADE ORÇAMENTÁRIA") + nci);
        inteiro("UE", cti + QStringLiteral("UNIDADE EXECUTORA") + nci);
        // Each pair is a source column and its stored name; only PROJATIV changes, to ACAO. The
        // message names the source column, since that is the field left empty.
        for (const auto &[de, para] : { std::pair { "FUNCAO", "FUNCAO" }, std::pair { "SUBFUNCAO", "SUBFUNCAO" },
                 std::pair { "PROGRAMA", "PROGRAMA" }, std::pair { "PROJATIV", "ACAO" } }) {
            if (!S(d, de).isEmpty())
                l.insert(QLatin1String(para), S(d, de));
            else
                vazio(de);
        }
        const QString catec = S(d, "CATEC");
        // The same rule as in tag 7: the full code without dots with conversao, otherwise the
        // first nine characters without dots plus "00".
        if (!catec.isEmpty())
            l.insert(QStringLiteral("CLASSIFICACAO"),
                conversao ? QString(catec).remove(QLatin1Char('.')) : catec.left(9).remove(QLatin1Char('.')) + QStringLiteral("00"));
        else
            vazio("CATEC");
        if (!S(d, "FONGRUPO").isEmpty())
            l.insert(QStringLiteral("FONTERECURSOS"), PreencheZeros(2, Bruto(d, "FONGRUPO")));
        else
            vazio("FONGRUPO");
        const QString codigo = S(d, "CODIGOAPLICACAO");
        // For "999999" and "000000" the code is neither checked nor stored, so the row goes on
        // without CODIGOAPLICACAO. That is how the fixed accounts, which arrive with "000000",
        // pass without a lookup.
        if (codigo != QLatin1String("999999") && codigo != QLatin1String("000000")) {
            const QString prefixo = nome + QStringLiteral(" - ERRO: ");
            // "110001" is checked as group "110" and then as group "110" with detail "001". The
            // second check runs even if the first one failed, so both can report. A failed check
            // raises ErroTag but does not keep the code from being stored.
            if (!m.dm().VERIFICA_CODIGO_APLICACAO(codigo.left(3), prefixo))
                m.contexto().ErroTag = true;
            if (!m.dm().VERIFICA_DESDOBRO_CODIGO_APLICACAO(codigo.left(3), codigo.mid(3, 3), prefixo))
                m.contexto().ErroTag = true;
            // A code of group "001" is replaced as a whole: "001005" is stored as "1100000", and
            // its detail is lost. The replacement comes after the checks, which therefore see the
            // code as it was read.
            l.insert(QStringLiteral("CODIGOAPLICACAO"),
                codigo.left(3) == QLatin1String("001") ? QStringLiteral("1100000") : Bruto(d, "CODIGOAPLICACAO"));
        }
        if (!S(d, "DATA_XML").isEmpty())
            l.insert(QStringLiteral("DATAPUBLICACAOATO"), S(d, "DATA_XML"));
        else
            vazio("DATA_XML");
        // Unlike the other fields, an empty act number or kind is both reported and filled with
        // zeros. The stored row thus always has a value for these two key columns.
        l.insert(QStringLiteral("NUMEROATO"), S(d, "NUMEROATO").isEmpty() ? QStringLiteral("0000000000") : S(d, "NUMEROATO"));
        if (S(d, "NUMEROATO").isEmpty())
            vazio("NUMEROATO");
        l.insert(QStringLiteral("TIPOATO"), S(d, "TIPOATO").isEmpty() ? QStringLiteral("0") : S(d, "TIPOATO"));
        if (S(d, "TIPOATO").isEmpty())
            vazio("TIPOATO");
        // The same mark as in tag 7, set from this tag's list. It affects the wording of the
        // messages below.
        if (!vinculo && FixasAlteracao.contains(S(d, "BALCO")))
            l.insert(QStringLiteral("_FIXA"), true);
    };
    // Up to the act's kind, as the inverted-nature and not-found messages name the row.
    const auto descricao = [](const Linha &l) {
        // A marked row loses only the application code here; the classification stays, unlike in
        // tag 7.
        const bool fixa = l.contains(QStringLiteral("_FIXA"));
        return QStringLiteral("ALTERACAODOTACAOORCAMENTARIA(8): DOTAÇÃO >= ORGÃO: ") + S(l, "ORGAO") + QStringLiteral(", UO: ")
            + S(l, "UO") + QStringLiteral(", UE: ") + S(l, "UE") + QStringLiteral(", FUNÇÃO: ") + S(l, "FUNCAO")
            + QStringLiteral(", SUBFUNÇÃO: ") + S(l, "SUBFUNCAO") + QStringLiteral(", PROGRAMA: ") + S(l, "PROGRAMA")
            + QStringLiteral(", AÇÃO: ") + S(l, "ACAO") + QStringLiteral(", CLASSIFICAÇÃO: ") + S(l, "CLASSIFICACAO")
            + QStringLiteral(", FONTE DE RECURSO: ") + S(l, "FONTERECURSOS") + QStringLiteral(", DATA PUBL.: ")
            + S(l, "DATAPUBLICACAOATO") + QStringLiteral(", NUMERO DO ATO: ") + S(l, "NUMEROATO")
            + QStringLiteral(", TIPO DO ATO: ") + S(l, "TIPOATO") + QStringLiteral(", ")
            + (fixa ? QString() : QStringLiteral("CODIGO APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", "))
            + QStringLiteral("CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
            + S(l, "ENTIDADE_PLAV");
    };
    // For a marked row the message leaves out the balance; for the others the figure passed in is
    // part of the sentence.
    t.mensagemInvertida = [descricao](const Linha &l, const QString &saldo) {
        if (l.contains(QStringLiteral("_FIXA")))
            return descricao(l) + QStringLiteral(" COM SALDO FINAL INVERTIDO EM RELAÇÃO A SUA NATUREZA!");
        return descricao(l) + QStringLiteral(" COM SALDO FINAL DE ") + saldo + QStringLiteral(" INVERTIDO EM RELAÇÃO A SUA NATUREZA!");
    };
    // The difference message is composed separately because its fields vary: a marked row shows
    // date, number and kind of the act, while the others show the application code and the date
    // only. The remaining kinds use the full description and a trailing blank.
    t.identifica = [descricao](const Linha &l, M tipo) {
        if (tipo != M::Diferenca)
            return descricao(l) + QLatin1Char(' ');
        const QString r = QStringLiteral("PARA A DOTAÇÃO >= ORGÃO: ") + S(l, "ORGAO") + QStringLiteral(", UO: ") + S(l, "UO")
            + QStringLiteral(", UE: ") + S(l, "UE") + QStringLiteral(", FUNÇÃO: ") + S(l, "FUNCAO")
            + QStringLiteral(", SUBFUNÇÃO: ") + S(l, "SUBFUNCAO") + QStringLiteral(", PROGRAMA: ") + S(l, "PROGRAMA")
            + QStringLiteral(", AÇÃO: ") + S(l, "ACAO") + QStringLiteral(", CLASSIFICAÇÃO: ") + S(l, "CLASSIFICACAO")
            + QStringLiteral(", FONTE DE RECURSO: ") + S(l, "FONTERECURSOS") + QStringLiteral(", ");
        const QString fim = QStringLiteral("CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
            + S(l, "ENTIDADE_PLAV");
        if (l.contains(QStringLiteral("_FIXA")))
            return r + QStringLiteral("DATA PUBL.: ") + S(l, "DATAPUBLICACAOATO") + QStringLiteral(", NUMERO DO ATO.: ")
                + S(l, "NUMEROATO") + QStringLiteral(", TIPO DO ATO.: ") + S(l, "TIPOATO") + QStringLiteral(", ") + fim;
        return r + QStringLiteral("CODIGO APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO") + QStringLiteral(", DATA PUBL.: ")
            + S(l, "DATAPUBLICACAOATO") + QStringLiteral(", ") + fim;
    };
    t.prefixoDiferenca = QStringLiteral("ALTERACAODOTACAOORCAMENTARIA(8): ");
    t.erroGravacao = QStringLiteral(
        "ALTERACAODOTACAOORCAMENTARIA(8): ERRO AO GRAVAR A TABELA DE ALTERAÇÃO DE DOTAÇÃO (ADP_CCR_ALTERACAODOTACAO)!");
    // Number and kind go into the nested act element, while the publication date is set on the
    // entry itself.
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        auto e = cc->Get_AlteracaoDotacaoOrcamentaria()->Add();
        EscreveDotacao(e, l);
        auto a = e->Get_Ato();
        a->Set_Numero(S(l, "NUMEROATO"));
        a->Set_Tipo(S(l, "TIPOATO"));
        e->Set_DataPublicacaoAto(S(l, "DATAPUBLICACAOATO"));
        e->Set_ContaContabil(S(l, "CONTACONTABIL"));
        EscreveMovimento(e->Get_MovimentoContabil(), l);
    };
    return t;
}

} // namespace

const DefinicaoTag &Tag07DotacaoOrcamentaria(const ContextoContasCorrentes &ctx)
{
    // All four definitions are built once, on the first call, and live until the program ends, so
    // the returned reference stays valid. The first index is vinculo and the second conversao,
    // with false as 0 and true as 1: [1][0] is tag07(true, false). The initialisers must keep that
    // order.
    static const DefinicaoTag variantes[2][2] = { { tag07(false, false), tag07(false, true) },
        { tag07(true, false), tag07(true, true) } };
    return variantes[ctx.VincTreska][ctx.ConversaoDiario];
}

const DefinicaoTag &Tag08AlteracaoDotacaoOrcamentaria(const ContextoContasCorrentes &ctx)
{
    // The same layout as for tag 7: vinculo picks the row, conversao the column. The flags are
    // read at each call, so another context can get another variant without a rebuild.
    static const DefinicaoTag variantes[2][2] = { { tag08(false, false), tag08(false, true) },
        { tag08(true, false), tag08(true, true) } };
    return variantes[ctx.VincTreska][ctx.ConversaoDiario];
}
