// The lot, item, quotation, works and bidder statements of a procurement.
#include "procurement/generator/ttreska_licsql.h"

using namespace Qt::StringLiterals;
using namespace licsql;

namespace {

// What the three judging kinds change in the lot and quotation statements.
struct Variante
{
    // Matched exactly against the caller's kind and also pasted between quotes as the TIPO column,
    // so it must hold no quote.
    const char *tipo;
    const char *procurement; // condition on L
    const char *status; // condition on S against the item I
    const char *numeroLote;
    const char *descricaoLote;
    const char *quantidade;
    const char *unidade;
    const char *cotacoesDoItem; // extra condition of TEM_COTACAO
    const char *execucao; // the TIPOEXECUCAO the code is taken from
    const char *itemFicha; // the item the budget procedure is asked for
};

// GLOBAL and LOTE accept the same procurements and are told apart by their status rows: those
// without a lot against those of the item's lot. A null DISCR7 falls to ITEM, whose condition
// coalesces it. The fragments are pasted into the SQL as they stand, so cotacoesDoItem brings its
// own leading AND, and the text must stay ASCII, because QLatin1String would garble UTF-8 accents.
const Variante Variantes[] = {
    {"GLOBAL", "UPPER(L.DISCR7) LIKE '%GLOBAL%'", "S.LOTELIC IS NULL", "COALESCE(I.LOTELIC, 1)",
     "COALESCE(LO.DESCR, 'Proposta para todos os itens')", "1", "'LOTE'", "",
     "(SELECT FIRST 1 IX.TIPOEXECUCAO FROM CADPROLIC IX WHERE IX.NUMLIC = I.NUMLIC)", "-1"},
    {"LOTE", "UPPER(L.DISCR7) LIKE '%GLOBAL%'", "S.LOTELIC = I.LOTELIC", "I.LOTELIC", "LO.DESCR", "1", "'LOTE'", "",
     "(SELECT FIRST 1 IX.TIPOEXECUCAO FROM CADPROLIC IX WHERE IX.NUMLIC = I.NUMLIC AND IX.LOTELIC = I.LOTELIC)",
     "-1"},
    {"ITEM", "UPPER(COALESCE(L.DISCR7, '')) NOT LIKE '%GLOBAL%'", "S.ITEM = I.ITEM", "S.ITEMP",
     "COALESCE(LO.DESCR, TRIM(P.DISC1 || ' ' || P.UNID1))", "COALESCE(I.QUAN1, 1)", "COALESCE(P.UNID1, 'UN')",
     " AND D.ITEM = I.ITEM", "I.TIPOEXECUCAO", "I.ITEM"},
};

// Surrounding blanks are ignored but case is not: " LOTE " finds its row, "lote" gives nullptr.
// The pointer is into the static table, so callers may keep it but must test it before use.
const Variante *variante(const QString &tipoLic)
{
    for (const Variante &v : Variantes)
        if (tipoLic.trimmed() == QLatin1String(v.tipo))
            return &v;
    return nullptr;
}

QString codigoExecucao(const QString &expressao)
{
    // The expression is trimmed and lowered first, so the keys here must be lower case. A null or
    // unlisted text takes the ELSE branch and gives an empty string, not NULL.
    return mapa(u"LOWER(TRIM("_s + expressao + u"))"_s,
        {{"execução direta", "1"}, {"empreitada por preço global", "2"}, {"empreitada por preço unitário", "3"},
            {"tarefa", "4"}, {"empreitada integral", "5"}, {"contratação integrada (rdc)", "6"},
            {"concessao publica com obra de engenharia", "7"}, {"não se aplica", "8"}},
        u"''"_s);
}

// ELEMENTO(2) + DESDOBRO(2) + FICHA: the first budget record of the suite's procedure that exists in
// DESDIS, else the item's own.
QString elementoDesdobroFicha(const Variante &v)
{
    // externa cuts this text by position, so the first two parts must keep two characters each:
    // '30', '01' and '125' give '3001125'. The lowest FICHA wins. A null part makes the whole
    // concatenation NULL, and COALESCE then moves on to the item's own columns.
    return u"COALESCE((SELECT FIRST 1 PR.ELEMENTO || PR.DESDOBRO || PR.FICHA FROM CADPROLIC_DETALHE_FIC_SALDO(I.NUMLIC, "_s
        + QLatin1String(v.itemFicha)
        + u", 'S', 'N', 'S') PR WHERE EXISTS (SELECT 1 FROM DESDIS DX WHERE DX.FICHA = PR.FICHA) ORDER BY PR.FICHA),"
          " I.ELEMENTO || I.DESDOBRO || I.FICHA)"_s;
}

QString cotacoesComPreco(const Variante &v)
{
    // A null price fails the comparison and is not counted. For GLOBAL and LOTE the extra
    // condition is empty, so the count covers the quotations of the whole procurement.
    return u"(SELECT COUNT(*) FROM CADPROLIC_DETALHE D JOIN VCADORC V ON V.ID_CADORC = D.ID_CADORC AND V.ITEM = "
           "D.ITEMORC WHERE D.NUMLIC = I.NUMLIC AND CAST(V.VLRUNI AS NUMERIC(18, 5)) > 0"_s
        + QLatin1String(v.cotacoesDoItem) + u')';
}

// The items of the procurement with the status rows of the last session that the kind pairs them with.
QString deItens(const Variante &v)
{
    // Defines the aliases I, L, SE, S, P and LO that the column fragments rely on; renaming one
    // breaks them. An item without a matching status row or CADEST row drops out, while one
    // without a lot stays with LO null. For GLOBAL each item pairs with every status row that has
    // no lot.
    return u" FROM CADPROLIC I JOIN CADLIC L ON L.NUMLIC = I.NUMLIC"
           " JOIN CADLIC_SESSAO SE ON SE.NUMLIC = L.NUMLIC AND SE.SESSAO = "_s
        + ultimaSessao(u"L.NUMLIC"_s) + u" JOIN CADPRO_STATUS S ON S.NUMLIC = I.NUMLIC AND S.SESSAO = SE.SESSAO AND "_s
        + QLatin1String(v.status)
        + u" JOIN CADEST P ON P.CADPRO = I.CADPRO"
          " LEFT JOIN CADLOTELIC LO ON LO.NUMLIC = I.NUMLIC AND LO.LOTELIC = I.LOTELIC"_s;
}

QString colunasLote(const Variante &v)
{
    return u"'"_s + QLatin1String(v.tipo)
        + u"' AS TIPO, I.NUMLIC, SE.SESSAO, L.EMPRESA, L.PROCLIC, S.ITEMP, "_s + QLatin1String(v.numeroLote)
        + u" AS NumeroLote, "_s + QLatin1String(v.descricaoLote) + u" AS DescricaoLote, "_s + cotacoesComPreco(v)
        + u" AS TEM_COTACAO, "_s + elementoDesdobroFicha(v) + u" AS ELEMENTO_DESDOBRO_FICHA"_s;
}

// The budget record named by characters 5 to 14, its classification and its extra-budget kind.
QString externa(const QString &interna, const QString &colunasExtras, const QString &ordem)
{
    // The inner statement is wrapped as X so that its computed ELEMENTO_DESDOBRO_FICHA can be cut
    // up and joined on. With '3001125' the join looks for FICHA '125'; CATEGORIA '3', GRUPO '3'
    // and MODALIDADE '90' then give ElementoEconomico '33903000'. The LEFT JOINs keep a row whose
    // budget record is not found, with ElementoEconomico NULL. colunasExtras must start with a
    // comma, and ordem must use columns visible here, such as those of X.
    return u"SELECT X.*, FI.CATEGORIA || FI.GRUPO || FI.MODALIDADE || COALESCE(TABC.ELEMENTO,"
           " SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 1 FOR 2)) || '00' AS ElementoEconomico, FI.EXTRA,"
           " FI.FICHA_EXTRA, FE.DESCRICAO AS DESCRICAO_EXTRA"_s
        + colunasExtras + u" FROM ("_s + interna
        + u") X LEFT JOIN DESDIS FI ON FI.FICHA = TRIM(SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 5 FOR 10))"
          " LEFT JOIN TABCATEC TABC ON TABC.CATEGORIA = FI.CATEGORIA AND TABC.GRUPO = FI.GRUPO"
          " AND TABC.MODALIDADE = FI.MODALIDADE AND TABC.ELEMENTO = SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 1 FOR 2)"
          " AND TABC.DESDOBRO = SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 3 FOR 2)"
          " LEFT JOIN EXTRA FE ON FE.EMPRESA = FI.EMPRESA AND FE.EXTRA = FI.FICHA_EXTRA ORDER BY "_s
        + ordem;
}

QVariantMap chaves(const QString &vNUMLIC, const QString &outro = {}, const QString &valor = {})
{
    // The map keys are the parameter names without the colon and must match the statement's
    // :NUMLIC, :ITEMP or :CODIF.
    QVariantMap p{{u"NUMLIC"_s, chaveInteira(vNUMLIC)}};
    // The second key is bound only when it is named; a named key with a blank value is still
    // bound, as NULL.
    if (!outro.isEmpty())
        p.insert(outro, chaveInteira(valor));
    return p;
}

// Compatibility with the market, the reason and the result of one bidder's unit; `final` for the final
// classification rows (LF), else the proposal rows.
QString colunasResultado(bool final)
{
    // A unit with no compatibility recorded counts as compatible.
    const QString compativel = u"COALESCE(S.COMPATIVEL_MERCADO, 'S') = 'S'"_s;
    // TRIM and NULLIF turn blank text into NULL, so the first reason with real content wins: the
    // proposal's two reasons, then the bidder's OBS.
    const QString motivoProposta = u"COALESCE(NULLIF(TRIM(P.MOTIVO), ''), NULLIF(TRIM(P.MOTIVOFOR), ''), NULLIF(TRIM(F.OBS), ''))"_s;
    // A unit tied to the quota reserved for small companies (LC 147/14).
    const QString cota =
        u"CASE WHEN UPPER(L.DISCR7) LIKE '%GLOBAL%' THEN CASE WHEN S.LOTELIC IS NOT NULL AND EXISTS (SELECT 1 FROM"
        " CADPROLIC IC WHERE IC.NUMLIC = S.NUMLIC AND IC.LOTELIC = S.LOTELIC AND IC.ITEM_LC147 IS NOT NULL)"
        " THEN 'Desclassificado (LC 147/14)' END"
        " ELSE CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC IC WHERE IC.NUMLIC = S.NUMLIC AND IC.ITEM = S.ITEM AND"
        " IC.ITEM_LC147 IS NOT NULL) THEN COALESCE((SELECT FIRST 1 COALESCE(NULLIF(TRIM(P2.MOTIVO), ''),"
        " NULLIF(TRIM(P2.MOTIVOFOR), '')) FROM CADPROLIC IC JOIN CADPRO_STATUS S2 ON S2.NUMLIC = IC.NUMLIC AND"
        " S2.SESSAO = S.SESSAO AND S2.ITEM = IC.ITEM_LC147 JOIN CADPRO_PROPOSTA P2 ON P2.NUMLIC = S2.NUMLIC AND"
        " P2.SESSAO = S2.SESSAO AND P2.ITEMP = S2.ITEMP AND P2.CODIF = F.CODIF WHERE IC.NUMLIC = S.NUMLIC AND"
        " IC.ITEM = S.ITEM), 'Desclassificado (LC 147/14)') END END"_s;
    // Each default is the value that does not disqualify, so nulls, including those of a bidder
    // without a proposal row, leave the bidder qualified. The OR chain has no outer parentheses:
    // it fits between WHEN and THEN, but would need them if joined to an AND.
    const QString inabilitado = u"COALESCE(F.STATUS, 'A') = 'I' OR COALESCE(F.HABILITADO, 'S') <> 'S' OR"
                                " COALESCE(F.INABILITADO, 'N') <> 'N' OR COALESCE(P.STATUSFOR, 'H') <> 'H'"_s;
    // The order of the branches decides: a bidder with STATUS 'N' gets '4' even when HABILITADO
    // also fails. In the final rows, an LF.STATUS other than 'C' gives '1' whatever SUBEM holds;
    // after that, SUBEM null or 0 gives '1', 1 gives '2' and 3 gives '6'.
    const QString resultado = final
        ? u"CASE WHEN COALESCE(F.STATUS, 'A') = 'N' THEN '4' WHEN "_s + inabilitado
            + u" THEN '3' WHEN COALESCE(LF.STATUS, 'C') <> 'C' THEN '1' WHEN COALESCE(LF.SUBEM, 0) <= 0 THEN '1'"
              " WHEN COALESCE(LF.SUBEM, 0) > 1 THEN '6' WHEN COALESCE(LF.SUBEM, 0) = 1 THEN '2' END"_s
        : u"CASE WHEN COALESCE(F.STATUS, 'A') = 'N' THEN '4' WHEN "_s + inabilitado + u" THEN '3' ELSE '1' END"_s;
    // The caller's FROM must supply S, L, F (PROLICS) and P, plus LF for the final rows. The
    // default source text is used only for a compatible unit. The quota reason is reached only
    // when the bidder has none of its own: in a GLOBAL procurement it is a fixed text for a lot
    // holding an ITEM_LC147 item, otherwise the reason the same bidder received on the linked
    // item, or the fixed text.
    return u"CASE WHEN "_s + compativel + u" THEN 'S' ELSE 'N' END AS CompativelMercadoValor, CASE WHEN "_s
        + compativel
        + u" THEN COALESCE(S.FONTE_MERCADO, 'Fonte pesquisa de preços de mercado / cotação de preços.')"
          " ELSE S.FONTE_MERCADO END AS CompativelMercadoFonte, COALESCE("_s
        + motivoProposta + u", "_s + cota + u", '') AS MotivoDesab_Desclass, "_s + resultado
        + u" AS ResultadoHabilitacao, F.STATUS AS STATUS_LICITANTE, P.STATUSFOR, F.HABILITADO, F.INABILITADO,"
          " P.MOTIVO, P.MOTIVOFOR, F.OBS"_s;
}

// Swaps '01' and '02' so that '02' sorts first; other kinds keep their value. It reads the alias
// F, which must be DESFOR, and both statements using it sort by its column position.
const QString OrdemCodtip = u"CASE F.CODTIP WHEN '01' THEN '02' WHEN '02' THEN '01' ELSE F.CODTIP END"_s;

} // namespace

ConsultaLic TTRESKA_LicSQL::sql_loteItemFicha(const QString &vTipoLic, const QString &vNUMLIC)
{
    const Variante *v = variante(vTipoLic);
    if (!v)
        return {};
    // The joins yield a row per item, and DISTINCT folds the items of a lot into one when their
    // columns agree: three such items of lot 2 give one row. Adding a column that varies by item
    // would split the lot again.
    const QString interna = u"SELECT DISTINCT "_s + colunasLote(*v) + u", "_s + QLatin1String(v->quantidade)
        + u" AS Quantidade, "_s + QLatin1String(v->unidade) + u" AS UnidadeMedida, "_s
        + codigoExecucao(QLatin1String(v->execucao)) + u" AS TipoExecucao"_s + deItens(*v) + u" WHERE I.NUMLIC = :NUMLIC AND "_s + QLatin1String(v->procurement);
    return {externa(interna, {}, u"X.NUMLIC, X.SESSAO, X.NumeroLote, X.ITEMP"_s), chaves(vNUMLIC)};
}

ConsultaLic TTRESKA_LicSQL::sql_loteItemFichaCotacao(
    const QString &_TEMORCAMENTO, const QString &vTipoLic, const QString &vNUMLIC, const QString &vITEMP)
{
    const Variante *v = variante(vTipoLic);
    if (!v)
        return {};
    // The price filter applies only to ITEM; for GLOBAL and LOTE _TEMORCAMENTO changes nothing.
    const bool soComPreco = QLatin1String(v->tipo) == QLatin1String("ITEM") && _TEMORCAMENTO.trimmed() == u"S"_s;
    // Quantity, unit and execution come from the item itself here, whatever the kind. The price
    // test sits in the join, not in WHERE, so an item without a priced quotation still returns a
    // row with VLRUNI 0. Its supplier is then the lowest CODIF in FCADORC for that quotation, and
    // the date falls back from the supplier's own to that of the quotation.
    const QString interna = u"SELECT "_s + colunasLote(*v)
        + u", I.ITEM, I.CADPRO, P.DISC1, COALESCE(P.UNID1, 'UN') AS UnidadeMedida,"
          " TRIM(P.DISC1 || ' ' || P.UNID1) AS Produto, I.QUAN1 AS Quantidade, "_s
        + codigoExecucao(u"I.TIPOEXECUCAO"_s)
        + u" AS TipoExecucao, F.CODIF, F.CODTIP, F.TRESKA_NUMERO, F.ESTRANGEIRO, F.ESTRANGEIRO_DOC,"
          " COALESCE(CF.VLRUNI, 0) AS VLRUNI, COALESCE(CAST(FCOT.DATA_PREENCHIMENTO AS TIMESTAMP), CAST(SOL.DTORC AS TIMESTAMP)) AS DTORC"_s
        + deItens(*v)
        + u" LEFT JOIN CADPROLIC_DETALHE LID ON LID.NUMLIC = I.NUMLIC AND LID.ITEM = I.ITEM"
          " LEFT JOIN VCADORC CF ON CF.ID_CADORC = LID.ID_CADORC AND CF.ITEM = LID.ITEMORC"
          " AND CAST(CF.VLRUNI AS NUMERIC(18, 5)) > 0"
          " LEFT JOIN DESFOR F ON F.CODIF = COALESCE(CF.CODIF, (SELECT FIRST 1 FX.CODIF FROM FCADORC FX WHERE"
          " FX.ID_CADORC = LID.ID_CADORC ORDER BY FX.CODIF))"
          " LEFT JOIN FCADORC FCOT ON FCOT.ID_CADORC = LID.ID_CADORC AND FCOT.CODIF = F.CODIF"
          " LEFT JOIN CADORC SOL ON SOL.ID_CADORC = LID.ID_CADORC"
          " WHERE I.NUMLIC = :NUMLIC AND S.ITEMP = :ITEMP AND "_s
        + QLatin1String(v->procurement) + (soComPreco ? u" AND COALESCE(CF.VLRUNI, 0) > 0"_s : QString());
    // ELEMENTO and DESDOBRO fall back to the cut text when TABCATEC has no match, so they stay
    // filled even without a budget record.
    return {externa(interna,
                u", FI.FICHA, FI.CATEGORIA, FI.GRUPO, FI.MODALIDADE,"
                " COALESCE(TABC.ELEMENTO, SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 1 FOR 2)) AS ELEMENTO,"
                " COALESCE(TABC.DESDOBRO, SUBSTRING(X.ELEMENTO_DESDOBRO_FICHA FROM 3 FOR 2)) AS DESDOBRO"_s,
                u"X.NUMLIC, X.SESSAO, X.NumeroLote, X.ITEMP, X.ITEM, X.CODIF"_s),
        chaves(vNUMLIC, u"ITEMP"_s, vITEMP)};
}

namespace {

// Works data of the procurement's items for one unit of the last session.
ConsultaLic obras(const QString &colunas, const QString &tabela, const QString &ligacao, const QString &ordem,
    const QString &vNUMLIC, const QString &vITEMP)
{
    // S is joined by procurement and session, not by item: it only requires that the unit exists
    // in the last session, and the works of all the procurement's items are returned for it.
    // DISTINCT removes the repeats when several items share a record. `tabela` must carry the
    // alias X, and `ligacao` must exist in both tables.
    return {u"SELECT DISTINCT L.NUMLIC, S.SESSAO, S.ITEMP, "_s + colunas + u" FROM "_s + tabela
            + u" JOIN CADPROLIC I ON I."_s + ligacao + u" = X."_s + ligacao
            + u" AND I.NUMLIC = X.NUMLIC JOIN CADLIC L ON L.NUMLIC = I.NUMLIC"
              " JOIN CADPRO_STATUS S ON S.NUMLIC = L.NUMLIC AND S.SESSAO = "_s
            + ultimaSessao(u"L.NUMLIC"_s) + u" WHERE L.NUMLIC = :NUMLIC AND S.ITEMP = :ITEMP ORDER BY "_s + ordem,
        chaves(vNUMLIC, u"ITEMP"_s, vITEMP)};
}

} // namespace

ConsultaLic TTRESKA_LicSQL::sql_infoObrasLic(const QString &vNUMLIC, const QString &vITEMP)
{
    // The first three columns are the same on every row, so the order really comes from the
    // fourth, the first column of this list.
    return obras(u"X.COD_INFOBRAS_TP, X.DESCTOPICO_INFOBRAS_TP, X.DESC_INFOBRAS_TP, X.COD_INFOBRAS_TP_TCE"_s,
        u"INFOBRAS_TP_LIC X"_s, u"COD_INFOBRAS"_s, u"1, 2, 3, 4"_s, vNUMLIC, vITEMP);
}

ConsultaLic TTRESKA_LicSQL::sql_localizacaoObrasLic(const QString &vNUMLIC, const QString &vITEMP)
{
    return obras(u"X.COD_LATLNG, X.DESC_LATLNG AS LocalObraServico, X.LATITUDE_LATLNG AS Latitude,"
                 " X.LONGITUDE_LATLNG AS Longitude"_s,
        u"INFOBRAS_LATLNG_LIC X"_s, u"COD_LATLNG"_s, u"1, 2, 3, 4"_s, vNUMLIC, vITEMP);
}

ConsultaLic TTRESKA_LicSQL::sql_forLic(const QString &vNUMLIC)
{
    const QString identificacao = mapa(u"LOWER(TRIM(LF.IDENTIFIC))"_s,
        {{"convidado e não participante", "1"}, {"convidado e participante", "2"},
            {"não convidado e participante", "3"}},
        u"''"_s);
    // CODIF_SOCIOS_ADM is filled only for a bidder with a final row in this session whose SUBEM is
    // 1 and whose STATUS is 'C' or null. ORDER BY 1 is CODTIP_ORDEM, so that column must stay
    // first.
    return {u"SELECT "_s + OrdemCodtip
            + u" AS CODTIP_ORDEM, LF.NUMLIC, LF.CODIF, F.CODTIP, F.NOMEFOR AS LicitanteNome, F.INSMF,"
              " F.TRESKA_TIPO, F.TRESKA_NUMERO, F.ESTRANGEIRO, F.ESTRANGEIRO_DOC, LF.FOLHAS_DOCUM AS LicitanteFls,"
              " (SELECT FIRST 1 A.TRESKA_NUMERO FROM DESFOR_ADMIN DA JOIN DESFOR A ON A.CODIF = DA.CODIF_ADMIN"
              " WHERE DA.CODIF = LF.CODIF AND A.CODTIP = '02' ORDER BY DA.CODIF_ADMIN) AS TRESKA_NUMERO_ADMIN,"
              " CASE WHEN LOWER(TRIM(LF.TIPO_EMPRESA)) IN ('mei', 'me', 'epp') AND"
              " COALESCE(LF.USA_PREFERENCIA, 'S') = 'S' THEN 'S' ELSE 'N' END AS MicroEmpresaPequenoPorte, "_s
            + identificacao
            + u" AS IdentificacaoLicitante, CASE WHEN EXISTS (SELECT 1 FROM CADPRO_FINAL PF WHERE PF.NUMLIC ="
              " LF.NUMLIC AND PF.SESSAO = LF.SESSAO AND PF.CODIF = LF.CODIF AND COALESCE(PF.STATUS, 'C') = 'C'"
              " AND PF.SUBEM = 1) THEN LF.CODIF END AS CODIF_SOCIOS_ADM"
              " FROM PROLICS LF JOIN DESFOR F ON F.CODIF = LF.CODIF"
              " WHERE LF.NUMLIC = :NUMLIC AND LF.SESSAO = "_s
            + ultimaSessao() + u" ORDER BY 1, LF.CODIF"_s,
        chaves(vNUMLIC)};
}

ConsultaLic TTRESKA_LicSQL::sql_forSociosAdministradoresLic(const QString &vNUMLIC, const QString &vCODIF)
{
    // F is the partner here, not the bidder, so the names and documents are the partner's.
    // Position 4 in ORDER BY is CODTIP_ORDEM; inserting a column before it would change the sort.
    return {u"SELECT LF.CODIF, FS.CODIF_SOCIO, F.CODTIP, "_s + OrdemCodtip
            + u" AS CODTIP_ORDEM, F.NOMEFOR, F.INSMF, F.TRESKA_TIPO, F.TRESKA_NUMERO, F.ESTRANGEIRO,"
              " F.ESTRANGEIRO_DOC FROM PROLICS LF JOIN DESFOR_SOCIOS FS ON FS.CODIF = LF.CODIF"
              " JOIN DESFOR F ON F.CODIF = FS.CODIF_SOCIO"
              " WHERE LF.NUMLIC = :NUMLIC AND LF.CODIF = :CODIF AND LF.SESSAO = "_s
            + ultimaSessao() + u" ORDER BY LF.CODIF, 4, FS.CODIF_SOCIO"_s,
        chaves(vNUMLIC, u"CODIF"_s, vCODIF)};
}

ConsultaLic TTRESKA_LicSQL::sql_classFinalFor(const QString &vNUMLIC, const QString &vCODIF)
{
    // Each row is joined on its own ULT_SESSAO, not on the procurement's last session, so units
    // closed in different sessions all appear.
    return {u"SELECT LF.NUMLIC, LF.ULT_SESSAO, LF.CODIF, LF.ITEMP AS LicitanteNumLote, LF.VAUNF AS ValorProposta,"
            " LF.VATOF, LF.STATUS, LF.SUBEM, LF.PERCF, "_s
            + colunasResultado(true)
            + u" FROM CADPRO_FINAL LF JOIN CADLIC L ON L.NUMLIC = LF.NUMLIC"
              " JOIN CADPRO_STATUS S ON S.NUMLIC = LF.NUMLIC AND S.SESSAO = LF.ULT_SESSAO AND S.ITEMP = LF.ITEMP"
              " JOIN PROLICS F ON F.NUMLIC = LF.NUMLIC AND F.SESSAO = LF.ULT_SESSAO AND F.CODIF = LF.CODIF"
              " LEFT JOIN CADPRO_PROPOSTA P ON P.NUMLIC = LF.NUMLIC AND P.SESSAO = LF.ULT_SESSAO"
              " AND P.CODIF = LF.CODIF AND P.ITEMP = LF.ITEMP"
              " WHERE LF.NUMLIC = :NUMLIC AND LF.CODIF = :CODIF ORDER BY LF.NUMLIC, LF.ULT_SESSAO, LF.CODIF, LF.ITEMP"_s,
        chaves(vNUMLIC, u"CODIF"_s, vCODIF)};
}

ConsultaLic TTRESKA_LicSQL::sql_classPropostaFor(const QString &vNUMLIC, const QString &vCODIF)
{
    // Used both in the bid query and in its MAX subquery. The inner LA hides the outer one, while
    // F and S still refer to the main statement, so both look at the same bidder, session and
    // unit.
    const QString lanceValido = u"LA.NUMLIC = F.NUMLIC AND LA.SESSAO = F.SESSAO AND LA.CODIF = F.CODIF AND"
                                " LA.ITEMP = S.ITEMP AND COALESCE(LA.STATUS, 'C') IN ('L', 'N', 'F', 'E') AND"
                                " COALESCE(LA.LVALIDO, 'S') = 'S'"_s;
    // The value is the bid of the highest round that has a valid one, else the proposal's VAUN1:
    // if round 3 has LVALIDO 'N', round 2 counts. Every session of the procurement is returned,
    // and a unit without a proposal row stays in the result.
    return {u"SELECT F.NUMLIC, F.SESSAO, F.CODIF, S.ITEMP AS LicitanteNumLote, COALESCE((SELECT FIRST 1 LA.VAUNL"
            " FROM CADPRO_LANCE LA WHERE "_s
            + lanceValido + u" AND LA.RODADA = (SELECT MAX(LA.RODADA) FROM CADPRO_LANCE LA WHERE "_s + lanceValido
            + u")), P.VAUN1) AS ValorProposta, P.VATO1, P.STATUS, P.SUBEM, P.PERC, "_s + colunasResultado(false)
            + u" FROM CADPRO_STATUS S JOIN CADLIC L ON L.NUMLIC = S.NUMLIC"
              " JOIN PROLICS F ON F.NUMLIC = S.NUMLIC AND F.SESSAO = S.SESSAO"
              " LEFT JOIN CADPRO_PROPOSTA P ON P.NUMLIC = S.NUMLIC AND P.SESSAO = S.SESSAO AND P.CODIF = F.CODIF"
              " AND P.ITEMP = S.ITEMP WHERE S.NUMLIC = :NUMLIC AND F.CODIF = :CODIF"
              " ORDER BY F.NUMLIC, F.SESSAO, F.CODIF, S.ITEMP"_s,
        chaves(vNUMLIC, u"CODIF"_s, vCODIF)};
}
