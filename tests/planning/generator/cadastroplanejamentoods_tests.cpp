// The goal registry supplement: its golden file, the inclusion window of each package choice, the
// question when no goal is linked, and the cancel.
#include "planning/generator/geradortest.h"

#include "planning/generator/cadastroplanejamentoods.h"
#include "shell/shellexceptions.h"

namespace {

// Runs the goal registry supplement on the plan fixture extended with two more laws, then checks
// which programs each package choice takes, what is written when no goal is linked, and that a
// cancel leaves no file. The checks go through the written file, the memo and the file list kept
// in saida, which outlives a single generator and so carries lines from one run to the next until
// it is cleared. The last tests call functions of the common generator base directly: the budget
// cycle of a year and the lookup of unit codes.
const QString Arquivo = QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_ODS_2021.XML");

class CadastroODSTest : public GeradorPlanejamentoTest
{
protected:
    // Program 0002 hangs on law 5, in force on 02.01, and program 0005 on law 6, in force on
    // 01.09. Goals are linked to CODPROG 4 alone, out of order and with 11 used twice, so the
    // golden file also fixes how they are ordered.
    CadastroODSTest()
    {
        // Program 0004 is included by the law in force on 15.03; a second inclusion on 02.01 and a
        // third on 01.09 reach the other windows.
        exec(QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, MODULO, TIPO_LANC, ANOINI, DTPUBL, VIGINI, "
                            "DTINIALT) VALUES (5, '3010', '20.12.2020', 'ALT', 'AL', 2021, '21.12.2020', '02.01.2021', "
                            "'02.01.2021')"));
        exec(QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, MODULO, TIPO_LANC, ANOINI, DTPUBL, VIGINI, "
                            "DTINIALT) VALUES (6, '3500', '20.08.2021', 'ALT', 'AL', 2021, '21.08.2021', '01.09.2021', "
                            "'01.09.2021')"));
        exec(QStringLiteral("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, TIPO_LANC, CODLEI, PPA, LDO) "
                            "VALUES (6, '0002', 'Ampliacao', 'IN', 5, 'S', 'S')"));
        exec(QStringLiteral("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, JUSTIF, TIPO_LANC, CODLEI, PPA, LDO) "
                            "VALUES (7, '0005', 'Novas pracas', 'IN', 6, 'S', 'S')"));
        exec(QStringLiteral("INSERT INTO PPA_PROGODS (CODPROG, CODODS, CODMETAODS) VALUES (4, 11, 3)"));
        exec(QStringLiteral("INSERT INTO PPA_PROGODS (CODPROG, CODODS, CODMETAODS) VALUES (4, 3, 2)"));
        exec(QStringLiteral("INSERT INTO PPA_PROGODS (CODPROG, CODODS, CODMETAODS) VALUES (4, 11, 1)"));
    }

    void gera(TEscolhaPacote pacote)
    {
        TCadastroPlanejamentoODS g(dm(), saida, contexto, cancelado);
        g.CADASTRO_PLANEJAMENTO_ODS(pacote);
    }

    // Gives the program tags in file order, read from disk after a run. No program in the window
    // gives an empty list.
    QStringList numeros()
    {
        QStringList r;
        for (const QString &l : gravado(arquivo(Arquivo)))
            if (l.contains(QStringLiteral("<NumeroPrograma>")))
                r << l.trimmed();
        return r;
    }
};

TEST_F(CadastroODSTest, MatchesGoldenForEveryIncludedProgram)
{
    // The folder has no final separator: the file still lands inside it.
    ASSERT_FALSE(contexto.pasta.endsWith(u'/'));
    // With -1 for the quadrimester no window is applied: programs 2, 4 and 5 are all taken, hence
    // the 3 records expected below.
    gera({1, -1});
    expectGolden(arquivo(Arquivo), QStringLiteral("cadastro_planejamento_ods_golden.xml"));
    EXPECT_TRUE(saida.memo().isEmpty()) << saida.memo().join(u'\n').toStdString();
    // Asserted because at(0) and at(1) below need both entries.
    ASSERT_EQ(saida.arquivos().size(), 2);
    EXPECT_EQ(saida.arquivos().at(0).descricao, QStringLiteral("Descritor"));
    EXPECT_EQ(saida.arquivos().at(0).registros, 1);
    EXPECT_EQ(saida.arquivos().at(1).descricao, QStringLiteral("ProgramasODS"));
    EXPECT_EQ(saida.arquivos().at(1).registros, 3);
    for (const auto &a : saida.arquivos())
        EXPECT_EQ(a.estado, TGeradorPlanejamento::EstadoGerado);
    // The goal sets are left closed and unfiltered.
    EXPECT_FALSE(dm().CdsAux2->isActive());
    EXPECT_FALSE(dm().CdsAux3->isActive());
}

TEST_F(CadastroODSTest, EachPackageChoiceTakesTheProgramsOfItsWindow)
{
    // Type 0 takes only the 2 January law, whatever its quadrimester: {0, 2} gives program 2. For
    // type 1 the date in force decides: 02.01 and 15.03 fall in quadrimester 0 and give programs 2
    // and 4, none falls in quadrimester 1, and 01.09 falls in quadrimester 2 and gives program 5.
    const struct
    {
        TEscolhaPacote pacote;
        QStringList programas;
    } casos[] = {
        // A law of 2 January counts for the initial package and for the first quadrimester.
        {{0, 2}, {QStringLiteral("<NumeroPrograma>2</NumeroPrograma>")}},
        {{1, 0}, {QStringLiteral("<NumeroPrograma>2</NumeroPrograma>"), QStringLiteral("<NumeroPrograma>4</NumeroPrograma>")}},
        {{1, 1}, {}},
        {{1, 2}, {QStringLiteral("<NumeroPrograma>5</NumeroPrograma>")}},
    };
    for (const auto &c : casos) {
        // All the packages write under the same name, so each run must replace the file of the one
        // before, even when it has no program to list.
        gera(c.pacote);
        EXPECT_EQ(numeros(), c.programas) << c.pacote.tipo << '/' << c.pacote.quadrimestre;
    }
}

TEST_F(CadastroODSTest, WithoutGoalsTheUserDecidesWhetherTheFileIsWritten)
{
    exec(QStringLiteral("DELETE FROM PPA_PROGODS"));
    {
        // The block limits the answer No to this run; the answerer of the next block can then say
        // Yes to the same question.
        ScopedDialogAnswerer nao(int(Dlg::ResultNo));
        gera({1, -1});
    }
    EXPECT_FALSE(QFile::exists(arquivo(Arquivo)));
    EXPECT_EQ(saida.memo(), QStringList{QStringLiteral("Arquivo não Gerado")});
    EXPECT_TRUE(saida.arquivos().isEmpty());

    // Without this the refusal's line would still be in the memo, and the comparison with a single
    // line below would fail.
    saida.limpa();
    {
        ScopedDialogAnswerer sim(int(Dlg::ResultYes));
        gera({1, -1});
    }
    EXPECT_EQ(saida.memo(), QStringList{QStringLiteral("Arquivo gerado sem informações de ODS")});
    const QStringList linhas = gravado(arquivo(Arquivo));
    // One mark for each of the three programs taken, and no goal element at all.
    EXPECT_EQ(linhas.count(QStringLiteral("    <NaoAtreladoODS/>")), 3) << linhas.join(u'\n').toStdString();
    EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("<Ods>")));
}

TEST_F(CadastroODSTest, ACancelRaisesTheSilentAbortAndWritesNothing)
{
    cancelar = true;
    EXPECT_THROW(gera({1, -1}), SilentAbort);
    EXPECT_FALSE(QFile::exists(arquivo(Arquivo)));
    // The abort must also leave the goal set closed, as a normal run does.
    EXPECT_FALSE(dm().CdsAux2->isActive());
}

// Needs no database, since the function is called without an object. The years test the edges:
// 2009 is still cycle 1 and 2010 starts 2, 2017 is 3 and 2018 starts 4. Years before 2006 or after
// 2021 and an empty text give an empty cycle.
TEST(PlanningFrame, BudgetCycleOfThePlanStart)
{
    const struct
    {
        const char *inicio, *ciclo;
    } casos[] = {{"2006", "1"}, {"2009", "1"}, {"2010", "2"}, {"2017", "3"}, {"2018", "4"}, {"2021", "4"},
        {"2022", ""}, {"2005", ""}, {"", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(TGeradorPlanejamento::CicloOrcamento(QString::fromLatin1(c.inicio)), QString::fromLatin1(c.ciclo))
            << c.inicio;
}

} // namespace

namespace {

using FrameTest = GeradorPlanejamentoTest;

TEST_F(FrameTest, CourtCodesOfBudgetAndExecutingUnits)
{
    // The lookups are called directly here, outside a package run, so the test opens the codes
    // itself.
    dm().AbreCodigosTCE();
    TGeradorPlanejamento g(dm(), saida, contexto, cancelado);
    EXPECT_EQ(g.RETORNA_UO(QStringLiteral("0201"), QStringLiteral("LOA:")), 201);
    // Blanks around the code are ignored and the result is a number, so " 020102 " becomes 20102.
    EXPECT_EQ(g.RETORNA_UE(QStringLiteral(" 020102 "), QStringLiteral("LOA:")), 20102);
    EXPECT_TRUE(saida.memo().isEmpty());
    // An unknown code gives 0 and one memo line, which begins with the prefix passed in and shows
    // the code with its leading zeros.
    EXPECT_EQ(g.RETORNA_UO(QStringLiteral("0999"), QStringLiteral("LOA:")), 0);
    EXPECT_EQ(g.RETORNA_UE(QStringLiteral("099999"), QStringLiteral("LOA:")), 0);
    EXPECT_EQ(saida.memo(), (QStringList{QStringLiteral("LOA:-> UO:0999 NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS"),
                                QStringLiteral("LOA:-> UE 099999 NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS")}));
}

} // namespace
