// The statements of the contract file: the two main queries and the detail queries of contracts and
// of commitments that stand for contracts. Values are bound; the adhesion item rule is one expression.
#include "procurement/generator/geraajuste.h"

using namespace Qt::StringLiterals;

namespace {

// Wraps one bound value for the queries with a single parameter; the name must equal the
// placeholder in the statement without its colon. Queries with two parameters build their map in
// place.
QVariantMap chave(const QString &nome, const QVariant &valor)
{
    return {{nome, valor}};
}

// The columns of the procurement part of a record, common to both main queries; `carona` is the
// alias of the CADLIC row the adhesion columns come from.
QString colunasLicitacao(const QString &carona)
{
    // F is written out here, so both main queries must join CADLIC under that alias whatever
    // `carona` is. The single arg call fills both places of %1: with L, the last column reads
    // COALESCE(L.CODTCE_CARONA_RP, B.CODTCE), which falls back to the procurement's own code.
    return u"A.CODAJUSTE, A.NUMAJUSTE, A.NLICITACAO, B.PROCLIC, B.CODTCE, F.CARONA, "
           "F.CODSIAFI_CARONA_RP MUNI, F.CODUG_CARONA_RP CODTRESKA_CARONA, "
           "COALESCE(%1.OUTRORGAO_CARONA_RP, 'N') AS LIC_OUTRO_ORGAO, "
           "COALESCE(%1.CODTCE_CARONA_RP, B.CODTCE) CODTCE_OUTRO_ORGAO"_s.arg(carona);
}

// The item number of an adhesion (the joined procurement's ITEM_CARONA) of item CP of procurement LI,
// else the item's own number.
const QString ItemCarona =
    u"COALESCE(CASE "
    "WHEN UPPER(LI.DISCR7) LIKE '%GLOBAL%' AND COALESCE(LI.FLG_TABELA_REF, 'N') <> 'S' "
    "AND NOT EXISTS (SELECT 1 FROM CADPROLIC Z WHERE Z.NUMLIC = LI.NUMLIC AND Z.LOTELIC IS NULL) "
    "THEN (SELECT FIRST 1 ZZ.ITEM_CARONA FROM CADPROLIC ZZ INNER JOIN CADPRO_STATUS SS "
    "ON SS.NUMLIC = ZZ.NUMLIC AND SS.LOTELIC = ZZ.LOTELIC "
    "WHERE ZZ.NUMLIC = LI.NUMLIC AND SS.ITEMP = CP.ITEMP ORDER BY ZZ.ITEM) "
    "WHEN UPPER(LI.DISCR7) LIKE '%GLOBAL%' AND COALESCE(LI.FLG_TABELA_REF, 'N') <> 'S' "
    "THEN (SELECT FIRST 1 ZZ.ITEM_CARONA FROM CADPROLIC ZZ WHERE ZZ.NUMLIC = LI.NUMLIC ORDER BY ZZ.ITEM) "
    "ELSE (SELECT FIRST 1 ZZ.ITEM_CARONA FROM CADPROLIC ZZ INNER JOIN CADPRO_STATUS SS "
    "ON SS.NUMLIC = ZZ.NUMLIC AND SS.ITEM = ZZ.ITEM "
    "WHERE ZZ.NUMLIC = LI.NUMLIC AND SS.ITEMP = CP.ITEMP ORDER BY ZZ.ITEM) "
    "END, CP.ITEMP)"_s;

// The item's supplier is the commitment's, by code or by the first ten characters of the document.
const QString MesmoFornecedor =
    u"(CP.CODIF = D.CODIF OR SUBSTRING(COALESCE((SELECT FI.INSMF FROM DESFOR FI WHERE FI.CODIF = CP.CODIF), '0') "
    "FROM 1 FOR 10) = SUBSTRING(COALESCE((SELECT FD.INSMF FROM DESFOR FD WHERE FD.CODIF = D.CODIF), '1') "
    "FROM 1 FOR 10))"_s;

// The shared FROM of the commitment item queries. ItemCarona and MesmoFornecedor refer to its
// aliases D and LI, so renaming one here breaks them. The closing space lets a caller append its
// next join directly.
const QString DespesItemLicitacao =
    u"FROM DESPESITEM I INNER JOIN DESPES D ON D.PKEMP = I.PKEMP "
    "LEFT JOIN CADLICITACAO LA ON LA.NLICITACAO = D.NUMLIC "
    "LEFT JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "_s;

} // namespace

// Picks the records marked 'X' for one entity whose procurement was already sent. Any `tipo` other
// than TipoContrato gets the commitment query. DISTINCT is needed in both, because a record joined
// to three contracts or commitments would otherwise come out three times.
ConsultaLic GeradorAjuste::ConsultaPrincipal(const QString &tipo, const QString &empresa)
{
    const QVariantMap p = chave(u"EMPRESA"_s, licsql::chaveInteira(empresa));
    if (tipo == TipoContrato)
        return {u"SELECT DISTINCT "_s + colunasLicitacao(u"F"_s)
                + u" FROM AJUSTE_TRESKA A "
                  "INNER JOIN CADLICITACAO B ON B.NLICITACAO = A.NLICITACAO "
                  "INNER JOIN CONTRATOS X ON X.AJUSTE_TRESKA = A.CODAJUSTE "
                  "LEFT JOIN CADLIC F ON F.NUMLIC = B.NUMLIC "
                  "WHERE A.INSTRUMENTO = 'C' AND B.ENVIOU_TCE = 'S' AND X.EMPRESA = B.EMPRESA "
                  "AND X.EMPRESA = A.EMPRESA AND A.EMPRESA = :EMPRESA AND A.ENVIOU = 'X'"_s,
            p};
    // Here the adhesion columns come from L, joined by the same key as F. A commitment counts only
    // while something is left of it: 1000.00 with 1000.00 cancelled gives 0 and is dropped, with
    // 999.99 cancelled it leaves 0.01 and stays. A record whose commitments are all cancelled
    // therefore does not appear.
    return {u"SELECT DISTINCT "_s + colunasLicitacao(u"L"_s)
            + u" FROM AJUSTE_TRESKA A "
              "INNER JOIN CADLICITACAO B ON B.NLICITACAO = A.NLICITACAO "
              "LEFT JOIN CADLIC F ON F.NUMLIC = B.NUMLIC "
              "INNER JOIN DESPES C ON C.AJUSTE_TRESKA = A.CODAJUSTE "
              "INNER JOIN DESFOR D ON D.CODIF = C.CODIF "
              "INNER JOIN DESDIS E ON E.FICHA = C.FICHA "
              "LEFT JOIN CADLIC L ON L.NUMLIC = B.NUMLIC "
              "WHERE A.INSTRUMENTO = 'E' AND B.ENVIOU_TCE = 'S' AND E.EMPRESA = B.EMPRESA "
              "AND E.EMPRESA = A.EMPRESA AND CAST(C.VADEM-C.ANULA AS NUMERIC(14,2)) > 0 "
              "AND A.EMPRESA = :EMPRESA AND A.ENVIOU = 'X'"_s,
        p};
}

// Gives one row for each contract linked to the record; the inner join to DESFOR leaves out a
// contract whose supplier has no row there.
ConsultaLic GeradorAjuste::ConsultaContratos(const QString &codajuste)
{
    // The contract number is the first four characters of the code, so '00152024' gives '0015',
    // while the year comes from its own column. The document falls back from DOC_XML to INSMF and
    // then to the supplier code. Both manager subqueries repeat the same filter and order, so that
    // CPF and position describe the same latest manager; change them together. With no manager of
    // type 'G' both are null.
    return {u"SELECT A.CODIGO AS CONTRATO, SUBSTRING(A.CODIGO FROM 1 FOR 4) AS NUMCONTRATO, "
            "A.ANO AS ANOCONTRATO, A.VALCON AS VALORCONTRATO, A.OBJETO_COMPLETO AS OBJETOCONTRATO, "
            "CASE B.CODTIP WHEN '01' THEN 'CNPJ' WHEN '02' THEN 'CPF' ELSE 'OUTRODOC' END AS TIPODOC, "
            "COALESCE(B.DOC_XML, B.INSMF, A.CODIF) AS DOCUMENTOCONTRATADO, B.NOME AS NOMECONTRATADO, "
            "A.CLAUFINAN AS CLAUSULASFINANCEIRA, A.ELEMENTO AS ELEMENTOECONOMICO, A.EXIGARANTIA, "
            "A.VALGARANTIA AS VALORGARANTIA, A.PERCGARANTIA AS VALORGARANTIAPERC, "
            "A.CLAUGARANTIA AS CLAUSULASGARANTIA, A.EXICLAUPENAL, A.CLAUPENAL AS CLAUSULASPENAIS, "
            "(SELECT FIRST 1 G.INSMF FROM CONTRATOS_RESPONSAVEL X INNER JOIN DESFOR G ON G.CODIF = X.CODIF "
            "WHERE X.CONTRATO = A.CODIGO AND X.TIPO = 'G' ORDER BY X.CODIGO DESC) AS GESTORCPF, "
            "(SELECT FIRST 1 G.CARGO FROM CONTRATOS_RESPONSAVEL X INNER JOIN DESFOR G ON G.CODIF = X.CODIF "
            "WHERE X.CONTRATO = A.CODIGO AND X.TIPO = 'G' ORDER BY X.CODIGO DESC) AS GESTORCARGO, "
            "A.VIGENI AS INICIOVIGENCIADT, A.VIGENF AS FIMVIGENCIADT, A.DTASSI AS ASSINATURADT "
            "FROM CONTRATOS A INNER JOIN DESFOR B ON B.CODIF = A.CODIF "
            "WHERE A.AJUSTE_TRESKA = :CODAJUSTE"_s,
        chave(u"CODAJUSTE"_s, licsql::chaveInteira(codajuste))};
}

// Lists the item numbers of a contract in two halves, items with a lot and items without one,
// because the two are matched to the procurement's items differently.
ConsultaLic GeradorAjuste::ConsultaItensContrato(const QString &contrato)
{
    // The join to CP must stay last: the second half appends one more condition to its ON clause.
    // The aliases LI and CP are those ItemCarona reads.
    const QString de = u"FROM CONTRATOSITEMLICIT I INNER JOIN CONTRATOS C ON C.CODIGO = I.CONTRATO "
                       "LEFT JOIN CADLICITACAO LA ON LA.NLICITACAO = C.NUMLIC "
                       "LEFT JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC "
                       "LEFT JOIN CADPRO CP ON CP.NUMLIC = LI.NUMLIC AND CP.CADPRO = I.CADPRO"_s;
    // The text stops after IS, and each half completes it with NOT NULL or NULL. The test on SUBEM
    // also drops rows for which the left joins found no CP, since a null counts as 0.
    const QString onde = u" WHERE C.CODIGO = :CONTRATO AND COALESCE(CP.SUBEM, 0) > 0 AND I.LOTELIC IS "_s;
    // Without a lot the item number must match as well as the product: if the same product is item
    // 3 and item 8 of the procurement, a contract row for item 3 yields only item 3. DISTINCT
    // works inside each half and UNION ALL does not merge them. ORDER BY 1 sorts the joined
    // result.
    return {u"SELECT DISTINCT "_s + ItemCarona + u" AS ITEM "_s + de + onde + u"NOT NULL UNION ALL SELECT DISTINCT "_s
                + ItemCarona + u" AS ITEM "_s + de + u" AND CP.ITEM = I.ITEM"_s + onde + u"NULL ORDER BY 1"_s,
        chave(u"CONTRATO"_s, contrato)};
}

// Counts item rows, not purchased amounts, and returns one row even when the count is 0.
ConsultaLic GeradorAjuste::ConsultaQuantidade(const QString &contrato, bool servicos)
{
    // A missing product or a null type becomes 'x' and counts as not a service. Without that, a
    // null would fail both comparisons and vanish from both counts. With types 'S', 'S', 'M' and
    // null, the results are 2 for services and 2 for the rest.
    return {u"SELECT COUNT(*) AS TOT FROM CONTRATOSITEMLICIT A LEFT JOIN CADEST B ON B.CADPRO = A.CADPRO "
            "WHERE A.CONTRATO = :CONTRATO AND COALESCE(B.TIPOPRO, 'x') "_s
                + (servicos ? u"= 'S'"_s : u"<> 'S'"_s),
        chave(u"CONTRATO"_s, contrato)};
}

// Lists the commitments made under a contract, as opposed to those standing for one, which
// ConsultaEmpenhosAjuste reads.
ConsultaLic GeradorAjuste::ConsultaEmpenhosContrato(const QString &contrato)
{
    // AJUSTE_TRESKA IS NULL keeps out commitments that have a record of their own. Null flags take
    // their defaults: GERA_CONTRATO_TCE counts as 'S' and ENVIO_TIPO_TCE as 'C', so both pass.
    // FRG, when filled, wins over the FONGRUPO of the budget line.
    return {u"SELECT A.PKEMP, A.NEMPG, A.DATAE AS NOTAEMPENHODT, CAST(A.VADEM - ANULA AS NUMERIC(14,2)) AS VALOR, "
            "COALESCE(A.FRG, B.FONGRUPO) FONGRUPO "
            "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
            "INNER JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC "
            "INNER JOIN DESFOR D ON D.CODIF = A.CODIF "
            "INNER JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO "
            "INNER JOIN AJUSTE_TRESKA F ON F.CODAJUSTE = E.AJUSTE_TRESKA "
            "WHERE (B.EXTRA = 'N' OR B.BALCO LIKE '3211%') AND COALESCE(C.GERA_CONTRATO_TCE, 'S') = 'S' "
            "AND CAST(A.VADEM - A.ANULA AS NUMERIC(14,2)) > 0 AND A.VADEM > 0 AND A.AJUSTE_TRESKA IS NULL "
            "AND (A.TERMO IS NULL OR SUBSTRING(A.TERMO FROM 1 FOR 1) = '') AND F.ENVIOU = 'X' "
            "AND C.ENVIOU_TCE = 'S' AND COALESCE(A.ENVIO_TIPO_TCE, 'C') <> 'A' AND A.CONTRATO = :CONTRATO "
            "ORDER BY A.NEMPG ASC"_s,
        chave(u"CONTRATO"_s, contrato)};
}

ConsultaLic GeradorAjuste::ConsultaPublicacoes(const QString &contrato)
{
    return {u"SELECT A.VEICPUB AS VEICULOPUBLICACAO, A.DTPUB AS PUBLICACAODATA, A.DESCR AS PUBLICACAODESCRICAO, "
            "A.PUBVEIOFICIAL AS PUBLICACAOOFICIAL FROM CONTRATOS_PUBLICACOES A "
            "WHERE A.CONTRATO = :CONTRATO AND A.TIPO = 'C'"_s,
        chave(u"CONTRATO"_s, contrato)};
}

// CPFCONTRATOS holds signers of contracts and of commitments: type 'C' is looked up by CONTRATO
// here, type 'E' by PKEMP in ConsultaAssinantesEmpenho. Each call returns one kind of signature.
ConsultaLic GeradorAjuste::ConsultaAssinantesContrato(const QString &contrato, const QString &tipoAssinatura)
{
    return {u"SELECT CPF, NOME, CARGO, EMAILPRO EMAILPROFISSIONAL, EMAILPES EMAILPESSOAL, "
            "ASSINATURA AS ASSINOUCONTRATO FROM CPFCONTRATOS "
            "WHERE TIPO = 'C' AND CONTRATO = :CONTRATO AND TIPOASSINATURA = :TIPO"_s,
        {{u"CONTRATO"_s, contrato}, {u"TIPO"_s, tipoAssinatura}}};
}

// Returns the commitments that carry this record's code, repeating the main query's conditions on
// instrument, sending and remaining value so that both agree on what belongs to the record.
ConsultaLic GeradorAjuste::ConsultaEmpenhosAjuste(const QString &codajuste, const QString &empresa)
{
    // The order of the TIPOLIC cases matters, since the second would also catch lots. A global
    // procurement with a lot on every CADPROLIC row is 'LOTE'; if one row of three has no lot it
    // is 'GLOBAL'. A null DISCR7 or no CADLIC row ends as 'ITEM'.
    return {u"SELECT A.NLICITACAO, B.PROCLIC, B.CODTCE, A.CODAJUSTE, A.NUMAJUSTE, C.PKEMP, "
            "D.TRESKA_TIPO AS TIPODOCFORNECEDOR, D.TRESKA_NUMERO AS DOCFORNECEDOR, D.NOME AS NOMEFORNECEDOR, "
            "C.NEMPG AS NUMNOTAEMPENHO, C.DATAE AS NOTAEMPENHODT, COALESCE(C.FRG, DE.FONGRUPO) FONGRUPO, "
            "CAST(C.VADEM-C.ANULA AS NUMERIC(14,2)) AS NOTAEMPENHOVALOR, "
            "CASE WHEN UPPER(L.DISCR7) LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC Z "
            "WHERE Z.NUMLIC = L.NUMLIC AND Z.LOTELIC IS NULL) THEN 'LOTE' "
            "WHEN UPPER(L.DISCR7) LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END AS TIPOLIC "
            "FROM AJUSTE_TRESKA A INNER JOIN CADLICITACAO B ON B.NLICITACAO = A.NLICITACAO "
            "INNER JOIN DESPES C ON C.AJUSTE_TRESKA = A.CODAJUSTE "
            "INNER JOIN DESDIS DE ON DE.FICHA = C.FICHA "
            "INNER JOIN DESFOR D ON D.CODIF = C.CODIF "
            "LEFT JOIN CADLIC L ON L.NUMLIC = B.NUMLIC "
            "WHERE A.INSTRUMENTO = 'E' AND B.ENVIOU_TCE = 'S' AND CAST(C.VADEM-C.ANULA AS NUMERIC(14,2)) > 0 "
            "AND B.EMPRESA = A.EMPRESA AND B.EMPRESA = :EMPRESA AND A.ENVIOU = 'X' "
            "AND A.CODAJUSTE = :CODAJUSTE"_s,
        {{u"CODAJUSTE"_s, licsql::chaveInteira(codajuste)}, {u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

// Finds a commitment's items by two routes, by product and supplier, or through its order when the
// procurement uses a reference table. UNION, unlike UNION ALL, keeps an item found by both from
// appearing twice.
ConsultaLic GeradorAjuste::ConsultaItensEmpenho(const QString &pkemp)
{
    // Shared by both halves; either SUBEM or SUBEM_ORIGEM above zero is enough to keep an item.
    const QString onde = u" WHERE D.PKEMP = :PKEMP AND CP.ITEMP IS NOT NULL "
                         "AND ((COALESCE(CP.SUBEM, 0) > 0) OR (COALESCE(CP.SUBEM_ORIGEM, 0) > 0))"_s;
    // The supplier test belongs to the first half only. It lets two branches of a company match
    // when their punctuated CNPJs share the first ten characters, such as 12.345.678. The second
    // half goes by the order's ITEM_LICIT, and the reference table condition added at the end
    // restricts that half alone.
    return {u"SELECT DISTINCT "_s + ItemCarona + u" AS ITEM "_s + DespesItemLicitacao
                + u"INNER JOIN CADPRO CP ON CP.NUMLIC = LI.NUMLIC AND CP.CADPRO = I.CADPRO AND "_s + MesmoFornecedor
                + onde + u" UNION SELECT DISTINCT "_s + ItemCarona + u" AS ITEM "_s + DespesItemLicitacao
                + u"INNER JOIN ICADPED IP ON IP.ID_CADPED = D.ID_CADPED AND IP.CADPRO = I.CADPRO "
                  "INNER JOIN CADPRO CP ON CP.NUMLIC = LI.NUMLIC AND CP.ITEM = IP.ITEM_LICIT"_s
                + onde + u" AND LI.FLG_TABELA_REF = 'S' ORDER BY 1"_s,
        chave(u"PKEMP"_s, licsql::chaveInteira(pkemp))};
}

// Unlike ConsultaItensEmpenho, this uses left joins throughout, so a commitment with items gives
// at least one row even when nothing matches in the procurement.
ConsultaLic GeradorAjuste::ConsultaLotesEmpenho(const QString &pkemp)
{
    // The number comes from CP, the supplier's own item, then from CP2, the same product under
    // whichever supplier, then 0. The product code prefers the order's CADPRO_LICIT: if product
    // 100 was ordered against product 250 of the procurement, the search is for 250.
    return {u"SELECT DISTINCT COALESCE(CP.ITEMP, CP2.ITEMP, 0) AS ITEM "_s + DespesItemLicitacao
                + u"LEFT JOIN ICADPED X ON X.ID_CADPED = D.ID_CADPED AND X.ITEM = I.ITEM AND X.CADPRO = I.CADPRO "
                  "LEFT JOIN CADPRO CP ON CP.NUMLIC = LI.NUMLIC "
                  "AND CP.CADPRO = COALESCE(X.CADPRO_LICIT, X.CADPRO, I.CADPRO) AND "_s
                + MesmoFornecedor
                + u" LEFT JOIN CADPRO CP2 ON CP2.NUMLIC = LI.NUMLIC "
                  "AND CP2.CADPRO = COALESCE(X.CADPRO_LICIT, X.CADPRO, I.CADPRO) "
                  "WHERE D.PKEMP = :PKEMP ORDER BY 1"_s,
        chave(u"PKEMP"_s, licsql::chaveInteira(pkemp))};
}

ConsultaLic GeradorAjuste::ConsultaAssinantesEmpenho(const QString &pkemp, const QString &tipoAssinatura)
{
    return {u"SELECT A.CPF, A.NOME, A.CARGO, A.EMAILPRO EMAILPROFISSIONAL, A.EMAILPES EMAILPESSOAL, "
            "A.ASSINATURA ASSINOUCONTRATO FROM CPFCONTRATOS A "
            "WHERE A.PKEMP = :PKEMP AND A.TIPO = 'E' AND A.TIPOASSINATURA = :TIPO"_s,
        {{u"PKEMP"_s, licsql::chaveInteira(pkemp)}, {u"TIPO"_s, tipoAssinatura}}};
}
