// The current-account field selection: every fragment of every state layout run on the fixture
// database inside the statement it is made for, the derived rules of the tables, and the type, year
// and mode edge cases of each state as case tables.
#include "chartfixture.h"

#include "balance/chart/layoutcontacorrente.h"
#include "balance/chart/layouts/tabelascontacorrente.h"

#include <QSet>

namespace {

// This adds nothing to ChartFixture. It only gives the TEST_F cases a suite name of their own,
// apart from the parameterized suite below, which needs a second base class.
class LayoutsTest : public ChartFixture
{ };

// Every table a layout's fragments name, joined so that only the fragment can make the statement fail.
const QString Juncoes = QStringLiteral(
    " FROM CONDIA_TCE JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO"
    " LEFT JOIN DESFOR ON 1 = 0 LEFT JOIN DF_CONTR ON 1 = 0 LEFT JOIN DF_CONC ON 1 = 0 LEFT JOIN RECTAB ON 1 = 0"
    " LEFT JOIN TABUNIDADE ON 1 = 0 LEFT JOIN VINCODIGO ON 1 = 0 LEFT JOIN DESCON ON 1 = 0"
    " LEFT JOIN DESCON_DETALHE ON 1 = 0 LEFT JOIN FONGRUPO ON 1 = 0 ");

// An exercise of the row's range as the model is given it (MT's general table: any text but "2015").
QString exercicioDe(const LayoutContaCorrente &l, const LinhaLayoutContaCorrente &r)
{
    // Under the Texto policy the row's exercicioDe is a marker, not a year: 0 means the general
    // table, tried with "2016", and anything else means the one text in textoExercicio. Under the
    // other policies a row that starts in 2021 is tried in 2021, one that runs from 0 to 2013 is
    // tried in 2013, and one open at both ends (0 to 9999) is tried in 2024.
    if (l.politica == PoliticaExercicio::Texto)
        return r.exercicioDe == 0 ? QStringLiteral("2016") : l.textoExercicio;
    // Before 2014 PB, PE, PI and RR charts are SP's, so their first range is tried at its end.
    return QString::number(r.exercicioDe > 0 ? r.exercicioDe : r.exercicioAte < 9999 ? r.exercicioAte : 2024);
}

} // namespace

namespace {

// The states with a layout of their own and the default key; one test per state so they run in parallel.
std::vector<std::string> EstadosDosLayouts()
{
    // The parameters are std::string rather than QString because they also serve as the test
    // names, which GoogleTest takes as std::string.
    std::vector<std::string> ufs;
    for (const TabelaContaCorrente *t : TabelasContaCorrenteEstaduais())
        ufs.push_back(t->uf);
    // RS has no table, so layoutDe() falls back to padrao() for it and the default key is run as
    // well. If RS ever gets a table of its own it would be listed twice, and GoogleTest aborts on
    // duplicate parameter names, so another state would have to take its place here.
    ufs.push_back("RS");
    return ufs;
}

// Callers go on looping over linhas after the uf they passed is gone, as
// EveryStateListsItsFragments does with a temporary string. The reference must therefore point at
// a table that outlives the call and must not depend on the argument.
const LayoutContaCorrente &layoutDe(const QString &uf)
{
    return LayoutsContaCorrente::de(uf) ? *LayoutsContaCorrente::de(uf) : LayoutsContaCorrente::padrao();
}

// WithParamInterface hands each test one state through GetParam(), while modelo() and roda() still
// come from ChartFixture.
class LayoutsPorEstado : public ChartFixture, public testing::WithParamInterface<std::string>
{ };

} // namespace

// Walks the state's own rows, derives from each a year and type that should select it, and asks
// the model for the fragment instead of taking it from the row. A wrong choice of year or type can
// so show up here too, not only bad SQL. The text is then run where it belongs: select lists after
// SELECT, grouping keys after GROUP BY.
TEST_P(LayoutsPorEstado, EveryFragmentRunsInItsStatement)
{
    const QString uf = QString::fromStdString(GetParam());
    const LayoutContaCorrente &l = layoutDe(uf);
    for (const LinhaLayoutContaCorrente &r : l.linhas) {
        // Mode "A" answers a list of field names, not SQL text, so there is nothing to run. Those
        // lists are compared in KeysAndEdgeCasesPerState.
        if (r.modo == QLatin1String("A"))
            continue;
        const QString ano = exercicioDe(l, r);
        const auto m = modelo(uf, ano);
        // A row for any type still needs a concrete number for the call, and 5 stands in for it.
        // The same value goes into the trace, so a failure names the type that was really asked
        // for.
        const int tipo = r.tipo == QualquerTipo ? 5 : r.tipo;
        const QVariant v = m->RetornaCamposContaCorrente(tipo, r.modo);
        SCOPED_TRACE((uf + " " + ano + " tipo " + QString::number(tipo) + " " + r.modo).toStdString());
        // An unassigned answer stops here. Without this check toString() would turn it into an
        // empty text, and it would be taken for AC's legitimate empty answer below. As an ASSERT
        // it also ends the test, so the state's remaining rows are not tried.
        ASSERT_EQ(v.typeId(), QMetaType::QString);
        const QString f = v.toString();
        // "S" and "TCES" are the select lists and may carry aliases. The modes left over, "G" and
        // "TCEG", go into GROUP BY, where an AS would be a syntax error.
        const bool lista = r.modo == QLatin1String("S") || r.modo == QLatin1String("TCES");
        // PE's no-detail grouping key ends in an alias of its own, so it only stands in a select list.
        const bool comAlias = uf == QLatin1String("PE") && tipo == 0;
        // An empty text cannot be put into either statement, so it is checked against the one
        // state and type allowed to give it. For the rest, Juncoes begins and ends with a space,
        // which is what keeps the fragment apart from FROM and the joins apart from GROUP BY.
        if (f.trimmed().isEmpty())
            EXPECT_TRUE(uf == QLatin1String("AC") && tipo == 0) << "only AC's no-detail type answers an empty text";
        else if (lista || comAlias)
            EXPECT_TRUE(roda(QStringLiteral("SELECT ") + f + Juncoes));
        else
            EXPECT_TRUE(roda(QStringLiteral("SELECT COUNT(*)") + Juncoes + QStringLiteral("GROUP BY ") + f));
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, LayoutsPorEstado, testing::ValuesIn(EstadosDosLayouts()),
                         [](const testing::TestParamInfo<std::string> &i) { return i.param; });

// Guards against a vacuous pass: with an empty or shortened linhas the loop in
// EveryFragmentRunsInItsStatement would have little or nothing to check and would still succeed.
TEST_F(LayoutsTest, EveryStateListsItsFragments)
{
    // The per-state runs above only prove something if the tables hold the fragments at all.
    int fragmentos = 0;
    // The comparison adds 1 for a row holding SQL and 0 for an "A" row, so only the rows that the
    // parameterized test runs are counted.
    for (const std::string &uf : EstadosDosLayouts())
        for (const LinhaLayoutContaCorrente &r : layoutDe(QString::fromStdString(uf)).linhas)
            fragmentos += r.modo != QLatin1String("A");
    // This is a lower bound, not the exact total. New rows need no change here, but tables that
    // shrink to 650 fragments or fewer fail.
    EXPECT_GT(fragmentos, 650);
}

TEST_F(LayoutsTest, DerivedRowsHold)
{
    // "As type N" rows give exactly what their target gives, in every mode.
    struct Caso
    {
        // uf, ano and tipo select the derived row; alvo and anoAlvo select the row it must equal
        // in the same state. {"BA", "2016", 1, 0, "2015"} says that type 1 of BA in 2016 answers
        // what type 0 answered in 2015.
        const char *uf, *ano;
        int tipo, alvo;
        const char *anoAlvo;
    };
    // The pairs cover two kinds of derivation: another type in the same year, as AC's 7 read as 4,
    // and a row taken from another year's table, as MG's 12 in 2021 read as 12 in 2020. A case
    // with the same type and year on both sides would prove nothing.
    const Caso casos[] = {
        {"AC", "2024", 7, 4, "2024"}, {"AC", "2024", 9, 8, "2024"}, {"AM", "2024", 11, 10, "2024"},
        {"AM", "2024", 25, 20, "2024"}, {"AM", "2024", 32, 31, "2024"}, {"BA", "2016", 1, 0, "2015"},
        {"BA", "2016", 7, 3, "2015"}, {"BA", "2016", 8, 28, "2015"}, {"BA", "2016", 99, 99, "2015"},
        {"MT", "2016", 83, 10, "2016"}, {"MT", "2015", 10, 7, "2016"}, {"MT", "2015", 26, 34, "2016"},
        {"MG", "2021", 12, 12, "2020"}, {"PA", "2024", 18, 1, "2024"}, {"SE", "2024", 6, 5, "2024"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + " " + std::to_string(c.tipo));
        // The year is given when a model is built, so a target in another year needs a second
        // model.
        const auto m = modelo(c.uf, c.ano), alvo = modelo(c.uf, c.anoAlvo);
        // The answers are compared as QVariants, so unassigned has to match unassigned. A mode the
        // state does not answer, such as "G" in BA, therefore passes only when both sides leave it
        // unassigned.
        for (const char *modo : {"A", "S", "G", "TCES", "TCEG"})
            EXPECT_EQ(m->RetornaCamposContaCorrente(c.tipo, modo), alvo->RetornaCamposContaCorrente(c.alvo, modo)) << modo;
    }
    // The grouping list is the select list without its aliases where the layout says so.
    EXPECT_EQ(modelo("AM", "2024")->RetornaCamposContaCorrente(13, "G").toString(),
        QStringLiteral(" CONDIA_TCE.UG, COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO), CONDIA_TCE.ANO_CONTRATO, "
                       "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO, COALESCE(CONDIA_TCE.FORN_IDENT, "
                       "DF_CONTR.TRESKA_NUMERO), COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP), COALESCE(DESFOR.NOME, DF_CONTR.NOME) "));
    // A cast keeps its type name; only the item's alias goes.
    EXPECT_EQ(RemoveAliases(QStringLiteral("CONDIA_TCE.UG, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER) AS FONGRUPO, X AS ISF ")),
        QStringLiteral("CONDIA_TCE.UG, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER), X "));
}

// Many cases come in pairs on both sides of a year limit, so a limit moved by one year fails. PB's
// type 4 must list VINCODIGO_TCE in 2021 and FONCODIGO in 2022. Others pin the first type past a
// table's end, as SP's 37, or a mode in the wrong case, as "g" and "a", which must stay
// unassigned.
TEST_F(LayoutsTest, KeysAndEdgeCasesPerState)
{
    // Expected: "-" unassigned, "=" an empty text, "A:" a key list, else a text the answer contains.
    struct Caso
    {
        const char *uf, *ano;
        int tipo;
        const char *modo, *esperado;
    };
    // Spaces inside an expected text count. The one that closes
    // "CONDIA_TCE.NUMEROATO,CONDIA_TCE.TIPOATO " in BA's type 8 requires a space right after
    // TIPOATO, so the case fails if a comma and another field follow directly. Trimming these
    // strings would weaken the check.
    const Caso casos[] = {
        // default key for states without a layout, whatever the type
        {"RS", "2024", 77, "A", "A:UG,BALCO,ISF"}, {"MS", "2019", 0, "A", "A:UG,BALCO,ISF"},
        {"RS", "2024", 1, "G", "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE("}, {"RS", "2024", 1, "X", "-"},
        // AC: empty text against unassigned
        {"AC", "2024", 0, "S", "="}, {"AC", "2024", 0, "G", "="}, {"AC", "2024", 10, "S", "-"}, {"AC", "2024", -1, "A", "-"},
        {"AC", "2024", 1, "g", "-"},
        // AM
        {"AM", "2024", 0, "G", "-"}, {"AM", "2024", 0, "S", "AS ISF"}, {"AM", "2024", 2, "A", "A:FONCODIGO,BANCO,AGENCIA,CONTA"},
        {"AM", "2024", 5, "A", "A:CODRE"}, {"AM", "2024", 34, "S", "-"}, {"AM", "2024", 1, "a", "-"},
        {"AM", "2024", 19, "G", ", CONDIA_TCE.CDSUBFUNCAO, SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1), CONDIA_TCE.ANO_DOC"},
        // BA: two numberings, no grouping
        {"BA", "2013", 8, "A", "A:UG,BALCO,CDCATEC,CODLO,UO,UE,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,CDPROJATIV,FONGRUPO,VINGRUPO,VINCODIGO,DATA_XML"},
        {"BA", "2014", 8, "S", "CONDIA_TCE.NUMEROATO,CONDIA_TCE.TIPOATO "}, {"BA", "2016", 8, "A", "A:UG,BALCO,CODLO,UO,UE,NDOC,ANO_DOC"},
        {"BA", "2015", 0, "A", "A:UG,BALCO,ISF"}, {"BA", "2016", 0, "A", "-"}, {"BA", "2015", 1, "A", "A:UG,BALCO,FONGRUPO,VINGRUPO,VINCODIGO"},
        {"BA", "2016", 1, "A", "A:UG,BALCO,ISF"}, {"BA", "2015", 9, "S", "-"}, {"BA", "2015", 26, "S", "-"}, {"BA", "2016", 19, "S", "-"},
        {"BA", "2016", 7, "S", "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT "}, {"BA", "2016", 3, "G", "-"},
        // MG
        {"MG", "2020", 29, "S", "-"}, {"MG", "2021", 29, "A", "A:UG,BALCO,FONCODIGO,VINGRUPO,ISF"}, {"MG", "2024", 0, "G", "-"},
        {"MG", "2024", 5, "S", "-"}, {"MG", "2024", 11, "s", "-"}, {"MG", "2024", 11, "TCE", "-"}, {"MG", "2020", 32, "A", "-"},
        {"MG", "2021", 17, "A", "A:UG,BALCO,ISF,FONCODIGO,VINGRUPO,VINCODIGO,CONTA"}, {"MG", "2021", 22, "S", "IDENTIFICADOR_SUP_FINAN) AS ISF "},
        {"MG", "2020", 11, "TCES", "TABUNIDADE.CODTCE"}, {"MG", "2020", 19, "A", "A:UG,BALCO,FORN_IDENT,FORN_TIPO"},
        // MT: the 2015 text against every other
        {"MT", "2015", 10, "A", "A:UG,BALCO,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,GRUPO_DES,MES,EXERC_COMPET"},
        {"MT", "2014", 10, "A", "A:UG,BALCO,CODLO,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,CDPROJATIV,CDCATEC,SUBDESDOBRO,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,DECRETO_TIPOALT"},
        {"MT", "2015", 28, "A", "-"}, {"MT", "2016", 35, "A", "-"}, {"MT", "2016", 45, "S", "-"}, {"MT", "2016", 67, "A", "-"},
        {"MT", "2016", 37, "A", "A:UG,BALCO"}, {"MT", "2016", 37, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO "}, {"MT", "2016", 1, "G", "-"},
        {"MT", "2016", 15, "S", "BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.GRUPO_PAT"},
        {"MT", "2015", 4, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FONINDUSO"},
        {"MT", "2015", 12, "S", "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO "}, {"MT", "2016", 57, "S", "COALESCE(CONDIA_TCE.FONINDUSO, 0) AS FONINDUSO"},
        {"MT", "2016", 82, "S", "COALESCE(CONDIA_TCE.SUBDESDOBRO, '00'), CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO,"},
        // PA
        {"PA", "2024", 0, "A", "A:UG,BALCO,EVTCE,HISTOTCE"}, {"PA", "2024", 0, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO "},
        {"PA", "2024", 7, "A", "A:UG,BALCO,FORN_TIPO,FORN_IDENT,,"}, {"PA", "2024", 16, "A", "-"}, {"PA", "2024", 19, "S", "-"},
        {"PA", "2024", 1, "G", "-"}, 
        // PB
        {"PB", "2021", 4, "A", "A:UG,BALCO,CODRE,VINCODIGO_TCE"}, {"PB", "2022", 4, "A", "A:UG,BALCO,CODRE,FONCODIGO"},
        {"PB", "2021", 4, "G", "VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE"}, {"PB", "2022", 4, "G", "case  when CONDIA_TCE.CODRE like '95%' then"},
        {"PB", "2016", 4, "G", "REPLACE(CONDIA_TCE.CODRE,'.','') "}, {"PB", "2021", 3, "G", "COALESCE(VINCODIGO.VINCODIGO_TCE, '00')"},
        {"PB", "2022", 3, "G", "CONDIA_TCE.FONCODIGO"}, {"PB", "2016", 5, "G", "RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)"},
        {"PB", "2017", 5, "G", "DESCON.BANCO||"}, {"PB", "2016", 6, "G", "||CONDIA_TCE.CDCATEC,'.','') "}, {"PB", "2017", 6, "G", "||VINCODIGO.VINCODIGO_TCE"},
        {"PB", "2024", 2, "A", "A:UG,BALCO,CODLO,NDOC,ANO_DOC"}, {"PB", "2024", 11, "A", "-"}, {"PB", "2024", 1, "g", "-"},
        
        // PE
        {"PE", "2020", 2, "A", "A:UG,BALCO,CDFUNCAO,CDSUBFUNCAO,CDCATEC,VINGRUPO,VINCODIGO"}, {"PE", "2021", 2, "A", "A:UG,BALCO,CDFUNCAO,CDSUBFUNCAO,CDCATEC,FONRO"},
        {"PE", "2014", 2, "G", "||VINCODIGO.VINCODIGO_TCE),'.','') "}, {"PE", "2015", 2, "G", "||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)),"},
        {"PE", "2021", 2, "G", "||(CONDIA_TCE.FONRO)),"}, {"PE", "2017", 3, "G", "REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)"},
        {"PE", "2018", 3, "G", "REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||(CONDIA_TCE.VINGRUPO"},
        {"PE", "2021", 5, "S", "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.FONRO "}, {"PE", "2021", 5, "A", "A:UG,BALCO,ANO_DOC,CDFUNCAO,CDSUBFUNCAO,CDCATEC,FONRO"},
        {"PE", "2024", 8, "S", "-"}, {"PE", "2024", 0, "g", "-"}, {"PE", "2024", 0, "G", "END  AS ISF "},
        // PI
        {"PI", "2024", 0, "G", "-"}, {"PI", "2015", 15, "A", "A:UG,BALCO,CODLO,UO,DATA_XML,ANO_DOC,NDOC,NUMLIQ"},
        {"PI", "2016", 15, "S", "CONDIA_TCE.NDOC_TIPO, CONDIA_TCE.NUMLIQ "}, {"PI", "2015", 16, "S", "CONDIA_TCE.ORDPGSEQ  "},
        {"PI", "2016", 16, "A", "A:UG,BALCO,CODLO,UO,NDOC,NDOC_TIPO,ANO_DOC,DATA_XML,BANCO,AGENCIA,DVAGENCIA,NUMLIQ,FONRO,FONGRUPO,CONTA_XML,DVCONTA_XML,CONTA_TIPO,ORDPGSEQ,CONTA,FONINDUSO"},
        {"PI", "2021", 20, "S", "CONDIA_TCE.NUMLIQ, CONDIA_TCE.IE"}, {"PI", "2022", 20, "S", "CONDIA_TCE.FORN_IDENT, CONDIA_TCE.IE, CONDIA_TCE.TIPO_RECURSO "},
        {"PI", "2022", 20, "G", "CONDIA_TCE.IE, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.TIPO_RECURSO "}, {"PI", "2024", 22, "A", "-"},
        {"PI", "2024", 2, "G", "ELSE CONDIA_TCE.CONTA_TIPO END, "},
        // PR
        {"PR", "2024", 1, "A", "-"}, {"PR", "2024", 0, "A", "A:UG,BALCO,ISF"}, {"PR", "2024", 0, "G", "CONDIA_TCE.VINCODIGO, COALESCE("},
        {"PR", "2024", 2, "G", "-"}, {"PR", "2024", 16, "S", "-"}, {"PR", "1990", 9, "S", "CONDIA_TCE.FORN_TIPO,CONDIA_TCE.FORN_IDENT "},
        // RO
        {"RO", "2016", 1, "A", "A:UG,BALCO,FONGRUPO,FONCODIGO,FONRO,VINGRUPO,VINCODIGO,ISF"}, {"RO", "2017", 1, "A", "A:UG,BALCO,ISF"},
        {"RO", "2020", 1, "A", "A:UG,BALCO,ISF"}, {"RO", "2021", 1, "A", "A:UG,BALCO,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,CODRE"},
        {"RO", "2020", 5, "A", "-"}, {"RO", "2021", 5, "A", "A:UG,BALCO,BANCO,AGENCIA,CONTA,FONINDUSO,FONGRUPO,FONCODIGO,FONRO"},
        {"RO", "2016", 6, "A", "-"}, {"RO", "2021", 0, "S", " CONDIA_TCE.UG,CONDIA_TCE.BALCO,"}, {"RO", "2024", 0, "G", "-"},
        {"RO", "2019", 13, "S", "COALESCE(CONDIA_TCE.FONCODIGO,'00')AS FONCODIGO"}, {"RO", "2021", 18, "A", "-"},
        // RR
        {"RR", "2018", 1, "S", "FONGRUPO.FONGRUPOTCE"}, {"RR", "2019", 1, "S", "CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO"},
        {"RR", "2018", 12, "A", "A:UG,BALCO,CODLO,UO,NDOC,ANO_DOC,ORDPGSEQ,FONGRUPO,VINGRUPO,VINCODIGO,DATA_XML,BANCO,AGENCIA,DVAGENCIA,CONTA_XML,DVCONTA_XML,CONTA_TIPO"},
        {"RR", "2019", 12, "S", "CONDIA_TCE.NUMLIQ, CONDIA_TCE.FORN_IDENT  "}, {"RR", "2018", 7, "G", "CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER) "},
        {"RR", "2024", 13, "A", "A:UG,BALCO,CODLO,UO,DTREF,ANO_DOC,NDOC,NDOC_TIPO"}, {"RR", "2024", 15, "G", "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO,"},
        {"RR", "2024", 0, "G", "-"}, {"RR", "2024", 22, "A", "-"}, 
        {"RR", "2024", 10, "A", "A:UG,BALCO,CODLO,UO,DATA_XML,ANO_DOC,NDOC,ANO_DOC"},
        // SE
        {"SE", "2024", 4, "A", "A:UG,IE,BALCO,CODRE,FONRO,ISF"}, {"SE", "2024", 2, "G", "CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0'   ELSE CONDIA_TCE.CONTA_TIPO END, COALESCE"},
        {"SE", "2024", 0, "G", "-"}, {"SE", "2024", 22, "S", "-"}, {"SE", "1999", 21, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE("},
        // SP and GO
        {"SP", "2024", 13, "A", "A:UG,BALCO"}, {"SP", "2024", 13, "S", "CONDIA_TCE.UG,CONDIA_TCE.BALCO "}, {"SP", "2024", 1, "G", "-"},
        {"SP", "2024", 37, "A", "-"}, {"SP", "2024", 1, "a", "-"}, {"SP", "2017", 2, "A", "A:UG,BALCO,BANCO,AGENCIA,DVAGENCIA,CONTA_XML,DVCONTA_XML"},
        {"SP", "2018", 2, "A", "A:UG,BALCO,BANCO,AGENCIA,DVAGENCIA,CONTA_XML,DVCONTA_XML,FONGRUPO,VINGRUPO,VINCODIGO,CA_COMPLETO"},
        {"SP", "2013", 8, "S", "CONDIA_TCE.VINCODIGO,CONDIA_TCE.DATA_XML "}, {"SP", "2014", 8, "A", "A:UG,BALCO,CDCATEC,CODLO,UO,UE,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,CDPROJATIV,FONGRUPO,VINGRUPO,CA_COMPLETO,VINCODIGO,DATA_XML,NUMEROATO,TIPOATO"},
        {"SP", "2019", 9, "S", "CONDIA_TCE.REGIMEDESPESA,CONDIA_TCE.FORN_TIPO"}, {"SP", "2020", 9, "S", "CONDIA_TCE.CONVENIO_TIPO, CONDIA_TCE.CONTRATO_TIPO, "},
        {"SP", "2019", 30, "A", "A:UG,BALCO,ORGAORECEBEDOR"}, {"SP", "2020", 30, "S", "CONDIA_TCE.NATCONTRAPARTIDA"},
        {"SP", "2020", 22, "A", "A:UG,BALCO,ANO_CONV,NUMCONV,DATA_XML,FORN_TIPO,FORN_IDENT"}, {"SP", "2021", 24, "S", "CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO"},
        {"GO", "2021", 24, "S", "CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO"},
        {"GO", "2024", 13, "A", "A:UG,BALCO"}, {"GO", "2024", 1, "G", "-"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + " tipo " + std::to_string(c.tipo) + " " + c.modo);
        // Each case builds its own model, so no answer depends on the state or year of the case
        // before it.
        const QVariant v = modelo(c.uf, c.ano)->RetornaCamposContaCorrente(c.tipo, c.modo);
        const QString e = QString::fromLatin1(c.esperado);
        // Unassigned means an invalid QVariant. A valid but empty text fails here, which keeps "-"
        // distinct from "=".
        if (e == QLatin1String("-")) {
            EXPECT_FALSE(v.isValid());
        } else if (e == QLatin1String("=")) {
            // The type has to be checked before the text, because an invalid QVariant also
            // converts to an empty string and would otherwise pass as "=".
            ASSERT_EQ(v.typeId(), QMetaType::QString);
            EXPECT_TRUE(v.toString().isEmpty());
        } else if (e.startsWith(QLatin1String("A:"))) {
            // The whole list is compared, order and repeats included; mid(2) drops the "A:".
            // KeepEmptyParts matters for PA's type 7, whose "FORN_IDENT,," stands for two empty
            // entries at the end, six in all. RR's type 10 likewise expects ANO_DOC twice.
            EXPECT_EQ(v.toStringList(), e.mid(2).split(QLatin1Char(','), Qt::KeepEmptyParts));
        } else {
            ASSERT_EQ(v.typeId(), QMetaType::QString);
            // Only a part of the answer is asked for, so a case can point at the piece that
            // changes with the year without repeating the whole fragment. The full text is printed
            // on failure.
            EXPECT_TRUE(v.toString().contains(e)) << v.toString().toStdString();
        }
    }
}

// The court modes splice the text of filtroFonte() into their fragments, so the expected strings
// are built around the same model's filter instead of a copy of it.
TEST_F(LayoutsTest, CourtVariantsOfMGCarryTheFundSourceKey)
{
    const auto m = modelo("MG", "2024");
    const QString f = m->filtroFonte();
    // With an empty filter the comparisons below could still match on the surrounding text alone,
    // so the test ends here in that case.
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(m->RetornaCamposContaCorrente(18, "TCES").toString(),
        QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + f + QStringLiteral(" AS FONTERECURSO "));
    // The grouping form has no aliases and wraps the filter in a CASE: the fund source counts only
    // where the ISF value is 'F', and other rows group under NULL. The 2020 answer for type 16
    // must not have that CASE yet.
    EXPECT_EQ(m->RetornaCamposContaCorrente(16, "TCEG").toString(),
        QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN), CASE   WHEN "
                       "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN ")
            + f + QStringLiteral("   ELSE NULL END "));
    EXPECT_FALSE(modelo("MG", "2020")->RetornaCamposContaCorrente(16, "TCES").toString().contains(QLatin1String("CASE")));
    // The old form of the key, for the configured CNPJ up to 2017, also runs in its statement.
    base->connection().exec("INSERT INTO CADCLI (MEXER, CGC, EMPRESA, EST) VALUES ('2017', '11.111.111/0001-11', 1, 'MG')");
    // The CADCLI row exists only while this model is built. It is deleted before filtroFonte() is
    // called, so the old form must follow from what the model took in at construction. The DELETE
    // has no condition and leaves the table empty for what follows.
    const auto antigo = modelo("MG", "2017", "11.111.111/0001-11");
    base->connection().exec("DELETE FROM CADCLI");
    EXPECT_EQ(antigo->filtroFonte(), QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo "));
    EXPECT_TRUE(roda(QStringLiteral("SELECT ") + antigo->RetornaCamposContaCorrente(28, "TCES").toString() + Juncoes));
}
