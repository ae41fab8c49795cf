// The planning registry on the fixture plan: golden files of the three kinds, the findings of
// programs and actions, and the cancel between records.
#include "planning/generator/geradortest.h"

#include "planning/generator/cadastroplanejamento.h"
#include "shell/shellexceptions.h"

namespace {

// Runs the registry generator on a database the base fixture fills, once for each kind of package,
// and compares the written file with its golden copy. A test first alters rows with exec, then
// gera runs a generator that shares the fixture's data module, output and context, and the checks
// read the path it returns, the memo of findings and the list of sections. Findings in the data
// leave a file behind, while a cancel leaves as an exception and writes none.
class CadastroPlanejamentoTest : public GeradorPlanejamentoTest
{
protected:
    CadastroPlanejamentoTest()
    {
        // All programs get a classification, so a finding about a missing one appears only where a
        // test removes it, as for program 0004 below.
        exec(QStringLiteral("UPDATE TABPROGRAMA SET CLASSIF = '01'"));
        exec(QStringLiteral("UPDATE PARAMORC SET DTPUBLICACAO = '15.12.2020', DTVIGENCIA = '01.01.2021'"));
        // This law is marked for re-sending (REENVIO 'S' with a TIPOREENVIO); the decree after it
        // is not, which gives the re-send both cases.
        exec(QStringLiteral("INSERT INTO LEGIS_TRESKA (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO, REENVIO, TIPOREENVIO) "
                            "VALUES ('3350', '2021', '03 - LEI', '12.03.2021', '15.03.2021', 'Altera o PPA', 'S', 'A')"));
        exec(QStringLiteral("INSERT INTO LEGIS_TRESKA (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO, REENVIO, TIPOREENVIO) "
                            "VALUES ('15', '2021', '06 - DECRETO', '21.03.2021', '20.03.2021', 'Nao marcado', 'N', NULL)"));
    }

    // The generator lives only for this call, so the path is taken from it before it goes. If the
    // run throws, no path comes back and a test has to build the name itself.
    QString gera(const QString &tipo, const QString &mes, const QString &ano, TEscolhaPacote pacote)
    {
        TCadastroPlanejamento g(dm(), saida, contexto, cancelado);
        g.CADASTRO_PLANEJAMENTO(tipo, mes, ano, pacote);
        return g.arquivoGravado();
    }

};

TEST_F(CadastroPlanejamentoTest, TheFirstQuadrimesterMatchesGolden)
{
    // The second number of the package counts quadrimesters from zero: {1, 0} with month 04 gives
    // the name ending in 01QUAD.
    const QString arquivo = gera(QStringLiteral("A"), QStringLiteral("04"), QStringLiteral("2021"), {1, 0});
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/TRESKA_CADASTRO_PLANEJAMENTO_01QUAD.XML")));
    expectGolden(arquivo, QStringLiteral("cadastro_planejamento_01quad_golden.xml"));
    EXPECT_EQ(secoes().first(), QStringLiteral("Descritor 1"));
    EXPECT_EQ(secoes().size(), 5) << secoes().join(u',').toStdString();
}

TEST_F(CadastroPlanejamentoTest, TheInitialRegistryOutside2018HoldsOnlyTheThreeLaws)
{
    // Month and year are passed empty and the quadrimester is -1, so the 2021 in the file name
    // does not come from these arguments.
    const QString arquivo = gera(QStringLiteral("I"), {}, {}, {0, -1});
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/TRESKA_CADASTRO_PLANEJAMENTO_INICIAL_2021.XML")));
    expectGolden(arquivo, QStringLiteral("cadastro_planejamento_inicial_golden.xml"));
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the list at its comma into extra macro arguments.
    EXPECT_EQ(secoes(), (QStringList{QStringLiteral("Descritor 1"), QStringLiteral("Leis/Decretos 1")}));
    EXPECT_TRUE(saida.memo().isEmpty()) << saida.memo().join(u'\n').toStdString();
}

TEST_F(CadastroPlanejamentoTest, TheReSendWritesTheMarkedRecords)
{
    // The name of the re-send carries neither year nor quadrimester, whatever the package passed.
    const QString arquivo = gera(QStringLiteral("R"), QStringLiteral("08"), QStringLiteral("2021"), {1, 2});
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/TRESKA_CADASTRO_PLANEJAMENTO_REENVIO.XML")));
    expectGolden(arquivo, QStringLiteral("cadastro_planejamento_reenvio_golden.xml"));
}

TEST_F(CadastroPlanejamentoTest, DataFindingsAreToldAndTheFileIsStillWritten)
{
    exec(QStringLiteral("DELETE FROM PARAMORC"));
    // 'abc' and the indicator 'Qtd' have three characters each, below the minimum of five that
    // both findings quote.
    exec(QStringLiteral("UPDATE PPA_PROGRAMA SET JUSTIF = 'abc' WHERE PROGRAMA = '0004'"));
    exec(QStringLiteral("UPDATE TABPROGRAMA SET CLASSIF = NULL WHERE PROGRAMA = '0004'"));
    exec(QStringLiteral("UPDATE TABPROJATIV SET INDICADOR = 'Qtd' WHERE PROJATIV = '2020'"));
    const QString arquivo = gera(QStringLiteral("A"), QStringLiteral("04"), QStringLiteral("2021"), {1, 0});
    // Asserted before the memo is read: the findings must not stop the file.
    ASSERT_FALSE(arquivo.isEmpty());
    const QStringList &memo = saida.memo();
    const QString menu = QStringLiteral("Entre no módulo PPA/LDO no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial");
    const QStringList esperadas = {
        QStringLiteral("MÓDULO PPA:JUSTIFICATIVA (abc) DO PROGRAMA DEVE TER PELO MENOS 5 DIGITOS - PROGRAMA:0004-CULTURA"),
        QStringLiteral("Classificação do Programa nº 0004 não informado!!!\rEntre no Módulo PPA/LDO clique no \"Menu Tabelas "
                       "Auxiliares > 5 - Programas\" e efetue o acerto!!!"),
        QStringLiteral("ERRO: Indicador da Ação (Qtd) deve possuir no mínimo 5 caracteres!") + menu
            + QStringLiteral(" e informe outro indicador para o (Projativ 2020)"),
    };
    // Each line is looked for anywhere in the memo, so its order and other findings, such as those
    // caused by the deleted PARAMORC row, do not matter here.
    for (const QString &l : esperadas)
        EXPECT_TRUE(memo.contains(l)) << l.toStdString() << "\n--\n" << memo.join(u'\n').toStdString();
    // Both sections stay in the list, with 0 after their names.
    EXPECT_TRUE(secoes().contains(QStringLiteral("Programa 0")));
    EXPECT_TRUE(secoes().contains(QStringLiteral("Ações 0")));
}

TEST_F(CadastroPlanejamentoTest, TheBudgetLawIsWrittenEvenWithoutARow)
{
    // This removes the two dates the constructor set, so publication and validity are each told as
    // invalid, while the law's entry is still written.
    exec(QStringLiteral("DELETE FROM PARAMORC"));
    const QString arquivo = gera(QStringLiteral("I"), {}, {}, {0, -1});
    EXPECT_TRUE(saida.memo().contains(QStringLiteral("MÓDULO ORÇAMENTO: DATA DE VIGÊNCIA DA LEI ORÇAMENTÁRIA INVÁLIDA!")));
    EXPECT_TRUE(saida.memo().contains(QStringLiteral("MÓDULO ORÇAMENTO: DATA DE PUBLICAÇÃO DA LEI ORÇAMENTÁRIA INVÁLIDA!")));
    // Whole lines are counted, including the four leading spaces, so a change of indentation in
    // the file also fails here. The count must be one, neither missing nor doubled.
    EXPECT_EQ(gravado(arquivo).count(QStringLiteral("    <Descricao>Lei Orçamentária Anual - Inicial</Descricao>")), 1);
}

TEST_F(CadastroPlanejamentoTest, ACancelEndsTheGeneratorWithoutAFile)
{
    // Set before the run starts, so the generator meets the cancel while working and throws before
    // gera can return a path.
    cancelar = true;
    EXPECT_THROW(gera(QStringLiteral("A"), QStringLiteral("04"), QStringLiteral("2021"), {1, 0}), SilentAbort);
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_01QUAD.XML"))));
}

} // namespace
