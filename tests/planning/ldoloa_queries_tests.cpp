// The initial budget-guidelines and budget-law queries: the plan's LDO programs and actions with the
// values of the LDO year, and the LOA's budget lines with the goal of their plan actions.
#include "planejamentotest.h"

// Runs the queries behind the initial guidelines and budget-law documents and checks the rows,
// their order and the totals they leave behind. Each test calls a RETORNA_ method on the shared
// data module, which fills one of its data sets (CdsPrograma, CdsAcao, CdsDadosAcao or
// CdsMetasPPA), and reads the totals through sumario. Later calls refill the same data sets, so
// results are checked before the next query. Several tests first change the plan's laws, goals or
// units to show which year's column, and which alteration, a value comes from.
TEST_F(PlanejamentoTest, GuidelinesProgramsAreTheLdoOnesWithTheLdoYearValue)
{
    TdmInicial &m = dm();
    m.RETORNA_LDOINICIAL();
    // Continued programs first; the program without the LDO flag is left out.
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("PROGRAMA")),
        (QStringList{ QStringLiteral("0001"), QStringLiteral("0005"), QStringLiteral("0003") }));
    // The values follow the order of the programs above. 0003 has no amount in the LDO year and
    // shows 0, not null, and 430000 + 10000 + 0 gives the 440000 of the summary.
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("TOTALPROG")),
        (QStringList{ QStringLiteral("430000"), QStringLiteral("10000"), QStringLiteral("0") }));
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALPROGRAMA"), 440000);
    EXPECT_EQ(sumario(m, "QTDPROGRAMAS"), 3);
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("LOCAL")).asString(), QStringLiteral("020101"));
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("EMPRESA")).asInt(), 1);
}

TEST_F(PlanejamentoTest, WithoutAColumnForTheLdoYearProgramsHaveNoValue)
{
    // With 2030 as the first LDO year, none of the plan's yearly columns matches it.
    exec(QStringLiteral("UPDATE PPA_CADASTRO SET ANOINI = 2030 WHERE MODULO = 'LDO'"));
    TdmInicial &m = dm();
    m.RETORNA_LDOINICIAL();
    EXPECT_EQ(m.CdsPrograma->recordCount(), 3);
    // The rows survive with a null amount, which differs from the 0 of a program that merely has
    // no value; the summary still gives a plain 0.
    EXPECT_TRUE(m.CdsPrograma->field(QStringLiteral("TOTALPROG")).isNull());
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALPROGRAMA"), 0);
    // Where the plan column names a statement's column, a missing one is a message, not broken SQL.
    try {
        m.RETORNA_PROGRAMA(QStringLiteral("LDO"), QStringLiteral("A"), QStringLiteral("08"), QStringLiteral("2021"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        // Only the start of the message is fixed. An exception of another type would not be caught
        // here and would fail the test.
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(QStringLiteral("O exercício da LDO não corresponde")));
    }
}

TEST_F(PlanejamentoTest, GuidelinesActionsAndLinesComeFromTheLdoPrograms)
{
    TdmInicial &m = dm();
    m.RETORNA_ACOESLDOINICIAL();
    EXPECT_EQ(coluna(m.CdsAcao, QStringLiteral("PROJATIV")),
        (QStringList{ QStringLiteral("1001"), QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2030") }));
    EXPECT_EQ(sumario(m, "QTDACAO"), 4);

    m.RETORNA_DADOSACOESLDOINICIAL();
    // The key joins company, unit, function, subfunction, program and action, and the rows are
    // ordered by it. That is why action 2002 (subfunction 306) comes before 2001 (361), unlike in
    // the list of actions.
    EXPECT_EQ(coluna(m.CdsDadosAcao, QStringLiteral("FUNCIONAL")),
        (QStringList{ QStringLiteral("1.020101.12.306.0001.2002"), QStringLiteral("1.020101.12.361.0001.2001"),
            QStringLiteral("1.020101.12.365.0003.1001"), QStringLiteral("1.020101.27.812.0005.2030") }));
    // Fields are read from the current record, so the data set must be moved to the wanted line
    // first.
    vaiPara(m.CdsDadosAcao, QStringLiteral("FUNCIONAL"), QStringLiteral("1.020101.12.361.0001.2001"));
    EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("META2")).asDouble(), 140);
    EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("VALOR2")).asDouble(), 350000);
    EXPECT_EQ(m.CdsDadosAcao->field(QStringLiteral("UNIDORC")).asString(), QStringLiteral("020101"));
    // The lines add up to the same 440000 as the programs of the first test.
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALACAO"), 440000);
    EXPECT_EQ(sumario(m, "QTDDADOSACAO"), 4);

    m.RETORNA_METASLDOINICIAL(QStringLiteral("1"));
    // The second indicator has no code but keeps its row; QString() compares equal to an empty
    // text.
    EXPECT_EQ(coluna(m.CdsMetasPPA, QStringLiteral("codtce")), (QStringList{ QStringLiteral("17"), QString() }));
}

TEST_F(PlanejamentoTest, BudgetLawProgramsSumTheirAppropriations)
{
    TdmInicial &m = dm();
    m.RETORNA_PROGRAMALOAINICIAL();
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("PROGRAMA")),
        (QStringList{ QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003") }));
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("TOTALPROG")),
        (QStringList{ QStringLiteral("530000"), QStringLiteral("200000"), QStringLiteral("500000") }));
    // The unit comes without its leading zero here, 20101, while LOCAL in the guidelines query
    // gives 020101, so the two texts do not match as they stand.
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("UE")),
        (QStringList{ QStringLiteral("20101"), QStringLiteral("20102"), QStringLiteral("20101") }));
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("TIPOPROGRAMA")),
        (QStringList{ QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("A") }));
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("JUSTIFICATIVA")).asString(), QStringLiteral("Demanda por vagas"));
    // The sum of the three programs: 530000 + 200000 + 500000.
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALPROGRAMA"), 1230000);

    m.RETORNA_ACOESLOA();
    EXPECT_EQ(coluna(m.CdsAcao, QStringLiteral("PROJATIV")),
        (QStringList{ QStringLiteral("1001"), QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2010") }));
    vaiPara(m.CdsAcao, QStringLiteral("PROJATIV"), QStringLiteral("2001"));
    EXPECT_EQ(m.CdsAcao->field(QStringLiteral("UNIDADEMEDIDA")).asString(), QStringLiteral("ALUNO"));
}

TEST_F(PlanejamentoTest, BudgetLawLinesTakeTheGoalOfTheLdoYear)
{
    TdmInicial &m = dm();
    for (const bool somaMeta : { false, true }) {
        // Both passes use the same data module, so the summary is prepared anew each time and the
        // same 1230000 and 4 are expected from both.
        m.PreparaSumario();
        // SOMAMETA has to be set before the query that uses it.
        m.SOMAMETA = somaMeta;
        m.RETORNA_DADOSACOESLOA();
        EXPECT_EQ(coluna(m.CdsDadosAcao, QStringLiteral("PROJATIV")),
            (QStringList{ QStringLiteral("2002"), QStringLiteral("2001"), QStringLiteral("1001"), QStringLiteral("2010") }));
        // Two budget lines of one key give one row with both appropriations.
        EXPECT_EQ(coluna(m.CdsDadosAcao, QStringLiteral("VALOR1")),
            (QStringList{ QStringLiteral("80000"), QStringLiteral("450000"), QStringLiteral("500000"), QStringLiteral("200000") }));
        // Only action 2001 depends on the switch: 100 without summing and 140 with it, the latter
        // being the goal that the guidelines query gives for the same action. A line without a
        // goal shows 0.
        EXPECT_EQ(coluna(m.CdsDadosAcao, QStringLiteral("META1")),
            (QStringList{ QStringLiteral("5000"), somaMeta ? QStringLiteral("140") : QStringLiteral("100"), QStringLiteral("0"),
                QStringLiteral("12") }));
        // Budget-law rows carry their single year in META1 and VALOR1, whereas the guidelines rows
        // are read from META2 and VALOR2.
        EXPECT_TRUE(m.CdsDadosAcao->field(QStringLiteral("META2")).isNull());
        EXPECT_DOUBLE_EQ(sumario(m, "TOTALACAO"), 1230000);
        EXPECT_EQ(sumario(m, "QTDDADOSACAO"), 4);
    }
}

TEST_F(PlanejamentoTest, BudgetLawGoalsFollowTheLdoYearAndTheAlterationsInForce)
{
    // The LDO is the plan's third year; law 3350 in force from the first day of the exercise.
    exec(QStringLiteral("UPDATE PPA_CADASTRO SET ANOINI = 2020 WHERE MODULO = 'LDO';"
                        "UPDATE PPA_ACOES SET META3 = 77 WHERE CODACAO = 10;"
                        "UPDATE PPA_ACAOALT SET META3 = 3 WHERE CODACAO = 10;"
                        "UPDATE PPA_CADASTRO SET DTINIALT = '01.01.2021' WHERE CODLEI = 3;"));
    TdmInicial &m = dm();
    m.SOMAMETA = false;
    m.RETORNA_DADOSACOESLOA();
    vaiPara(m.CdsDadosAcao, QStringLiteral("PROJATIV"), QStringLiteral("2001"));
    // The third year's goal of action 10 plus its alteration: 77 + 3 = 80. The values were chosen
    // so that neither the wrong year nor a forgotten alteration gives the same result.
    EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("META1")).asDouble(), 80);
}

TEST_F(PlanejamentoTest, BudgetLawLineWithoutGoalsInItsActionsFallsBackToTheAlteredOne)
{
    // Actions 10 and 11 lose their goals in all four years, while PPA_ACAOALT is left alone, so a
    // goal other than zero can only come from an alteration.
    exec(QStringLiteral("UPDATE PPA_ACOES SET META1 = 0, META2 = 0, META3 = 0, META4 = 0 WHERE CODACAO IN (10, 11);"
                        "UPDATE PPA_CADASTRO SET DTINIALT = '01.01.2021' WHERE CODLEI = 3;"
                        "UPDATE PPA_CADASTRO SET DTINIALT = NULL WHERE CODLEI = 1;"
                        "UPDATE PPA_ACOES SET CODLEI = 3 WHERE CODACAO = 10;"));
    TdmInicial &m = dm();
    m.SOMAMETA = false;
    m.RETORNA_DADOSACOESLOA();
    vaiPara(m.CdsDadosAcao, QStringLiteral("PROJATIV"), QStringLiteral("2001"));
    // No action has goals; action 10's alteration has, so its alteration's goal is the line's.
    EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("META1")).asDouble(), 20);
}

TEST_F(PlanejamentoTest, BudgetLawIndicatorsByProgramNumberAndDate)
{
    TdmInicial &m = dm();
    // The program is given by its number as text, 0001, and the rows bring back its internal code,
    // CODPROG 1. The date decides which alterations count.
    m.RETORNA_METASLOA(QStringLiteral("0001"), QStringLiteral("01.01.2021"));
    EXPECT_EQ(coluna(m.CdsMetasPPA, QStringLiteral("codmeta")), (QStringList{ QStringLiteral("100"), QStringLiteral("101") }));
    EXPECT_DOUBLE_EQ(m.CdsMetasPPA->field(QStringLiteral("INDICEF")).asDouble(), 95);
    EXPECT_EQ(m.CdsMetasPPA->field(QStringLiteral("CODPROG")).asInt(), 1);
    m.RETORNA_METASLOA(QStringLiteral("0001"), QStringLiteral("31.08.2021"));
    // The same field gave 95 on the first day of the year; by the end of August it is 97.
    EXPECT_DOUBLE_EQ(m.CdsMetasPPA->field(QStringLiteral("INDICEF")).asDouble(), 97);
    // Excluded by law 3400 from 10.06 on.
    m.RETORNA_METASLOA(QStringLiteral("0003"), QStringLiteral("01.01.2021"));
    EXPECT_EQ(m.CdsMetasPPA->recordCount(), 1);
    m.RETORNA_METASLOA(QStringLiteral("0003"), QStringLiteral("31.08.2021"));
    // The updated plan's golden test meets the same exclusion and reports program 0003 as having
    // no indicator.
    EXPECT_TRUE(m.CdsMetasPPA->isEmpty());
}

TEST_F(PlanejamentoTest, ABudgetLineOfAnUnregisteredUnitStaysInTheList)
{
    // Unit 02 holds the line of action 2010. If the query demanded a registered unit, that row and
    // its 200000 would vanish, leaving 3 rows and a total of 1030000.
    exec(QStringLiteral("DELETE FROM TABUNIDADE WHERE UNIDADE = '02'"));
    TdmInicial &m = dm();
    m.RETORNA_DADOSACOESLOA();
    EXPECT_EQ(m.CdsDadosAcao->recordCount(), 4);
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALACAO"), 1230000);
    vaiPara(m.CdsDadosAcao, QStringLiteral("PROJATIV"), QStringLiteral("2010"));
    // The null UE is the only sign of the missing unit; the appropriation itself is unchanged.
    EXPECT_TRUE(m.CdsDadosAcao->field(QStringLiteral("UE")).isNull());
    EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("VALOR1")).asDouble(), 200000);
}
