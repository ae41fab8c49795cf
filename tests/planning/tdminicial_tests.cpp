// The frame of the planning data module: the LDO year on the plan's columns, the quadrimester dates,
// the result sets' structure and the look-up sets of court codes with their events.
#include "planejamentotest.h"

#include "planning/planejamentosql.h"
#include "report/relatorioerros.h"

#include <stdexcept>

namespace {

// One situation of the two laws and the four answers CAMPO_LDO must give for it. The years are the
// input, written to the database by the test; the texts are the expected results for CAMPO, META,
// EXERC and LEI, in that order.
struct CasoLdo
{
    const char *nome;
    int anoLdo;      // 0: no LDO law
    int anoPpa;      // 0: no plan law
    const char *campo, *meta, *exerc, *lei;
};

// The column is the LDO year's position in the plan: 2020 in a plan from 2018 is year 2020 - 2018
// + 1 = 3, hence ANO3 and META3. The year 2022 would be the fifth, so there is no column and the
// exercise is "0", though the law is still found. Without a plan law the column is "0000", not
// empty.
const CasoLdo casosLdo[] = {
    { "ldo no primeiro ano", 2018, 2018, "ANO1", "META1", "2018", "2" },
    { "ldo no terceiro ano", 2020, 2018, "ANO3", "META3", "2020", "2" },
    { "ldo no quarto ano", 2021, 2018, "ANO4", "META4", "2021", "2" },
    { "ldo fora do plano", 2022, 2018, "", "", "0", "2" },
    { "sem ldo", 0, 2018, "", "", "0", "0" },
    { "sem ppa", 2021, 0, "0000", "", "0", "0" },
};

// GoogleTest finds this overload through the namespace of the type and prints the case's name when
// a test fails, instead of the raw bytes of the struct.
void PrintTo(const CasoLdo &c, std::ostream *os)
{
    *os << c.nome;
}

} // namespace

class CampoLdoTest : public PlanejamentoTest, public ::testing::WithParamInterface<CasoLdo>
{ };

TEST_P(CampoLdoTest, TheLdoYearNamesThePlanColumn)
{
    const CasoLdo &c = GetParam();
    // The laws are changed before the first dm() call below, so the module is created on the
    // situation of this case.
    if (c.anoLdo == 0)
        exec(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE MODULO = 'LDO'"));
    else
        exec(QStringLiteral("UPDATE PPA_CADASTRO SET ANOINI = %1 WHERE MODULO = 'LDO'").arg(c.anoLdo));
    if (c.anoPpa == 0)
        exec(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA'"));
    EXPECT_EQ(dm().CAMPO_LDO(QStringLiteral("CAMPO")), QLatin1String(c.campo));
    EXPECT_EQ(dm().CAMPO_LDO(QStringLiteral("META")), QLatin1String(c.meta));
    EXPECT_EQ(dm().CAMPO_LDO(QStringLiteral("EXERC")), QLatin1String(c.exerc));
    EXPECT_EQ(dm().CAMPO_LDO(QStringLiteral("LEI")), QLatin1String(c.lei));
    // An unknown question gets an empty text, not an error. QString compares null and empty as
    // equal, so either passes.
    EXPECT_EQ(dm().CAMPO_LDO(QStringLiteral("OUTRO")), QString());
}

// GoogleTest accepts just letters, digits and underscores in these names, so the blanks are
// replaced. Two cases with the same name would be refused.
INSTANTIATE_TEST_SUITE_P(Casos, CampoLdoTest, ::testing::ValuesIn(casosLdo),
    [](const ::testing::TestParamInfo<CasoLdo> &i) { return QString::fromLatin1(i.param.nome).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString(); });

TEST(QuadrimestreTest, ClosingMonthGivesThePeriod)
{
    const struct
    {
        // An empty dtini lets the start follow from the closing month, as in "08", which gives 1
        // May to 31 August. A given dtini is kept as it is, and the end is still the last day of
        // the month, 29 February in the leap year 2024.
        const char *mes, *ano, *dtini, *esperadoIni, *esperadoFim;
    } casos[] = {
        { "04", "2021", "", "01.01.2021", "30.04.2021" },
        { "08", "2021", "", "01.05.2021", "31.08.2021" },
        { "12", "2021", "", "01.09.2021", "31.12.2021" },
        { "02", "2024", "15.01.2024", "15.01.2024", "29.02.2024" },
    };
    for (const auto &c : casos) {
        const TQuadrimestre q = TdmInicial::DatasQuadrimestre(QLatin1String(c.mes), QLatin1String(c.ano), QLatin1String(c.dtini));
        EXPECT_EQ(q.DTINI, QLatin1String(c.esperadoIni)) << c.mes;
        EXPECT_EQ(q.DTFIM, QLatin1String(c.esperadoFim)) << c.mes;
    }
    // A month that is no number and a missing year both throw; no period is made up for them.
    EXPECT_THROW(TdmInicial::DatasQuadrimestre(QStringLiteral("ab"), QStringLiteral("2021"), {}), std::invalid_argument);
    EXPECT_THROW(TdmInicial::DatasQuadrimestre(QStringLiteral("04"), QString(), {}), std::invalid_argument);
}

// Only the column names the module knows reach SQL; anything else is refused or read as no column.
TEST(PlanejamentoSqlTest, OnlyKnownColumnNamesReachTheStatement)
{
    EXPECT_EQ(planejamento::colunaFlag(QStringLiteral("PPA")), QStringLiteral("PPA"));
    EXPECT_EQ(planejamento::colunaFlag(QStringLiteral("LDO")), QStringLiteral("LDO"));
    EXPECT_THROW(planejamento::colunaFlag(QStringLiteral("PPA = 'S' OR 1=1 --")), std::invalid_argument);
    EXPECT_EQ(planejamento::colunaAno(QStringLiteral("ANO3")), QStringLiteral("ANO3"));
    // Unlike colunaFlag, this one answers with an empty name and does not throw. "0000" and the
    // empty text are ordinary answers of CAMPO_LDO when the year has no column, so they have to
    // pass without an error.
    for (const char *c : { "0000", "", "ANO5", "META1", "ANO1; DROP TABLE X" })
        EXPECT_EQ(planejamento::colunaAno(QLatin1String(c)), QString()) << c;
    EXPECT_EQ(planejamento::colunaMeta(QStringLiteral("META2")), QStringLiteral("META2"));
    // An empty date text is allowed and gives an invalid QVariant, while a text in another format
    // than day.month.year is refused.
    EXPECT_FALSE(planejamento::data(QString()).isValid());
    EXPECT_EQ(planejamento::data(QStringLiteral("31.08.2021")).toDate(), QDate(2021, 8, 31));
    EXPECT_THROW(planejamento::data(QStringLiteral("2021-08-31")), std::invalid_argument);
}

TEST_F(PlanejamentoTest, ResultSetsKeepTheirFieldsAndSizes)
{
    TdmInicial &m = dm();
    // Names are compared with their case, so the spelling in the checks below must match the field
    // exactly. A name not found gives a default-built definition.
    const auto def = [](ClientDataSet *c, const QString &nome) {
        for (const db::FieldDef &f : c->fieldDefs())
            if (f.name == nome)
                return f;
        return db::FieldDef{};
    };
    EXPECT_EQ(def(m.CdsPrograma, QStringLiteral("OBJETIVO")).size, 255);
    EXPECT_EQ(def(m.CdsCadIndicador, QStringLiteral("UnidadeMedida")).size, 15);
    EXPECT_EQ(def(m.CdsDadosAcao, QStringLiteral("FUNCIONAL")).size, 30);
    EXPECT_EQ(def(m.CdsMetasPPA, QStringLiteral("codtce")).type, db::FieldType::Integer);
    EXPECT_EQ(m.CdsPrograma->indexName(), QStringLiteral("CdsProgramaIndex1"));
    // The summary row is left in insert state by dm(), not posted, which is how a test can set its
    // fields directly.
    EXPECT_EQ(m.Sumario->state(), db::DataSet::State::Insert);
    EXPECT_EQ(m.Sumario->field(QStringLiteral("TOTALACAO")).asDouble(), 0.0);
}

TEST_F(PlanejamentoTest, LookUpSetsListOnlyWhatHasBudgetOrPlanData)
{
    TdmInicial &m = dm();
    m.AbreCodigosTCE();
    EXPECT_EQ(coluna(m.CdsEntidade, QStringLiteral("EMPRESA")), QStringList{ QStringLiteral("1") });
    // The code joins power "02" and organ "01"; a unit adds its own two digits, as in 020101. Unit
    // "00" exists in the table but is not listed.
    EXPECT_EQ(coluna(m.CDS_UO, QStringLiteral("UO")), QStringList{ QStringLiteral("0201") });
    EXPECT_EQ(coluna(m.CDS_UE, QStringLiteral("CODLO")), (QStringList{ QStringLiteral("020101"), QStringLiteral("020102") }));
}

TEST_F(PlanejamentoTest, LookUpSetsTakeNoRowsAndAnOrganCarriesItsOwnUnit)
{
    TdmInicial &m = dm();
    m.AbreCodigosTCE();
    // The handlers are called by hand after each append. They have to take the new row away again,
    // so the counts below stay at what the query returned.
    m.CDS_UO->append();
    m.CDS_UOAfterInsert();
    m.CDS_UE->append();
    m.CDS_UEAfterInsert();
    m.CdsEntidade->append();
    m.CdsEntidadeAfterInsert();
    EXPECT_EQ(m.CDS_UO->recordCount(), 1);
    EXPECT_EQ(m.CDS_UE->recordCount(), 2);
    EXPECT_EQ(m.CdsEntidade->recordCount(), 1);

    // Court code set: the organ is written and its unit "00" gets 0; cleared: the unit's becomes null.
    m.CDS_UO->first();
    m.CDS_UO->edit();
    m.CDS_UO->setValue(QStringLiteral("CODTRESKA"), 202);
    m.CDS_UO->post();
    // Posting changes the result set; it is this handler that the checks on TABORGAO and
    // TABUNIDADE depend on.
    m.CDS_UOAfterPost();
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT CODTRESKA FROM TABORGAO WHERE PODER = '02' AND ORGAO = '01'")).toInt(), 202);
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT CODTRESKA FROM TABUNIDADE WHERE UNIDADE = '00'")).toInt(), 0);
    m.CDS_UO->edit();
    m.CDS_UO->setValue(QStringLiteral("CODTRESKA"), QVariant());
    m.CDS_UO->post();
    m.CDS_UOAfterPost();
    EXPECT_TRUE(base.scalar(QStringLiteral("SELECT CODTRESKA FROM TABUNIDADE WHERE UNIDADE = '00'")).isNull());
    // Unit "01" keeps its code: what is set on the organ reaches unit "00" and not the other
    // units.
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT CODTRESKA FROM TABUNIDADE WHERE UNIDADE = '01'")).toInt(), 20101);

    m.CDS_UE->first();
    m.CDS_UE->edit();
    m.CDS_UE->setValue(QStringLiteral("CODTRESKA"), 30101);
    m.CDS_UE->post();
    m.CDS_UEAfterPost();
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT CODTRESKA FROM TABUNIDADE WHERE UNIDADE = '01'")).toInt(), 30101);
}

TEST_F(PlanejamentoTest, ACourtCodeTheDatabaseRefusesIsReportedAndNotWritten)
{
    TdmInicial &m = dm();
    m.AbreCodigosTCE();
    // The constraint is added after the sets are open, so it is the later write to the table that
    // fails, not the loading.
    exec(QStringLiteral("ALTER TABLE TABEMPRESA ADD CONSTRAINT CK_CODTRESKA CHECK (CODTRESKA > 0)"));
    m.CdsEntidade->edit();
    m.CdsEntidade->setValue(QStringLiteral("CODTRESKA"), -1);
    m.CdsEntidade->post();
    // The set itself took the -1. The error appears when the handler writes to the database, and
    // it must end in a dialog and not in an exception leaving the handler.
    m.CdsEntidadeAfterPost();
    // This has to be an ASSERT, since first() on an empty history would be invalid. The next two
    // checks fix the start and the end of the message and leave the database's own text between
    // them open.
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(DialogService::history().first().text.startsWith(QStringLiteral("Atenção: O seguinte erro ocorreu: \r\r")));
    EXPECT_TRUE(DialogService::history().first().text.endsWith(QStringLiteral("\r\rOperação Cancelada !!!")));
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = 1")).toInt(), 6291);
}

TEST_F(PlanejamentoTest, ErrorReportCarriesTheMemoUnderTheEntityHeader)
{
    const auto r = dm().relatorio_erros({ QStringLiteral("ERRO: um"), QString(), QStringLiteral("ERRO: dois") });
    // Empty lines are kept.
    EXPECT_EQ(r->fonte().rowCount(), 3);
    // Rows count from 0, so the third line is row 2; had the empty line been dropped, this row
    // would not exist.
    EXPECT_EQ(r->fonte().text(2, QStringLiteral("LINHA")), QStringLiteral("ERRO: dois"));
    EXPECT_EQ(r->report().expand(QStringLiteral("{CLNT1}"), 1, 1), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(r->report().expand(QStringLiteral("{ENDERE}"), 1, 1), QStringLiteral("Praça da Matriz, 100"));
    // No reference month and no page count: the header's title and the rules only.
    const ReportLayout l = RelatorioErros::layout(RelatorioErros::Modelo::Planejamento);
    QStringList textos;
    for (const ReportBand &b : l.bands)
        for (const ReportElement &e : b.elements)
            if (e.kind == ReportElement::Kind::Text)
                textos << e.text;
    // The texts are compared in the order of the bands and their elements, so one that is added,
    // removed or moved makes the test fail.
    EXPECT_EQ(textos, (QStringList{ QStringLiteral("{CLNT1}"), QStringLiteral("{CGC}"), QStringLiteral("{ENDERE}"), RelatorioErros::Titulo }));
    EXPECT_EQ(l.margins, QMarginsF(6.35, 6.35, 6.35, 6.35));
}
