/*
 * Builds the SQL of the yearly balance values from small text pieces and runs it in one shared
 * query, QrGeral. A public method turns the year into date limits, picks account prefixes and a
 * sign, joins the pieces and hands the text to abre, which replaces the previous result; a caller
 * must therefore read one value before asking for the next. Since the year is checked while the
 * text is still being built, a refused year throws before QrGeral is touched. The entity look-up
 * uses its own data set, CdsEntidade, opened on first need.
 */
#include "annual/tdmauxiliar.h"

#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// The year goes into the SQL as text, so it must be exactly four digits once trimmed: " 2023 "
// gives "2023", while "23" or an empty text throws.
QString ano4(const QString &ano)
{
    static const QRegularExpression quatro(QStringLiteral("^\\d{4}$"));
    const QString a = ano.trimmed();
    if (!quatro.match(a).hasMatch())
        throw std::invalid_argument("Exercício inválido: " + a.toStdString());
    return a;
}

// The journal of the registered entities, with or without the entry's account in the court chart.
QString diario(bool plano)
{
    // The inner joins also filter: an entry whose UG has no entity drops out, and with the chart
    // so does an entry whose account is not in it. The alias C and the table name TABEMPRESA are
    // what the conditions and FILTRO refer to.
    QString sql = QStringLiteral(" FROM CONDIA_TCE C INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = C.UG");
    if (plano)
        sql += QStringLiteral(" INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO");
    return sql;
}

// The entry's own indicator wins and the chart's is used only when it is null. It names the alias
// P, so it works only in a query built with diario(true).
const QString Indicador = QStringLiteral("COALESCE(C.ISF, P.IDENTIFICADOR_SUP_FINAN)");

// The brackets keep the OR list together when it is joined to other conditions by AND. {"6212",
// "6213"} gives (C.BALCO LIKE '6212%' OR C.BALCO LIKE '6213%').
QString prefixos(const QStringList &lista)
{
    QStringList c;
    for (const QString &p : lista)
        c << QStringLiteral("C.BALCO LIKE '%1%'").arg(p);
    return QLatin1Char('(') + c.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Opens a query with its single column, SALDO, at two decimals; the caller appends the FROM part
// next.
QString saldo(const QString &soma)
{
    return QStringLiteral("SELECT CAST(") + soma + QStringLiteral(" AS NUMERIC(14,2)) AS SALDO");
}

const QString NaoZero = QStringLiteral(" HAVING SUM(C.DEBIT - C.CREDI) <> 0");

// Opening or closing cash: account 1111 of the financial kind or 114, whose level-6 parent exists.
QString caixa(const QString &data, const QString &filtro)
{
    // Each side is coalesced inside its sum, so an entry with a null debit or credit still counts
    // with the other side. The two account conditions share one pair of brackets; without it the
    // date limit and the filter would bind only to the 114 branch. The filter comes last because
    // it starts with AND.
    return saldo(QStringLiteral("SUM(COALESCE(C.DEBIT,0)) - SUM(COALESCE(C.CREDI,0))")) + diario(true)
           + QStringLiteral(" INNER JOIN CONPLA_TCE P6 ON P6.BALCO = P.N6 WHERE ((C.BALCO LIKE '1111%' AND ") + Indicador
           + QStringLiteral(" = 'F') OR C.BALCO LIKE '114%') AND C.DATAE <= '") + data + QStringLiteral("'") + filtro;
}

} // namespace

// Without DM the data sets are left with no connection, so DM has to exist beforehand for the
// queries to run. CdsLocaliza and QrGeral get no text here; that of QrGeral is set by abre.
TdmAuxiliar::TdmAuxiliar(QObject *parent)
    : TdmBase(parent)
{
    for (ClientDataSet *c : {&CdsConcilia, &CdsConciliaMov, &CdsLocaliza, &CdsDescon, &CdsEntidade, &QrGeral})
        c->setConnection(DM ? &DM->Conexao : nullptr);
    CdsConcilia.setCommandText(QStringLiteral("SELECT * FROM ADP_CONCILIA"));
    CdsConciliaMov.setCommandText(QStringLiteral("SELECT * FROM ADP_CONCILIAMOV"));
    CdsDescon.setCommandText(QStringLiteral("SELECT * FROM DESCON"));
    for (ClientDataSet *c : {&CdsConcilia, &CdsConciliaMov, &CdsDescon})
        c->onUpdateError = [](const db::UpdateRow &, const db::Error &e) { TrataErroBanco(e); };
    // Lists only the entities with at least one row in DESORC, DESDIS, DESCON or PPA_ACOES.
    // RETORNA_ENTIDADE searches this list, so an entity that is registered but absent from all
    // four gives 0.
    CdsEntidade.setCommandText(QStringLiteral(
        "SELECT TABEMPRESA.* FROM TABEMPRESA WHERE EXISTS (SELECT 1 FROM DESORC X WHERE X.EMPRESA = "
        "TABEMPRESA.EMPRESA) OR EXISTS (SELECT 1 FROM DESDIS X WHERE X.EMPRESA = TABEMPRESA.EMPRESA) OR EXISTS "
        "(SELECT 1 FROM DESCON X WHERE X.EMPRESA = TABEMPRESA.EMPRESA) OR EXISTS (SELECT 1 FROM PPA_ACOES X WHERE "
        "X.EMPRESA = TABEMPRESA.EMPRESA) ORDER BY TABEMPRESA.EMPRESA"));
    // A refused row of the general query or of the entities is told and skipped.
    for (ClientDataSet *c : {&QrGeral, &CdsEntidade})
        c->onUpdateError = [](const db::UpdateRow &, const db::Error &e) {
            MensagemDlg(QStringLiteral("Atenção: O seguinte erro ocorreu: \r\r") + TextoErroUsuario(e) + QStringLiteral("\r")
                            + QStringLiteral("\r") + QStringLiteral("Operação Cancelada !!!"),
                Dlg::Warning, Dlg::Ok);
        };
    // A buffer with no command text: its fields are declared first, since createDataSet builds the
    // empty set from them.
    CdsImp.addField(QStringLiteral("Entidade"), db::FieldType::String, 155);
    CdsImp.addField(QStringLiteral("Descr"), db::FieldType::String, 255);
    CdsImp.createDataSet();
}

// The one place where QrGeral changes its text: the old result is closed first, so rows read
// earlier through it are gone after any balance method.
void TdmAuxiliar::abre(const QString &sql)
{
    QrGeral.close();
    QrGeral.setCommandText(sql);
    QrGeral.open();
}

// Returns four rows told apart by COD. '1' is TOTOR plus the RECALP changes, '2' the revenue
// received, '3' DOTAC plus the DESALD changes and '4' the VADEM total of DESPES. Column names come
// from the first SELECT, so the value is read as SALDO_FINAL. Without matching entries '1' and '2'
// are null, while '3' and '4' fall back to 0. Only the DESALD and DESPES sums are limited by date,
// up to 31 December.
void TdmAuxiliar::receita_despesa(const QString &FILTRO, const QString &ANO, const QString &FILTROW)
{
    const QString fim = QStringLiteral("31.12.") + ano4(ANO);
    const QString entidade = QStringLiteral(" INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = R.EMPRESA");
    // RDB$DATABASE is Firebird's one-row system table, so each SELECT around the subqueries yields
    // exactly one row. FILTROW goes only where the subquery has no WHERE of its own, in the DOTAC
    // sum; the others already have one and take FILTRO.
    abre(QStringLiteral(
             "SELECT '1' AS COD, CAST((SELECT SUM(R.TOTOR) FROM RECDIS R") + entidade
         + QStringLiteral(" WHERE R.EXTRA = 'N'") + FILTRO
         + QStringLiteral(") + COALESCE((SELECT SUM(A.VALOR) FROM RECALP A INNER JOIN RECDIS R ON R.FICHA = A.FICHA")
         + entidade + QStringLiteral(" WHERE R.EXTRA = 'N'") + FILTRO
         + QStringLiteral("), 0) AS DOUBLE PRECISION) AS SALDO_FINAL FROM RDB$DATABASE"
                          " UNION ALL SELECT '2', CAST((SELECT SUM(A.VAREC) FROM RECEIT A INNER JOIN RECDIS R ON R.FICHA = A.FICHA")
         + entidade + QStringLiteral(" WHERE R.EXTRA = 'N'") + FILTRO
         + QStringLiteral(") AS DOUBLE PRECISION) FROM RDB$DATABASE"
                          " UNION ALL SELECT '3', CAST(COALESCE((SELECT SUM(R.DOTAC) FROM DESDIS R")
         + entidade + FILTROW
         + QStringLiteral("), 0) + COALESCE((SELECT SUM(A.VALOR) FROM DESALD A INNER JOIN DESDIS R ON R.FICHA = A.FICHA")
         + entidade + QStringLiteral(" WHERE A.DTLAN <= '") + fim + QStringLiteral("'") + FILTRO
         + QStringLiteral("), 0) AS DOUBLE PRECISION) FROM RDB$DATABASE"
                          " UNION ALL SELECT '4', COALESCE((SELECT CAST(SUM(A.VADEM) AS DOUBLE PRECISION) FROM DESPES A "
                          "INNER JOIN DESDIS R ON R.FICHA = A.FICHA")
         + entidade + QStringLiteral(" WHERE A.DATAE <= '") + fim + QStringLiteral("' AND R.EXTRA = 'N'") + FILTRO
         + QStringLiteral("), 0) FROM RDB$DATABASE"));
}

// The limit is inclusive, so entries dated 1 January of the year are part of the opening balance,
// together with all earlier ones.
void TdmAuxiliar::SALDO_ANTERIOR_CONTAS(const QString &ANO, const QString &FILTRO)
{
    abre(caixa(QStringLiteral("01.01.") + ano4(ANO), FILTRO));
}

// Same sum as the opening balance, with the limit moved to 31 December of ANO.
void TdmAuxiliar::SALDO_EXERCICIO_SEGUINTE(const QString &ANO, const QString &FILTRO)
{
    abre(caixa(QStringLiteral("31.12.") + ano4(ANO), FILTRO));
}

// Credit minus debit, so credits of 900 and debits of 100 give 800.00. No indicator is tested,
// hence the journal without the chart. There is no HAVING, so one row comes back even without
// entries, with a null SALDO.
void TdmAuxiliar::RECEITA_ORCAMENTARIA(const QString &ANO, const QString &FILTRO)
{
    abre(saldo(QStringLiteral("SUM(C.CREDI) - SUM(C.DEBIT)")) + diario(false) + QStringLiteral(" WHERE ")
         + prefixos({QStringLiteral("6212"), QStringLiteral("6213")}) + QStringLiteral(" AND C.IE < 34 AND C.DATAE <= '31.12.")
         + ano4(ANO) + QStringLiteral("'") + FILTRO);
}

// The left joins keep entries that have no matching DESPES or DESDIS row; inner joins would drop
// them from the total. The HAVING removes the row when the total is zero or null, so the caller
// can meet an empty result here.
void TdmAuxiliar::DESPESA_ORCAMENTARIA(const QString &ANO, const QString &FILTRO)
{
    abre(saldo(QStringLiteral("SUM(C.CREDI) - SUM(C.DEBIT)")) + diario(true)
         + QStringLiteral(" LEFT JOIN DESPES E ON E.PKEMP = C.PKEMP LEFT JOIN DESDIS S ON S.FICHA = E.FICHA WHERE "
                          "C.BALCO LIKE '62213%' AND C.IE < 34 AND C.DATAE <= '31.12.")
         + ano4(ANO) + QStringLiteral("'") + FILTRO + QStringLiteral(" HAVING SUM(C.CREDI) - SUM(C.DEBIT) <> 0"));
}

namespace {

// Sum of (debit minus credit) or (credit minus debit) per entry, with the chart and the entities.
QString porLancamento(bool devedor, const QString &condicao, const QString &filtro, bool naoZero)
{
    // The side is chosen so that the normal balance is positive: with debit 500 and credit 200,
    // devedor gives 300.00 and the other case -300.00. With naoZero a zero or null sum returns no
    // row at all; without it there is always one row.
    const QString dif = devedor ? QStringLiteral("C.DEBIT - C.CREDI") : QStringLiteral("C.CREDI - C.DEBIT");
    return saldo(QStringLiteral("SUM(") + dif + QLatin1Char(')')) + diario(true) + QStringLiteral(" WHERE ") + condicao
           + filtro + (naoZero ? QStringLiteral(" HAVING SUM(") + dif + QStringLiteral(") <> 0") : QString());
}

} // namespace

// Accounts starting with 1 whose indicator is F, debit minus credit. An entry marked F counts here
// even if its account is marked P in the chart.
void TdmAuxiliar::ATIVO_FINANCEIRO(const QString &ANO, const QString &FILTRO)
{
    abre(porLancamento(true, QStringLiteral("C.BALCO LIKE '1%' AND ") + Indicador
             + QStringLiteral(" = 'F' AND C.IE <= 34 AND C.DATAE <= '31.12.") + ano4(ANO) + QLatin1Char('\''),
        FILTRO, true));
}

// Counterpart of ATIVO_FINANCEIRO: the same accounts and limits with indicator P, so an entry
// whose indicator is neither F nor P falls in neither total.
void TdmAuxiliar::ATIVO_PERMANENTE(const QString &ANO, const QString &FILTRO)
{
    abre(porLancamento(true, QStringLiteral("C.BALCO LIKE '1%' AND ") + Indicador
             + QStringLiteral(" = 'P' AND C.IE <= 34 AND C.DATAE <= '31.12.") + ano4(ANO) + QLatin1Char('\''),
        FILTRO, true));
}

void TdmAuxiliar::PASSIVO_FINANCEIRO(const QString &ANO, const QString &FILTRO)
{
    // Both parts share these limits, so they cover the same period and the same IE range.
    const QString fim = QStringLiteral(" AND C.IE <= 34 AND C.DATAE <= '31.12.") + ano4(ANO) + QLatin1Char('\'');
    const QString parte1 = porLancamento(false, QStringLiteral("C.BALCO LIKE '2%' AND ") + Indicador + QStringLiteral(" = 'F'") + fim, FILTRO, true);
    // The second part takes its accounts by prefix alone, without looking at the indicator.
    const QString parte2 = QStringLiteral("SELECT SUM(C.CREDI - C.DEBIT) AS SALDO") + diario(true) + QStringLiteral(" WHERE ")
                           + prefixos({QStringLiteral("6311"), QStringLiteral("6317")}) + fim + FILTRO;
    // UNION ALL is needed: a plain UNION would merge two equal amounts, turning 100 + 100 into
    // 100. The outer sum skips a part that is missing or null, so 1000 and 250 give 1250, and 250
    // alone stays 250.
    abre(QStringLiteral("SELECT SUM(X.SALDO) AS SALDO FROM (") + parte1 + QStringLiteral(" UNION ALL ") + parte2
         + QStringLiteral(") X"));
}

// Accounts starting with 23 are left out although they begin with 2, so they cannot enter the
// total even when marked P.
void TdmAuxiliar::PASSIVO_PERMANENTE(const QString &ANO, const QString &FILTRO)
{
    abre(porLancamento(false, QStringLiteral("C.BALCO LIKE '2%' AND C.BALCO NOT LIKE '23%' AND ") + Indicador
             + QStringLiteral(" = 'P' AND C.IE <= 34 AND C.DATAE <= '31.12.") + ano4(ANO) + QLatin1Char('\''),
        FILTRO, true));
}

// Accounts starting with 4, credit minus debit, up to IE 33; the balance methods for assets and
// liabilities go up to 34.
void TdmAuxiliar::VARIACOES_AUMENTATIVAS_ATIVAS(const QString &ANO, const QString &FILTRO)
{
    abre(saldo(QStringLiteral("SUM(C.CREDI - C.DEBIT)")) + diario(false)
         + QStringLiteral(" WHERE C.BALCO LIKE '4%' AND C.IE <= 33 AND C.DATAE <= '31.12.") + ano4(ANO)
         + QLatin1Char('\'') + FILTRO);
}

// Mirror of the previous method for accounts starting with 3, with the sign turned round so that a
// debit balance is positive.
void TdmAuxiliar::VARIACOES_AUMENTATIVAS_PASSIVA(const QString &ANO, const QString &FILTRO)
{
    abre(saldo(QStringLiteral("SUM(C.DEBIT - C.CREDI)")) + diario(false)
         + QStringLiteral(" WHERE C.BALCO LIKE '3%' AND C.IE <= 33 AND C.DATAE <= '31.12.") + ano4(ANO)
         + QLatin1Char('\'') + FILTRO);
}

// Gives three rows without a label: debit balance of 5317 and 5327, credit balance of the 4511 and
// 4513 accounts, and the credits of 21881 with indicator F. The parts are built without the
// non-zero test, so a part with no entries still holds its row, and UNION ALL keeps equal values
// apart.
void TdmAuxiliar::RESTOS_PAGAR_RECEITA(const QString &ANO, const QString &FILTRO)
{
    const QString a = ano4(ANO);
    const QString inicio = QStringLiteral("'01.01.") + a + QLatin1Char('\'');
    const QString fim = QStringLiteral("'31.12.") + a + QLatin1Char('\'');
    // Only this first part includes entries dated 1 January (>=); the other two begin after that
    // day (>).
    abre(porLancamento(true, QStringLiteral("C.IE <= 33 AND C.DATAE >= ") + inicio + QStringLiteral(" AND C.DATAE <= ") + fim
                                 + QStringLiteral(" AND ") + prefixos({QStringLiteral("5317"), QStringLiteral("5327")}),
             FILTRO, false)
         + QStringLiteral(" UNION ALL ")
         + porLancamento(false, QStringLiteral("C.IE <= 33 AND C.DATAE > ") + inicio + QStringLiteral(" AND C.DATAE <= ") + fim
                                    + QStringLiteral(" AND ")
                                    + prefixos({QStringLiteral("45112"), QStringLiteral("451320201"), QStringLiteral("451320202"),
                                        QStringLiteral("451320205"), QStringLiteral("451320299")}),
             FILTRO, false)
         + QStringLiteral(" UNION ALL ") + saldo(QStringLiteral("SUM(C.CREDI)")) + diario(true)
         + QStringLiteral(" WHERE C.IE < 34 AND C.DATAE > ") + inicio + QStringLiteral(" AND C.DATAE <= ") + fim
         + QStringLiteral(" AND C.BALCO LIKE '21881%' AND ") + Indicador + QStringLiteral(" = 'F'") + FILTRO);
}

// Expense side of RESTOS_PAGAR_RECEITA, again three unlabelled rows: debit balance of the 3511 and
// 3513 accounts, credit balance of 8962102 and 8962203, and the debits of 21881 with indicator F.
// Here it is the second part that includes 1 January, and it stops at IE 32.
void TdmAuxiliar::RESTOS_PAGAR_DESPESA(const QString &ANO, const QString &FILTRO)
{
    const QString a = ano4(ANO);
    const QString inicio = QStringLiteral("'01.01.") + a + QLatin1Char('\'');
    const QString fim = QStringLiteral("'31.12.") + a + QLatin1Char('\'');
    abre(porLancamento(true, QStringLiteral("C.IE <= 33 AND C.DATAE > ") + inicio + QStringLiteral(" AND C.DATAE <= ") + fim
                                 + QStringLiteral(" AND ")
                                 + prefixos({QStringLiteral("3511201"), QStringLiteral("3511202"), QStringLiteral("3511203"),
                                     QStringLiteral("3511209"), QStringLiteral("3513201"), QStringLiteral("351320201"),
                                     QStringLiteral("351320202"), QStringLiteral("351320299")}),
             FILTRO, false)
         + QStringLiteral(" UNION ALL ")
         + porLancamento(false, QStringLiteral("C.IE <= 32 AND C.DATAE >= ") + inicio + QStringLiteral(" AND C.DATAE <= ") + fim
                                    + QStringLiteral(" AND SUBSTRING(C.BALCO FROM 1 FOR 7) IN ('8962102', '8962203')"),
             FILTRO, false)
         + QStringLiteral(" UNION ALL ") + saldo(QStringLiteral("SUM(C.DEBIT)")) + diario(true)
         + QStringLiteral(" WHERE C.IE < 34 AND C.DATAE > ") + inicio + QStringLiteral(" AND C.DATAE <= ") + fim
         + QStringLiteral(" AND C.BALCO LIKE '21881%' AND ") + Indicador + QStringLiteral(" = 'F'") + FILTRO);
}

// Opens the entity list on first use and leaves it open, so later calls search the rows already
// loaded. A successful search also moves the current row of CdsEntidade. Text that is not a whole
// number gives 0, just like an unknown entity.
int TdmAuxiliar::RETORNA_ENTIDADE(const QString &E)
{
    if (!CdsEntidade.isActive())
        CdsEntidade.open();
    const QString e = E.trimmed();
    if (e.isEmpty() || e == QLatin1String("0"))
        return 0;
    bool ok = false;
    const int empresa = e.toInt(&ok);
    if (!ok || !CdsEntidade.locate(QStringLiteral("EMPRESA"), empresa))
        return 0;
    return CdsEntidade.field(QStringLiteral("CODTRESKA")).asInt();
}

// Month 13 is the closing period: 1 gives "JANEIRO" and 13 "ENCERRAMENTO", while 0 or 14 gives an
// empty text instead of reading outside the array.
QString TdmAuxiliar::RETORNA_NOME_MES(int MES)
{
    static const char *const nomes[] = {"JANEIRO", "FEVEREIRO", "MARCO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO",
        "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO", "ENCERRAMENTO"};
    return MES >= 1 && MES <= 13 ? QString::fromLatin1(nomes[MES - 1]) : QString();
}

bool TdmAuxiliar::VALIDA_BANCO(const QString &E)
{
    static const QString bancos = QStringLiteral(
        "001 - 003 - 004 - 008 - 021 - 024 - 025 - 027 - 029 - 031 - 033 - 035 - 036 - 037 - 038 - 039 - 040 - 041 - "
        "044 - 045 - 047 - 048 - 062 - 063 - 064 - 065 - 066 - 069 - 070 - 072 - 073 - 074 - 075 - 096 - 104 - 107 - "
        "116 - 148 - 151 - 175 - 204 - 208 - 210 - 212 - 213 - 214 - 215 - 217 - 218 - 222 - 224 - 225 - 229 - 230 - "
        "233 - 237 - 241 - 243 - 246 - 247 - 248 - 249 - 250 - 252 - 254 - 263 - 265 - 266 - 300 - 318 - 320 - 341 - "
        "347 - 351 - 353 - 356 - 366 - 370 - 376 - 389 - 392 - 394 - 399 - 409 - 412 - 422 - 453 - 456 - 464 - 477 - "
        "479 - 487 - 488 - 492 - 494 - 495 - 505 - 600 - 604 - 610 - 611 - 612 - 613 - 623 - 626 - 630 - 633 - 634 - "
        "637 - 638 - 641 - 643 - 650 - 652 - 653 - 654 - 655 - 707 - 719 - 721 - 724 - 734 - 735 - 738 - 739 - 740 - "
        "741 - 743 - 744 - 745 - 746 - 747 - 748 - 749 - 751 - 752 - 753 - 755 - 756 - 757");
    return bancos.contains(E.isEmpty() ? QStringLiteral("001") : E);
}
