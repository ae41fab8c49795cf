// The updated budget-law statements up to a period end: laws and decrees, programs with their updated
// appropriation, functional lines, the goal of each line, the revenue estimate and the alterations.
#include "planning/tdminicial.h"

#include "planning/planejamentosql.h"
#include "planning/resultadosplanejamento.h"

#include "shell/tdm.h"

#include <stdexcept>

using namespace planejamento;

namespace {

// The court codes of the first budget record of the program of alias `a` (lowest FICHA).
QString codigosPrimeiraFicha(const QString &a, bool comCodlo)
{
    // Each code is a separate scalar subquery, but they sort by FICHA alike and so read the same
    // budget record. The LEFT JOINs keep that record when its code is not registered: the column
    // is then null instead of coming from the next FICHA.
    const QString base = QStringLiteral("(SELECT FIRST 1 %1 FROM DESDIS XF %2 WHERE XF.PROGRAMA = %3.PROGRAMA "
                                        "AND XF.EXTRA = 'N' ORDER BY XF.FICHA) AS %4");
    QString s = base.arg(QStringLiteral("E.CODTRESKA"), QStringLiteral("LEFT JOIN TABEMPRESA E ON E.EMPRESA = XF.EMPRESA"), a,
                    QStringLiteral("UG"))
        + QStringLiteral(", ")
        + base.arg(QStringLiteral("O.CODTRESKA"),
            QStringLiteral("LEFT JOIN TABORGAO O ON O.PODER = XF.PODER AND O.ORGAO = XF.ORGAO"), a, QStringLiteral("UO"))
        + QStringLiteral(", ")
        + base.arg(QStringLiteral("U.CODTRESKA"),
            QStringLiteral("LEFT JOIN TABUNIDADE U ON U.PODER = XF.PODER AND U.ORGAO = XF.ORGAO AND U.UNIDADE = XF.UNIDADE"),
            a, QStringLiteral("UE"));
    // CODLO sits on the budget record itself, so the join slot stays empty.
    if (comCodlo)
        s += QStringLiteral(", ") + base.arg(QStringLiteral("XF.CODLO"), QString(), a, QStringLiteral("CODLO"));
    return s;
}

// Builds the list of programs of one TIPO and leaves :DTFIM open. SALDO adds the alterations up to
// :DTFIM to DOTACAO when UG, UO and UE were all found. With DOTACAO 1000 and alterations 300 and
// -50 it is 1250; with a null UE it stays 1000.
QString programasLoa(const QString &tipo, bool comCodlo)
{
    // The CASE reads UG, UO and UE by name, which needs them computed first, in the inner
    // selection T. A record with DOTAC 0 still counts once it has an alteration by the period end,
    // so a program that lives on credits alone is listed.
    return QStringLiteral("SELECT T.*, CAST(T.DOTACAO + CASE WHEN T.UG IS NOT NULL AND T.UO IS NOT NULL AND T.UE IS NOT NULL "
                          "THEN COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z JOIN DESDIS Y ON Y.FICHA = Z.FICHA "
                          "WHERE Y.PROGRAMA = T.PROGRAMA AND Y.EXTRA = 'N' AND Z.DTLAN <= :DTFIM), 0) ELSE 0 END "
                          "AS NUMERIC(18, 2)) AS SALDO FROM (SELECT A.PROGRAMA, P.NOME, P.TIPO, SUM(A.DOTAC) AS DOTACAO, ")
        + codigosPrimeiraFicha(QStringLiteral("A"), comCodlo)
        + QStringLiteral(" FROM DESDIS A JOIN TABPROGRAMA P ON P.PROGRAMA = A.PROGRAMA WHERE A.EXTRA = 'N' AND P.TIPO = '%1' "
                         "AND (A.DOTAC <> 0 OR EXISTS (SELECT 1 FROM DESALD D WHERE D.FICHA = A.FICHA AND D.DTLAN <= :DTFIM)) "
                         "GROUP BY A.PROGRAMA, P.NOME, P.TIPO) T ORDER BY T.PROGRAMA")
              .arg(tipo);
}

// The plan actions of the current line: court codes, function, subfunction, program and project.
QString chaveDaLinha(const QString &a, const QString &c)
{
    // The aliases E, O and U must come from joinsCodigosTCE in the same statement, and
    // parametrosDaLinha supplies the seven parameters. A null on either side equals nothing in
    // SQL, so a line with a missing code matches no action.
    return QStringLiteral("E.CODTRESKA = :UG AND O.CODTRESKA = :UO AND U.CODTRESKA = :UE AND %1.FUNCAO = :FUNCAO "
                          "AND %1.SUBFUNCAO = :SUBFUNCAO AND %2.PROGRAMA = :PROGRAMA AND %1.PROJATIV = :PROJATIV")
        .arg(a, c);
}

// Gives the aliases A and C that chaveDaLinha is called with; the court code joins are appended
// right after it.
const QString AcoesDaLinha = QStringLiteral(" FROM PPA_ACOES A JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG");

// The six amounts of the alteration statements over DESALD rows Z of records Y; `supl` and `esp` tell
// a supplementary and a special record apart.
QString seisValores(const QString &supl, const QString &esp)
{
    // Adds up positive IE 1 rows and the negative IE 2 and 3 rows with their sign turned. Rows of
    // IE 1 with 100, IE 2 with -40 and IE 3 with 30 give 140 here, and the 30 goes to the IE 3 sum
    // below.
    const QString anul = QStringLiteral("SUM(CASE WHEN %1 AND Z.IE = 1 AND Z.VALOR > 0 THEN Z.VALOR "
                                        "WHEN %1 AND Z.IE IN (2, 3) AND Z.VALOR < 0 THEN -Z.VALOR ELSE 0 END)");
    const QString fonte = QStringLiteral("SUM(CASE WHEN %1 AND Z.IE = %2 AND Z.VALOR > 0 THEN Z.VALOR ELSE 0 END)");
    // Without a GROUP BY, SUM over no rows is null, hence the COALESCE around each amount.
    return QStringLiteral("COALESCE(%1, 0) AS SUPLANULACAO, COALESCE(%2, 0) AS SUPLEXCESSO, COALESCE(%3, 0) AS SUPLSUPERAVIT, "
                          "COALESCE(%4, 0) AS ESPANULACAO, COALESCE(%5, 0) AS ESPEXCESSO, COALESCE(%6, 0) AS ESPSUPERAVIT")
        .arg(anul.arg(supl), fonte.arg(supl).arg(2), fonte.arg(supl).arg(3), anul.arg(esp), fonte.arg(esp).arg(2),
            fonte.arg(esp).arg(3));
}

// Credit kinds of the statements with credit kinds: supplementary by appropriation or 'OR'; special
// without appropriation and with no kind or 'ES'.
const QString SuplCredito = QStringLiteral("(Y.DOTAC <> 0 OR Y.CREDITO = 'OR')");
// The two tests never hold together: a record with DOTAC 0 and 'OR' is supplementary. One with
// DOTAC 0 and another kind, such as 'EX', falls in neither and adds nothing to the six amounts.
const QString EspCredito = QStringLiteral("(Y.DOTAC = 0 AND (Y.CREDITO IS NULL OR Y.CREDITO = 'ES'))");

} // namespace

void TdmInicial::DECLARACAO_NEGATIVA(const QString &dtfim)
{
    // The numbers are cast to text so that the three parts of the UNION share a type, and ORDER BY
    // 2, 1 therefore sorts them as text within a year: '10' comes before '9'. The PARAMORC laws
    // come in without a date test, while the laws and decrees of CADDECRETO must be launched by
    // the period end.
    abre(QrGeral,
        QStringLiteral("SELECT DISTINCT CAST(A.LEI AS VARCHAR(20)) AS LEI, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, '03' AS TIPO "
                       "FROM CADDECRETO A WHERE A.DTLAN <= :DTFIM AND NOT EXISTS (SELECT 1 FROM PARAMORC P "
                       "WHERE CAST(P.LEI AS VARCHAR(20)) = CAST(A.LEI AS VARCHAR(20)) "
                       "AND EXTRACT(YEAR FROM P.DTLEI) = EXTRACT(YEAR FROM A.DTLEI)) "
                       "UNION SELECT CAST(P.LEI AS VARCHAR(20)), EXTRACT(YEAR FROM P.DTLEI), '03' FROM PARAMORC P "
                       "UNION SELECT CAST(A.DECRETONUM AS VARCHAR(20)), EXTRACT(YEAR FROM A.DTLAN), '06' FROM CADDECRETO A "
                       "WHERE A.DTLAN <= :DTFIM ORDER BY 2, 1"),
        { { QStringLiteral("DTFIM"), data(dtfim) } });
}

// Returns the statement text without running it. The period end is bound when AbreProgramasLOA
// opens the text, so the argument here has no use.
QString TdmInicial::PROGRAMA_CONTINUADO_LDO(const QString &)
{
    return programasLoa(QStringLiteral("P"), false);
}

// Differs from the continued programs in the TIPO and in the extra CODLO column.
QString TdmInicial::PROGRAMA_NAO_CONTINUADO_LDO(const QString &)
{
    return programasLoa(QStringLiteral("A"), true);
}

// Leaves the programs in QrGeral, whose current row BUSCA_LOA, SOMA_META and COD_ACAO read
// afterwards. Another method that opens QrGeral, such as QUADRO_18, replaces these rows.
void TdmInicial::AbreProgramasLOA(const QString &statement, const QString &dtfim)
{
    abre(QrGeral, statement, { { QStringLiteral("DTFIM"), data(dtfim) } });
}

void TdmInicial::BUSCA_LOA(const QString &dtfim)
{
    // A line is the sum of the budget records that share program, court codes, function,
    // subfunction and project. Two records of 500 and 300 with one alteration of 50 give DOTACAO
    // 800 and SALDO 850. The lines stay in DM->CdsAux, where SOMA_META and COD_ACAO take their key
    // from.
    abre(&DM->CdsAux,
        QStringLiteral("SELECT T.*, CAST(T.DOTACAO + COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z JOIN DESDIS Y ON Y.FICHA = Z.FICHA")
            + joinsCodigosTCE(QStringLiteral("Y"))
            + QStringLiteral("WHERE Y.EXTRA = 'N' AND Z.DTLAN <= :DTFIM AND E.CODTRESKA = T.UG AND O.CODTRESKA = T.UO "
                             "AND U.CODTRESKA = T.UE AND Y.PROGRAMA = T.PROGRAMA AND Y.FUNCAO = T.FUNCAO "
                             "AND Y.SUBFUNCAO = T.SUBFUNCAO AND Y.PROJATIV = T.PROJATIV), 0) AS NUMERIC(18, 2)) AS SALDO "
                             "FROM (SELECT A.PROGRAMA, E.CODTRESKA AS UG, O.CODTRESKA AS UO, U.CODTRESKA AS UE, A.FUNCAO, "
                             "A.SUBFUNCAO, A.PROJATIV, SUM(A.DOTAC) AS DOTACAO FROM DESDIS A")
            + joinsCodigosTCE(QStringLiteral("A"))
            + QStringLiteral("WHERE A.PROGRAMA = :PROGRAMA AND A.EXTRA = 'N' AND (A.DOTAC <> 0 OR EXISTS (SELECT 1 FROM DESALD D "
                             "WHERE D.FICHA = A.FICHA AND D.DTLAN <= :DTFIM)) GROUP BY A.PROGRAMA, E.CODTRESKA, O.CODTRESKA, "
                             "U.CODTRESKA, A.FUNCAO, A.SUBFUNCAO, A.PROJATIV) T ORDER BY T.UG, T.UO, T.UE, T.FUNCAO, T.SUBFUNCAO, T.PROJATIV"),
        { { QStringLiteral("DTFIM"), data(dtfim) }, { QStringLiteral("PROGRAMA"), QrGeral->value(QStringLiteral("PROGRAMA")) } });
}

namespace {

// The goal column of the LDO year, or the message that there is none.
QString colunaMetaOuErro(const QString &meta)
{
    const QString m = colunaMeta(meta);
    // The name is spliced into the SQL text, so an empty one would leave a broken expression such
    // as "A.". Throwing here stops that before any statement is opened.
    if (m.isEmpty())
        throw std::runtime_error(semColunaLdo().toStdString());
    return m;
}

// Collects the values named in chaveDaLinha plus :DTFIM. Both sets must stand on the wanted row:
// the program comes from one, the six other keys from the other.
QVariantMap parametrosDaLinha(const ClientDataSet &linha, const ClientDataSet &programa, const QString &dtfim)
{
    QVariantMap p { { QStringLiteral("DTFIM"), data(dtfim) }, { QStringLiteral("PROGRAMA"), programa.value(QStringLiteral("PROGRAMA")) } };
    for (const char *f : { "UG", "UO", "UE", "FUNCAO", "SUBFUNCAO", "PROJATIV" })
        p.insert(QLatin1String(f), linha.value(QLatin1String(f)));
    return p;
}

// The condition is fixed to alias A and :DTFIM, so a statement using it must name PPA_ACOES A and
// bind that date. Callers put the leading AND themselves.
QString acaoValida()
{
    return entradaVigente(QStringLiteral("A"), QStringLiteral("DTFIM")) + QStringLiteral(" AND NOT ")
        + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("DTFIM"));
}

} // namespace

// Leaves one row in CdsAux2 with the goal of the current line, or none when the line has no valid
// action. Goals of 10 and 5 with an alteration of -3 give SALDOMETA 12.
void TdmInicial::SOMA_META(const QString &dtfim)
{
    // The alterations subquery depends on the parameters and not on the outer row, so it is added
    // once and not per action. An aggregate without GROUP BY would give a row even with nothing
    // found; the HAVING turns that into an empty set.
    const QString m = colunaMetaOuErro(CAMPO_LDO(QStringLiteral("META")));
    // The alterations count for the actions of the line that are not excluded by the period end.
    abre(CdsAux2,
        QStringLiteral("SELECT CAST(SUM(COALESCE(A.%1, 0)) + COALESCE((SELECT SUM(COALESCE(X.%1, 0)) FROM PPA_ACAOALT X "
                       "JOIN PPA_ACOES A ON A.CODACAO = X.CODACAO JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG")
                .arg(m)
            + joinsCodigosTCE(QStringLiteral("A")) + QStringLiteral("WHERE ") + chaveDaLinha(QStringLiteral("A"), QStringLiteral("C"))
            + QStringLiteral(" AND ") + leiEmVigor(QStringLiteral("X.CODLEI"), QStringLiteral("DTFIM")) + QStringLiteral(" AND NOT ")
            + acaoExcluida(QStringLiteral("X.CODACAO"), QStringLiteral("DTFIM"))
            + QStringLiteral("), 0) AS NUMERIC(18, 2)) AS SALDOMETA") + AcoesDaLinha + joinsCodigosTCE(QStringLiteral("A"))
            + QStringLiteral("WHERE ") + chaveDaLinha(QStringLiteral("A"), QStringLiteral("C")) + QStringLiteral(" AND ") + acaoValida()
            + QStringLiteral(" HAVING COUNT(*) > 0"),
        parametrosDaLinha(DM->CdsAux, *QrGeral, dtfim));
}

// Picks the lowest CODACAO of the line whose goal plus alterations is not zero, and returns it as
// text for SALDO_META. It reopens CdsAux2, so a SALDOMETA read from there must be taken before
// this call.
QString TdmInicial::COD_ACAO(const QString &dtfim)
{
    const QString m = colunaMetaOuErro(CAMPO_LDO(QStringLiteral("META")));
    abre(CdsAux2,
        QStringLiteral("SELECT FIRST 1 A.CODACAO") + AcoesDaLinha + joinsCodigosTCE(QStringLiteral("A")) + QStringLiteral("WHERE ")
            + chaveDaLinha(QStringLiteral("A"), QStringLiteral("C")) + QStringLiteral(" AND ") + acaoValida()
            + QStringLiteral(" AND COALESCE(A.%1, 0) + COALESCE((SELECT SUM(COALESCE(X.%1, 0)) FROM PPA_ACAOALT X "
                             "WHERE X.CODACAO = A.CODACAO), 0) <> 0 ORDER BY A.CODACAO")
                  .arg(m),
        parametrosDaLinha(DM->CdsAux, *QrGeral, dtfim));
    // An empty string tells the caller that no action of the line has a goal.
    return CdsAux2->isEmpty() ? QString() : CdsAux2->field(QStringLiteral("CODACAO")).asString();
}

// Works from the action code and the date alone, without the current line. A goal of 20 with an
// alteration of 5 in force gives 25; the set is empty when the action is not valid at the period
// end.
void TdmInicial::SALDO_META(const QString &CODIGOACAOMETA, const QString &dtfim)
{
    const QString m = colunaMetaOuErro(CAMPO_LDO(QStringLiteral("META")));
    abre(CdsAux2,
        QStringLiteral("SELECT CAST(COALESCE(A.%1, 0) + COALESCE((SELECT SUM(COALESCE(X.%1, 0)) FROM PPA_ACAOALT X "
                       "WHERE X.CODACAO = A.CODACAO AND ")
                .arg(m)
            + leiEmVigor(QStringLiteral("X.CODLEI"), QStringLiteral("DTFIM"))
            + QStringLiteral("), 0) AS NUMERIC(18, 2)) AS SALDOMETA FROM PPA_ACOES A WHERE A.CODACAO = :CODACAO AND ") + acaoValida(),
        { { QStringLiteral("DTFIM"), data(dtfim) }, { QStringLiteral("CODACAO"), inteiro(CODIGOACAOMETA) } });
}

namespace {

// One row per decree with alterations up to :DTFIM of records whose credit kind is not 'EX'; its six
// amounts sum every alteration of the decree, whatever its date.
QString alteracoesPorDecreto(const QString &supl, const QString &esp)
{
    // D decides which decrees appear, and there the date and credit kind tests apply; V adds up
    // amounts by decree without those tests. The conditions passed in must use alias Y, the budget
    // record inside V.
    return QStringLiteral("SELECT '06' AS TIPO, D.DECRETONUM AS NUMERO, D.DECRETO, D.ANONUMERO, D.HISTORICO AS FINALIDADE, "
                          "COALESCE(V.SUPLANULACAO, 0) AS SUPLANULACAO, COALESCE(V.SUPLEXCESSO, 0) AS SUPLEXCESSO, "
                          "COALESCE(V.SUPLSUPERAVIT, 0) AS SUPLSUPERAVIT, COALESCE(V.ESPANULACAO, 0) AS ESPANULACAO, "
                          "COALESCE(V.ESPEXCESSO, 0) AS ESPEXCESSO, COALESCE(V.ESPSUPERAVIT, 0) AS ESPSUPERAVIT "
                          "FROM (SELECT B.DECRETONUM, B.DECRETO, EXTRACT(YEAR FROM A.DTLAN) AS ANONUMERO, B.HISTORICO "
                          "FROM DESALD A JOIN CADDECRETO B ON B.DECRETO = A.DECRETO JOIN DESDIS C ON C.FICHA = A.FICHA "
                          "WHERE (C.CREDITO IS NULL OR C.CREDITO <> 'EX') AND ((A.IE = 1 AND A.VALOR > 0) OR A.IE IN (2, 3)) "
                          "AND A.DTLAN <= :DTFIM GROUP BY B.DECRETONUM, B.DECRETO, EXTRACT(YEAR FROM A.DTLAN), B.HISTORICO) D "
                          "LEFT JOIN (SELECT Z.DECRETO, ")
        + seisValores(supl, esp)
        + QStringLiteral(" FROM DESALD Z JOIN DESDIS Y ON Y.FICHA = Z.FICHA GROUP BY Z.DECRETO) V ON V.DECRETO = D.DECRETO "
                         "ORDER BY D.ANONUMERO, D.DECRETO");
}

} // namespace

void TdmInicial::QUADRO_18(const QString &dtfim)
{
    // Splits by appropriation alone. A record with DOTAC 0 and CREDITO 'OR' counts as special here
    // but as supplementary in PERCENTUAL_AUTORIZADO_SUPLEMENTACAO.
    abre(QrGeral, alteracoesPorDecreto(QStringLiteral("Y.DOTAC <> 0"), QStringLiteral("Y.DOTAC = 0")),
        { { QStringLiteral("DTFIM"), data(dtfim) } });
}

void TdmInicial::PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(const QString &dtfim)
{
    abre(QrGeral, alteracoesPorDecreto(SuplCredito, EspCredito), { { QStringLiteral("DTFIM"), data(dtfim) } });
}

void TdmInicial::DEMONSTRATIVO_ALTORC(const QString &dtfim)
{
    // V is a single row of totals, and here the date test limits the amounts themselves. The cross
    // join with CADCLI repeats that row per CADCLI record, which FIRST 1 cuts back to one; an
    // empty CADCLI gives no row.
    abre(QrGeral,
        QStringLiteral("SELECT FIRST 1 V.* FROM CADCLI, (SELECT ") + seisValores(SuplCredito, EspCredito)
            + QStringLiteral(" FROM DESALD Z JOIN DESDIS Y ON Y.FICHA = Z.FICHA WHERE Z.DTLAN <= :DTFIM) V"),
        { { QStringLiteral("DTFIM"), data(dtfim) } });
}

QString TdmInicial::RECEITA_PREVISTA(const QString &dtfim)
{
    // RDB$DATABASE is Firebird's one-row system table, so a row comes back even when both revenue
    // tables are empty, and the COALESCEs then make it 0.
    abre(QrGeral,
        QStringLiteral("SELECT COALESCE((SELECT SUM(TOTOR) FROM RECDIS WHERE EXTRA = 'N'), 0) + COALESCE((SELECT SUM(VALOR) "
                       "FROM RECALP WHERE DTLAN <= :DTFIM), 0) AS SALDO FROM RDB$DATABASE"),
        { { QStringLiteral("DTFIM"), data(dtfim) } });
    // The text has a point and two decimals whatever the locale: 1500.5 becomes "1500.50".
    return QString::number(num(QrGeral, QStringLiteral("SALDO")), 'f', 2);
}
