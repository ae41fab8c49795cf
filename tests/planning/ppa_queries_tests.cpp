// The multi-year plan queries on the fixture plan: which programs, indicators, actions and budget
// lines count at the start of the exercise or at the end of a quadrimester, and their values.
#include "planejamentotest.h"

TEST_F(PlanejamentoTest, ProgramsOfTheInitialFilesAreThoseInForceAtTheStartOfTheExercise)
{
    TdmInicial &m = dm();
    // The arguments are the file being built, the kind of query, then the closing month and year.
    // An initial query ("I") gets no month, so the start of the exercise decides what is in force.
    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("I"), {}, {});
    // The included program's law comes into force in March; the excluding law in June.
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("PROGRAMA")),
        (QStringList{ QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"), QStringLiteral("0005") }));
    EXPECT_EQ(sumario(m, "QTDPROGRAMAS"), 4);
    // The budget lines of the initial plan add up to this same amount in a later test, so programs
    // and lines have to agree.
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALPROGRAMA"), 3560000);
    vaiPara(m.CdsPrograma, QStringLiteral("PROGRAMA"), QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(m.CdsPrograma->field(QStringLiteral("TOTALPROG")).asDouble(), 1720000);
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("NOMEPROGRAMA")).asString(), QStringLiteral("EDUCACAO BASICA"));
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("JUSTIFICATIVA")).asString(), QStringLiteral("Demanda por vagas"));
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("UG")).asInt(), 6291);
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("UO")).asInt(), 201);
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("UE")).asInt(), 20101);
    // Initial files carry no operation; the updated ones below are marked "A" or "I".
    EXPECT_TRUE(m.CdsPrograma->field(QStringLiteral("OPERACAO")).asString().isEmpty());

    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("R"), {}, {});
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("PROGRAMA")), QStringList{ QStringLiteral("0004") });
    // The summary is set anew by the query, not added to: the 3 560 000 of the previous call is
    // gone.
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALPROGRAMA"), 0);

    // The 99 is a marker. An unknown kind of query empties the list but leaves the summary alone;
    // had it counted its zero rows, the marker would have been overwritten.
    m.Sumario->setValue(QStringLiteral("QTDPROGRAMAS"), 99);
    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("X"), {}, {});
    EXPECT_TRUE(m.CdsPrograma->isEmpty());
    EXPECT_EQ(sumario(m, "QTDPROGRAMAS"), 99);
}

TEST_F(PlanejamentoTest, ObjectiveAndJustificationAreCutToTheirFields)
{
    // The text is lengthened before the first dm() call, so the module meets it from the start.
    exec(QStringLiteral("UPDATE PPA_PROGRAMA SET JUSTIF = '%1' WHERE CODPROG = 1").arg(QString(300, QLatin1Char('j'))));
    TdmInicial &m = dm();
    m.RETORNA_PROGRAMA(QStringLiteral("PPA"), QStringLiteral("I"), {}, {});
    vaiPara(m.CdsPrograma, QStringLiteral("PROGRAMA"), QStringLiteral("0001"));
    // Of the 300 stored characters the first 255 come back; the longer text is cut and the query
    // does not fail.
    EXPECT_EQ(m.CdsPrograma->field(QStringLiteral("JUSTIFICATIVA")).asString(), QString(255, QLatin1Char('j')));
}

TEST_F(PlanejamentoTest, UpdatedGuidelinesProgramsCountTheLdoYearUpToTheQuadrimester)
{
    TdmInicial &m = dm();
    m.RETORNA_PROGRAMA(QStringLiteral("LDO"), QStringLiteral("A"), QStringLiteral("08"), QStringLiteral("2021"));
    // Continued programs first (descending type), each in program order; the excluded one is gone.
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("PROGRAMA")),
        (QStringList{ QStringLiteral("0001"), QStringLiteral("0004"), QStringLiteral("0003") }));
    // The program included by law, marked for re-sending as an alteration, goes as one.
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("OPERACAO")),
        (QStringList{ QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A") }));
    // The fourth plan year is the LDO's: the enacted actions, the included one and the raise of law 3350.
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("TOTALPROG")),
        (QStringList{ QStringLiteral("440000"), QStringLiteral("20000"), QStringLiteral("0") }));
    // 440 000 + 20 000 + 0. The 440 000 of program 0001 are 430 000 enacted for that year plus the
    // raise of 10 000. Program 0003 has no value in the LDO year, yet it stays in the list.
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALPROGRAMA"), 460000);
}

TEST_F(PlanejamentoTest, AnAlterationMissingAYearStillCountsItsOtherYears)
{
    // In SQL a sum with a null term is null. Adding the four years of this alteration without
    // turning the empty ones into zero would lose its 1 000 and its 10 000 together.
    exec(QStringLiteral("UPDATE PPA_ACAOALT SET ANO1 = 1000 WHERE CODACAO = 10"));
    TdmInicial &m = dm();
    m.RETORNA_PROGRAMA(QStringLiteral("PPA"), QStringLiteral("A"), QStringLiteral("08"), QStringLiteral("2021"));
    vaiPara(m.CdsPrograma, QStringLiteral("PROGRAMA"), QStringLiteral("0001"));
    // 1 720 000 of the enacted actions plus 1 000 and 10 000; ANO2 and ANO3 of the alteration are empty.
    EXPECT_DOUBLE_EQ(m.CdsPrograma->field(QStringLiteral("TOTALPROG")).asDouble(), 1731000);
}

TEST_F(PlanejamentoTest, RegistryUpdateListsWhatLawsOfTheQuadrimesterIncluded)
{
    TdmInicial &m = dm();
    // Month "04" closes the period from January to April, which holds the law of March that
    // included program 0004.
    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("A"), QStringLiteral("04"), QStringLiteral("2021"));
    EXPECT_EQ(coluna(m.CdsPrograma, QStringLiteral("PROGRAMA")), QStringList{ QStringLiteral("0004") });
    EXPECT_DOUBLE_EQ(m.CdsPrograma->field(QStringLiteral("TOTALPROG")).asDouble(), 20000);
    m.RETORNA_ACAO(QStringLiteral("CADASTRO"), {}, QStringLiteral("A"), QStringLiteral("04"), QStringLiteral("2021"), {}, {}, false);
    EXPECT_EQ(coluna(m.CdsAcao, QStringLiteral("PROJATIV")), QStringList{ QStringLiteral("2020") });
    // Here the operation is an inclusion, "I", since the action enters the registry in this very
    // period.
    EXPECT_EQ(coluna(m.CdsAcao, QStringLiteral("OPERACAO")), QStringList{ QStringLiteral("I") });

    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("A"), QStringLiteral("08"), QStringLiteral("2021"));
    // From May to August nothing is included: the March law belongs to the previous period and the
    // June law takes a program out. An empty list is the right answer here, for programs and for
    // actions.
    EXPECT_TRUE(m.CdsPrograma->isEmpty());
    m.RETORNA_ACAO(QStringLiteral("CADASTRO"), {}, QStringLiteral("A"), QStringLiteral("08"), QStringLiteral("2021"), {}, {}, false);
    EXPECT_TRUE(m.CdsAcao->isEmpty());
}

TEST_F(PlanejamentoTest, IndicatorsFollowTheReferenceDate)
{
    TdmInicial &m = dm();
    // Runs the query and returns the codes it lists. Month and year are passed just for an updated
    // query by month; otherwise they stay empty and the law argument decides. The cursor ends on
    // the first indicator, which the field checks after each call read.
    const auto indicadores = [&](const QString &programa, const QString &tipo, const QString &lei, bool atemes) {
        m.RETORNA_META_PPA(QStringLiteral("PPA"), programa, lei, tipo, tipo == QLatin1String("A") && atemes ? QStringLiteral("08") : QString(),
            tipo == QLatin1String("A") && atemes ? QStringLiteral("2021") : QString(), {}, {}, atemes);
        return coluna(m.CdsMetasPPA, QStringLiteral("codtce"));
    };
    // The second indicator has no court code and is listed all the same, with an empty text.
    EXPECT_EQ(indicadores(QStringLiteral("1"), QStringLiteral("I"), {}, false), (QStringList{ QStringLiteral("17"), QString() }));
    EXPECT_DOUBLE_EQ(m.CdsMetasPPA->field(QStringLiteral("INDICEF")).asDouble(), 95);
    EXPECT_EQ(m.CdsMetasPPA->field(QStringLiteral("CODPROG")).asInt(), 1);
    EXPECT_EQ(m.CdsMetasPPA->field(QStringLiteral("INDICADOR")).asString(), QStringLiteral("Taxa de matricula"));

    // At the end of August law 3350 is in force: its alteration adds 2 to the final index and year 4.
    indicadores(QStringLiteral("1"), QStringLiteral("A"), {}, true);
    EXPECT_DOUBLE_EQ(m.CdsMetasPPA->field(QStringLiteral("INDICEF")).asDouble(), 97);
    // With 2 added by the alteration, year 4 was enacted at 93.
    EXPECT_DOUBLE_EQ(m.CdsMetasPPA->field(QStringLiteral("ANO4")).asDouble(), 95);
    // The law given by its code, without month or year, brings in the same alteration as the date
    // did.
    indicadores(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("3"), false);
    EXPECT_DOUBLE_EQ(m.CdsMetasPPA->field(QStringLiteral("INDICEF")).asDouble(), 97);
    // Without a law no law is in force: the enacted indicators, unaltered.
    indicadores(QStringLiteral("1"), QStringLiteral("A"), {}, false);
    EXPECT_DOUBLE_EQ(m.CdsMetasPPA->field(QStringLiteral("INDICEF")).asDouble(), 95);

    EXPECT_EQ(indicadores(QStringLiteral("3"), QStringLiteral("I"), {}, false), QStringList{ QStringLiteral("21") });
    // Programs 3 and 4 mirror each other: indicator 21 is in the initial plan and gone by August,
    // while indicator 20 is missing at the start and there by August.
    EXPECT_TRUE(indicadores(QStringLiteral("3"), QStringLiteral("A"), {}, true).isEmpty());
    EXPECT_TRUE(indicadores(QStringLiteral("4"), QStringLiteral("I"), {}, false).isEmpty());
    EXPECT_EQ(indicadores(QStringLiteral("4"), QStringLiteral("A"), {}, true), QStringList{ QStringLiteral("20") });
}

TEST_F(PlanejamentoTest, ActionsAreListedOncePerProject)
{
    TdmInicial &m = dm();
    m.RETORNA_ACAO(QStringLiteral("CADASTRO"), {}, QStringLiteral("I"), {}, {}, {}, {}, false);
    // Project 2001 has two actions, 10 and 11, and still shows once. The count in the summary
    // below therefore counts projects, not rows of the action table.
    EXPECT_EQ(coluna(m.CdsAcao, QStringLiteral("PROJATIV")),
        (QStringList{ QStringLiteral("1001"), QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2010"),
            QStringLiteral("2030") }));
    EXPECT_EQ(m.Sumario->field(QStringLiteral("QTDACAO")).asInt(), 5);
    vaiPara(m.CdsAcao, QStringLiteral("PROJATIV"), QStringLiteral("2001"));
    EXPECT_EQ(m.CdsAcao->field(QStringLiteral("TIPOACAO")).asString(), QStringLiteral("2"));
    EXPECT_EQ(m.CdsAcao->field(QStringLiteral("NOME")).asString(), QStringLiteral("MANUTENCAO DO ENSINO"));

    m.RETORNA_ACAO(QStringLiteral("PPA"), {}, QStringLiteral("R"), {}, {}, {}, {}, false);
    EXPECT_EQ(coluna(m.CdsAcao, QStringLiteral("PROJATIV")), QStringList{ QStringLiteral("2002") });
}

TEST_F(PlanejamentoTest, BudgetLinesOfThePlanMergeByFunctionalKey)
{
    TdmInicial &m = dm();
    // Both modes must give the same lines and the same money; SOMAMETA changes the goals and the
    // action they are credited to.
    for (const bool somaMeta : { false, true }) {
        m.SOMAMETA = somaMeta;
        m.RETORNA_DADOSACAO(QStringLiteral("PPA"), {}, QStringLiteral("I"), {}, {}, {}, {}, false);
        EXPECT_EQ(m.CdsDadosAcao->recordCount(), 5);
        EXPECT_DOUBLE_EQ(sumario(m, "TOTALACAO"), 3560000);
        EXPECT_EQ(sumario(m, "QTDDADOSACAO"), 5);
        vaiPara(m.CdsDadosAcao, QStringLiteral("FUNCIONAL"), QStringLiteral("6291.201.20101.0001.2001"));
        EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("VALOR1")).asDouble(), 350000);
        // Two actions of one key: the goals of the lower action with goals, or their sum.
        EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("META1")).asDouble(), somaMeta ? 140 : 100);
        // A sum of goals, 100 + 40 = 140, belongs to no single action, so the code is 0. Without
        // summing, it names the action whose goals were taken, here 10.
        EXPECT_EQ(m.CdsDadosAcao->field(QStringLiteral("CODACAOMETA")).asInt(), somaMeta ? 0 : 10);
        EXPECT_EQ(m.CdsDadosAcao->field(QStringLiteral("ORGAO")).asInt(), 6291);
    }
}

TEST_F(PlanejamentoTest, WithoutSummedGoalsAnActionWithoutGoalsGivesWayToTheNext)
{
    // Each of the four goals has to be zero for the action to count as one without goals, so all
    // are cleared, and this is done before the module is made.
    exec(QStringLiteral("UPDATE PPA_ACOES SET META1 = 0, META2 = 0, META3 = 0, META4 = 0 WHERE CODACAO = 10"));
    TdmInicial &m = dm();
    m.SOMAMETA = false;
    m.RETORNA_DADOSACAO(QStringLiteral("PPA"), {}, QStringLiteral("I"), {}, {}, {}, {}, false);
    vaiPara(m.CdsDadosAcao, QStringLiteral("FUNCIONAL"), QStringLiteral("6291.201.20101.0001.2001"));
    EXPECT_EQ(m.CdsDadosAcao->field(QStringLiteral("CODACAOMETA")).asInt(), 11);
    // The goals come from action 11 as a whole, its 40 of year 4 included, along with its code.
    EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("META4")).asDouble(), 40);
}

TEST_F(PlanejamentoTest, UpdatedPlanLinesAddTheAlterationsInForce)
{
    TdmInicial &m = dm();
    for (const bool somaMeta : { false, true }) {
        m.SOMAMETA = somaMeta;
        m.RETORNA_DADOSACAO(QStringLiteral("PPA"), {}, QStringLiteral("A"), QStringLiteral("08"), QStringLiteral("2021"), {}, {}, false);
        EXPECT_EQ(coluna(m.CdsDadosAcao, QStringLiteral("FUNCIONAL")),
            (QStringList{ QStringLiteral("6291.201.20101.0001.2001"), QStringLiteral("6291.201.20101.0001.2002"),
                QStringLiteral("6291.201.20101.0003.1001"), QStringLiteral("6291.201.20101.0004.2020"),
                QStringLiteral("6291.201.20102.0002.2010") }));
        // This is 10 000 less than the initial plan. Action 2020 comes in, 2030 drops out and the
        // raise adds 10 000; the line count stays at five, so the count alone would not show the
        // change.
        EXPECT_DOUBLE_EQ(sumario(m, "TOTALACAO"), 3550000);
        // No vaiPara is needed, because coluna left the cursor on the first line, project 2001.
        // Its 360 000 contain the raise of 10 000.
        EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("VALOR4")).asDouble(), 360000);
        // The alteration raises the goal in both modes, so the gap between them is still 40, the
        // goal of action 11. Year 1 below is not altered and keeps its initial 140 or 100.
        EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("META4")).asDouble(), somaMeta ? 160 : 120);
        EXPECT_DOUBLE_EQ(m.CdsDadosAcao->field(QStringLiteral("META1")).asDouble(), somaMeta ? 140 : 100);
    }
}

TEST_F(PlanejamentoTest, RevenueGroupsMergeAndDeductionsStayOutOfTheTotal)
{
    TdmInicial &m = dm();
    m.RETORNA_RECEITA();
    // Code 12000000 comes out twice because the code alone does not make a group: the two rows
    // differ in the deduction mark and in the type. Merging by code would mix a deduction with
    // revenue.
    EXPECT_EQ(coluna(m.CdsReceita, QStringLiteral("CODIGO")),
        (QStringList{ QStringLiteral("11000000"), QStringLiteral("12000000"), QStringLiteral("12000000") }));
    EXPECT_EQ(coluna(m.CdsReceita, QStringLiteral("RECEITADEDUCAO")),
        (QStringList{ QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2") }));
    EXPECT_EQ(coluna(m.CdsReceita, QStringLiteral("TIPO")),
        (QStringList{ QStringLiteral("DIRETA"), QStringLiteral("INDIRETA"), QStringLiteral("DIRETA") }));
    m.CdsReceita->last();
    // The last row is the one marked "2", the deduction. Its yearly amounts can be read here but
    // do not enter the total checked next.
    EXPECT_DOUBLE_EQ(m.CdsReceita->field(QStringLiteral("ANO3")).asDouble(), 15000);
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALRECEITA"), 4400000);
}

TEST_F(PlanejamentoTest, RevenueOfThe2018ListGroupsByTheCodeItself)
{
    // The parameter row switches the module to the 2018 list, and the two codes are rewritten to
    // the longer form of that list. All three statements run before dm() so that the module finds
    // them.
    exec(QStringLiteral("INSERT INTO PPA_PARAMETRO (RECEMEM2018) VALUES ('S');"
                        "UPDATE PPA_CADREC SET CODRECEITA = '11120000001' WHERE CODIGO = 2;"
                        "UPDATE PPA_CADREC SET CODRECEITA = '95000000001' WHERE CODIGO = 61;"));
    TdmInicial &m = dm();
    m.RETORNA_RECEITA();
    // The group code keeps the leading digits and fills up with zeros, as in 11120000001, which
    // becomes 11000000. Group 91000000 is marked "1" and counts as revenue, so a leading 9 does
    // not by itself make a deduction.
    EXPECT_EQ(coluna(m.CdsReceita, QStringLiteral("CODIGO")),
        (QStringList{ QStringLiteral("11000000"), QStringLiteral("17000000"), QStringLiteral("91000000") }));
    EXPECT_EQ(coluna(m.CdsReceita, QStringLiteral("RECEITADEDUCAO")),
        (QStringList{ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1") }));
    // 4 000 000 of taxes and 20 000 of code 62 ("912...1"); the deduction stays out.
    EXPECT_DOUBLE_EQ(sumario(m, "TOTALRECEITA"), 4020000);
}
