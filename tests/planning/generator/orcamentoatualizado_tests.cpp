// The updated annual budget on the fixture budget: golden file of the second quadrimester (laws,
// programs, annex 18), the negative declaration, and a missing supplementation percentage.
#include "planning/generator/geradortest.h"

#include "planning/generator/orcamentoatualizado.h"

namespace {

// Runs the generator for one closing month and quadrimester, then judges the saved XML together
// with the file list and memo that the run leaves in saida. The generator lives only inside gera,
// so a test gets back just the path, and the file stays readable until the fixture's temporary
// folder goes. Tests that need other data must change the database before calling gera.
class OrcamentoAtualizadoTest : public GeradorPlanejamentoTest
{
protected:
    QString gera(const char *mes, int quadrimestre)
    {
        TOrcamentoAtualizado g(dm(), saida, contexto, cancelado);
        g.LOA_ATUAL(QString::fromLatin1(mes), quadrimestre);
        return g.arquivoGravado();
    }
};

TEST_F(OrcamentoAtualizadoTest, TheSecondQuadrimesterMatchesGolden)
{
    // The quadrimester counts from zero: month 08 goes with index 1, which becomes 02QUAD in the
    // file name.
    const QString arquivo = gera("08", 1);
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/TRESKA_LOA_ATUALIZADO_2021_02QUAD_A.XML"))) << arquivo.toStdString();
    expectGolden(arquivo, QStringLiteral("loa_atualizada_golden.xml"));
    EXPECT_EQ(secoes().first(), QStringLiteral("Descritor 1"));
    EXPECT_TRUE(secoes().contains(QStringLiteral("Quadro18-DemonstrativoAltOrc 1"))) << secoes().join(u',').toStdString();
}

TEST_F(OrcamentoAtualizadoTest, WithoutADecreeByTheEndOnlyTheNegativeDeclarationIsWritten)
{
    // The cut-off is the last day of month 04, the month passed to gera, so any decree left in the
    // table is too late for this document.
    exec(QStringLiteral("DELETE FROM CADDECRETO WHERE DTLAN <= '30.04.2021'"));
    const QString arquivo = gera("04", 0);
    const QStringList linhas = gravado(arquivo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("  <DeclaracaoNegativa>Nenhum dado a declarar</DeclaracaoNegativa>")))
        << linhas.join(u'\n').toStdString();
    EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("LOAConteudoAtualizado")));
    // The whole list is compared, so a row for any further section would fail the test.
    EXPECT_EQ(secoes(), (QStringList{QStringLiteral("Descritor 1"), QStringLiteral("DeclaracaoNegativa 1")}));
}

TEST_F(OrcamentoAtualizadoTest, AMissingSupplementationPercentageIsToldAndWrittenAsZero)
{
    exec(QStringLiteral("UPDATE PARAMORC SET PERCE = NULL"));
    const QString arquivo = gera("12", 2);
    ASSERT_FALSE(arquivo.isEmpty()) << saida.memo().join(u'\n').toStdString();
    EXPECT_TRUE(saida.memo().contains(QStringLiteral("PERCENTUAL AUTORIZADO PARA SUPLEMENTAÇÃO NÃO INFORMADO, ENTRE NO MÓDULO "
                                                     "ORÇAMENTO > PARAMETROS > ORÇAMENTARIO E EFETUE A CORREÇÃO.")));
    // The NULL becomes 0 in the document, while the section's row ends with state 0 and the memo
    // says why.
    EXPECT_TRUE(gravado(arquivo).contains(
        QStringLiteral("      <PercentualAutorizadoSuplementacao>0</PercentualAutorizadoSuplementacao>")));
    EXPECT_TRUE(secoes().contains(QStringLiteral("Quadro18-PercentualAutorizadoSuplementacao 0")));
}

} // namespace
