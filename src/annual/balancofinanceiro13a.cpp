/*
 * Computes receipts and expenses per account group for one exercise, for a single entity or for
 * those sharing a court code. The constructor does all the work: carrega runs three queries over
 * CONDIA_TCE, then ajusta corrects the main rows of CDSATIVO with balances looked up in
 * CdsSaldoFinal and CdsSaldo3_4, and adds up m_receita and m_despesa. Both lookup sets must
 * therefore be loaded before ajusta runs.
 */
#include "annual/balancofinanceiro13a.h"

#include "db/connection.h"

#include <QDate>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;
using db::Money;

namespace {

// Turns account prefixes into one parenthesised condition: 112 and 113 give (C.BALCO LIKE '112%'
// OR C.BALCO LIKE '113%'). The list must not be empty, since "()" is no SQL condition.
QString comecaCom(const QStringList &prefixos)
{
    QStringList c;
    for (const QString &p : prefixos)
        c << u"C.BALCO LIKE '"_s + p + u"%'"_s;
    return u'(' + c.join(u" OR "_s) + u')';
}

// Accounts of the annex lines; the 114 accounts enter by exercise year.
QString contasAnexo(int ano)
{
    QString c = comecaCom({u"112"_s, u"113"_s, u"115"_s, u"119"_s, u"121"_s, u"122"_s, u"123"_s, u"124"_s, u"211"_s,
        u"212"_s, u"213"_s, u"214"_s, u"217"_s, u"221"_s, u"222"_s, u"223"_s, u"224"_s, u"227"_s, u"228"_s, u"229"_s,
        u"23"_s, u"3"_s, u"4"_s});
    // Drops the closing parenthesis so that the alternatives below join the same group; the return
    // puts it back. Outside it, the AND conditions of the query would bind to the last alternative
    // only.
    c.chop(1);
    c += u" OR (C.BALCO LIKE '218%' AND C.BALCO NOT LIKE '21881%')"_s;
    // Up to 2014 the 114 accounts enter except six seven-digit prefixes; from 2015 to 2018 those
    // not marked 'F' enter, a null mark included, which needs the join to CONPLA_TCE as P; from
    // 2019 none do.
    if (ano <= 2014)
        c += u" OR (C.BALCO LIKE '114%' AND SUBSTRING(C.BALCO FROM 1 FOR 7) NOT IN ('1141109', '1141110', '1141111', "
             u"'1141112', '1141113', '1141114'))"_s;
    else if (ano <= 2018)
        c += u" OR (C.BALCO LIKE '114%' AND COALESCE(P.IDENTIFICADOR_SUP_FINAN, '') <> 'F')"_s;
    return c + u')';
}

const QString Soma = u"CAST(COALESCE(SUM(%1), 0) AS NUMERIC(18,2))"_s;

} // namespace

TFRMBALANCOFINANCEIRO13A::TFRMBALANCOFINANCEIRO13A(db::Connection &conexao, const TEntidadeAnexo13A &entidade)
    : m_entidade(entidade)
{
    for (ClientDataSet *c : {&CDSATIVO, &CdsSaldoFinal, &CdsSaldo3_4})
        c->setConnection(&conexao);

    // A first-digit line for classes 3 and 4, the two-digit title for 23, else the three-digit one.
    const QString d1 = u"SUBSTRING(C.BALCO FROM 1 FOR 1)"_s;
    // Account 211110100 gets N2 210000000 and N3 211000000, 237110000 gets 230000000 for both, and
    // 351120100 gets 300000000 for both.
    const QString n2 = u"CASE WHEN "_s + d1 + u" IN ('3', '4') THEN "_s + d1 + u" || '00000000' ELSE SUBSTRING(C.BALCO FROM 1 FOR 2) || '0000000' END"_s;
    const QString n3 = u"CASE WHEN "_s + d1 + u" IN ('3', '4') THEN "_s + d1
                       + u" || '00000000' WHEN C.BALCO LIKE '23%' THEN '230000000' ELSE SUBSTRING(C.BALCO FROM 1 FOR 3) || '000000' END"_s;
    // N1 and N2 follow from the digits that make N3, so each N3 has one row and ajusta takes each
    // deduction once. Only the side in excess is filled: credit 100 and debit 130 give RECEITA 0
    // and DESPESA 30. The inner join leaves out entries whose account is not in CONPLA_TCE.
    carrega(CDSATIVO,
        u"SELECT X.CALCULADO, X.N1, X.N2, X.N3, "_s + Soma.arg(u"X.CREDI"_s) + u" AS CREDI, "_s + Soma.arg(u"X.DEBIT"_s)
            + u" AS DEBIT, CAST(CASE WHEN SUM(X.CREDI) - SUM(X.DEBIT) > 0 THEN SUM(X.CREDI) - SUM(X.DEBIT) ELSE 0 END AS "
              u"NUMERIC(18,2)) AS RECEITA, CAST(CASE WHEN SUM(X.DEBIT) - SUM(X.CREDI) > 0 THEN SUM(X.DEBIT) - SUM(X.CREDI) "
              u"ELSE 0 END AS NUMERIC(18,2)) AS DESPESA, "
              u"(SELECT T.TITCO FROM CONPLA_TCE T WHERE T.BALCO = X.N1) AS TITCO1, "
              u"(SELECT T.TITCO FROM CONPLA_TCE T WHERE T.BALCO = X.N2) AS TITCO2, "
              u"(SELECT T.TITCO FROM CONPLA_TCE T WHERE T.BALCO = X.N3) AS TITCO3 FROM ("
              u"SELECT CAST('N' AS CHAR(1)) AS CALCULADO, CAST("_s
            + d1 + u" || '00000000' AS VARCHAR(26)) AS N1, CAST("_s + n2 + u" AS VARCHAR(25)) AS N2, CAST("_s + n3
            + u" AS VARCHAR(24)) AS N3, COALESCE(C.CREDI, 0) AS CREDI, COALESCE(C.DEBIT, 0) AS DEBIT "
              u"FROM CONDIA_TCE C INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO WHERE C.IE > 1 AND C.IE < 34 AND "_s
            + contasAnexo(entidade.ano) + u" AND C.DATAE <= :FIM %ENTIDADE%) X GROUP BY X.CALCULADO, X.N1, X.N2, X.N3 ORDER BY X.N3"_s);

    // Sums debit minus credit when devedor is true, credit minus debit otherwise. Entries outside
    // the accounts give null in the CASE, which SUM ignores.
    const auto diferenca = [](const QString &contas, bool devedor) {
        return u"COALESCE(SUM(CASE WHEN "_s + contas + u" THEN CAST("_s
               + (devedor ? u"C.DEBIT AS NUMERIC(18,2)) - CAST(C.CREDI"_s : u"C.CREDI AS NUMERIC(18,2)) - CAST(C.DEBIT"_s)
               + u" AS NUMERIC(18,2)) END), 0)"_s;
    };
    const QString c38 = comecaCom({u"3511201"_s, u"3511202"_s, u"3511203"_s, u"3511209"_s, u"3513201"_s,
        u"351320201"_s, u"351320202"_s, u"351320299"_s});
    const QString c38b = comecaCom({u"62213"_s});
    const QString d39 = comecaCom({u"45112"_s, u"451320201"_s, u"451320202"_s, u"451320205"_s, u"451320299"_s, u"6212"_s});
    const QString d40 = comecaCom({u"6213"_s});
    const QString base = u" FROM CONDIA_TCE C WHERE C.IE < 34 AND C.DATAE <= :FIM %ENTIDADE%"_s;
    // An aggregate without GROUP BY returns a row even when no entry matches. The HAVING removes
    // it, so that ajusta can tell a missing line from a balance of zero.
    const auto linha = [&](const char16_t *campo, const QString &soma, const QString &contas) {
        return u"SELECT CAST('"_s + QString::fromUtf16(campo) + u"' AS CHAR(3)) AS CAMPO, CAST("_s + soma
               + u" AS NUMERIC(18,2)) AS SALDO"_s + base + u" AND "_s + contas
               + u" HAVING COUNT(*) > 0"_s;
    };
    carrega(CdsSaldo3_4,
        linha(u"C38", diferenca(c38, true) + u" + "_s + diferenca(c38b, false), u"("_s + c38 + u" OR "_s + c38b + u')')
            + u" UNION ALL "_s + linha(u"D39", diferenca(d39, false), d39) + u" UNION ALL "_s
            + linha(u"D40", diferenca(d40, false), d40));

    // One balance per account and third character of CDCATEC, without its sign because of ABS. The
    // 5317 and 5327 accounts take IE below 34, the 8962 ones only up to 32.
    carrega(CdsSaldoFinal,
        u"SELECT X.GRUPO_DES, X.BALCO, CAST(ABS(SUM(X.CREDI) - SUM(X.DEBIT)) AS NUMERIC(18,2)) AS SALDO FROM ("
        u"SELECT CAST(SUBSTRING(C.CDCATEC FROM 3 FOR 1) AS CHAR(1)) AS GRUPO_DES, CAST(C.BALCO AS VARCHAR(21)) AS BALCO, "
        u"CAST(COALESCE(C.CREDI, 0) AS NUMERIC(18,2)) AS CREDI, CAST(COALESCE(C.DEBIT, 0) AS NUMERIC(18,2)) AS DEBIT "
        u"FROM CONDIA_TCE C WHERE C.DATAE <= :FIM %ENTIDADE% AND ((C.IE < 34 AND (C.BALCO LIKE '5317%' OR "
        u"C.BALCO LIKE '5327%')) OR (C.IE <= 32 AND (C.BALCO LIKE '8962102%' OR C.BALCO LIKE '8962203%')))) X "
        u"GROUP BY X.GRUPO_DES, X.BALCO"_s);
    CdsSaldoFinal.setIndexFieldNames(u"GRUPO_DES;BALCO"_s);
    CdsSaldo3_4.setIndexFieldNames(u"CAMPO"_s);
    // ajusta edits rows while walking this set, but never N3, so no row changes place during the
    // walk.
    CDSATIVO.setIndexFieldNames(u"N3"_s);
    ajusta();
}

void TFRMBALANCOFINANCEIRO13A::carrega(ClientDataSet &cds, const QString &sql)
{
    // A group without a court code would match no entry: it counts the entity alone.
    const bool porCodigo = m_entidade.porCodigoTreska && !m_entidade.codtreska.isNull()
                           && m_entidade.codtreska.isValid();
    QString texto = sql;
    // Replaces every occurrence, as the CdsSaldo3_4 query carries the mark once in each branch of
    // its union.
    texto.replace(u"%ENTIDADE%"_s, porCodigo
                                       ? u"AND C.UG IN (SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.CODTRESKA = :CODTRESKA)"_s
                                       : u"AND C.UG = :EMPRESA"_s);
    cds.close();
    cds.setCommandText(texto);
    // There is no lower date limit: entries of the table dated before the exercise count too.
    cds.setParam(u"FIM"_s, QDate(m_entidade.ano, 12, 31));
    if (porCodigo)
        cds.setParam(u"CODTRESKA"_s, m_entidade.codtreska);
    else
        cds.setParam(u"EMPRESA"_s, m_entidade.empresa);
    cds.open();
}

void TFRMBALANCOFINANCEIRO13A::ajusta()
{
    // A missing balance counts as zero, so it deducts nothing.
    const auto saldoFinal = [this](const QString &grupo, const char16_t *conta) {
        return CdsSaldoFinal.locate(u"GRUPO_DES;BALCO"_s, QVariantList{grupo, QString::fromUtf16(conta)})
                   ? CdsSaldoFinal.field(u"SALDO"_s).asMoney()
                   : Money();
    };
    // Keeps a missing line apart from a zero one, because the rows of classes 3 and 4 treat them
    // differently.
    const auto saldo34 = [this](const char16_t *campo) -> std::optional<Money> {
        if (!CdsSaldo3_4.locate(u"CAMPO"_s, QString::fromUtf16(campo)))
            return std::nullopt;
        return CdsSaldo3_4.field(u"SALDO"_s).asMoney();
    };

    for (CDSATIVO.first(); !CDSATIVO.eof(); CDSATIVO.next()) {
        const QString n3 = CDSATIVO.field(u"N3"_s).asString();
        Money debito = CDSATIVO.field(u"DEBIT"_s).asMoney();
        Money credito = CDSATIVO.field(u"CREDI"_s).asMoney();
        bool ajustada = false;
        QStringList grupos;
        if (n3.startsWith(u"211"_s))
            grupos = {u"1"_s};
        else if (n3.startsWith(u"212"_s))
            grupos = {u"2"_s};
        else if (n3.startsWith(u"213"_s))
            grupos = {u"3"_s, u"4"_s, u"5"_s, u"6"_s};
        // For 211 with debit 500 and credit 800, 8962 balances of 50 and 53 balances of 200 leave
        // debit 450 and credit 600, hence RECEITA 150.
        if (!grupos.isEmpty()) {
            Money deducaoDebito, deducaoCredito;
            for (const QString &g : grupos) {
                deducaoDebito += saldoFinal(g, u"896210200") + saldoFinal(g, u"896220300");
                deducaoCredito += saldoFinal(g, u"531700000") + saldoFinal(g, u"532700000");
            }
            debito -= deducaoDebito;
            credito -= deducaoCredito;
            ajustada = true;
        } else if (n3.startsWith(u'3')) {
            // Without a "C38" line the debit becomes 0, not unchanged (kept as the court's figures
            // have always been computed).
            debito = saldo34(u"C38").has_value() ? debito - *saldo34(u"C38") : Money();
            ajustada = true;
        } else if (n3.startsWith(u'4')) {
            const auto d39 = saldo34(u"D39");
            // Credit 1000 with D39 at 200 and D40 at 30 ends at 770.
            credito = d39 ? credito - *d39 : Money();
            if (const auto d40 = saldo34(u"D40"))
                credito -= *d40;
            ajustada = true;
        }
        if (ajustada) {
            CDSATIVO.edit();
            CDSATIVO.setValue(u"CALCULADO"_s, u"S"_s);
            CDSATIVO.setValue(u"DEBIT"_s, QVariant::fromValue(debito));
            CDSATIVO.setValue(u"CREDI"_s, QVariant::fromValue(credito));
            // The query derived both columns from the uncorrected sums, so they are worked out
            // again; equal sides leave both at zero.
            CDSATIVO.setValue(u"RECEITA"_s, QVariant::fromValue(credito > debito ? credito - debito : Money()));
            CDSATIVO.setValue(u"DESPESA"_s, QVariant::fromValue(debito > credito ? debito - credito : Money()));
            CDSATIVO.post();
        }
        // Read after the post, so the totals take the corrected figures; the other rows add the
        // query's own.
        m_receita += CDSATIVO.field(u"RECEITA"_s).asMoney();
        m_despesa += CDSATIVO.field(u"DESPESA"_s).asMoney();
    }
}
