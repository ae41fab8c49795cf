// The multi-year plan documents on the fixture plan: golden files of the updated (second
// quadrimester) and initial documents, the laws of each quadrimester, the findings and formats.
#include "planning/generator/geradortest.h"

#include "planning/generator/planoplurianual.h"

namespace {

// Checks the plan documents from three sides: the saved XML, the rows and messages in saida, and
// the number formats used for the values. The database is changed first, then one generator call
// writes the document, and arquivoGravado gives its path, or an empty one when the run failed.
// Ordinary findings leave a file behind, whereas a database error inside the run leaves none. The
// format checks at the end need neither database nor fixture.
class PlanoPlurianualTest : public GeradorPlanejamentoTest
{
protected:
    TPlanoPlurianual gerador() { return TPlanoPlurianual(dm(), saida, contexto, cancelado); }

    // Returns the law number elements in document order, without indentation. It works line by
    // line, so it relies on each element having its own line. A missing file gives an empty list,
    // because the "no file" text that gravado returns holds no such tag.
    QStringList leis(const QString &caminho)
    {
        QStringList r;
        for (const QString &l : gravado(caminho))
            if (l.contains(QStringLiteral("<aux:Numero>")))
                r << l.trimmed();
        return r;
    }
};

TEST_F(PlanoPlurianualTest, UpdatedDocumentOfTheSecondQuadrimesterMatchesGolden)
{
    TPlanoPlurianual g(dm(), saida, contexto, cancelado);
    g.PPA_ATUAL(QStringLiteral("08"), 1);
    EXPECT_EQ(g.arquivoGravado(), arquivo(QStringLiteral("TRESKA_PPA_ATUALIZADO_2021_02QUAD_A.XML")));
    expectGolden(g.arquivoGravado(), QStringLiteral("ppa_atualizado_golden.xml"));
    QStringList linhas;
    for (const auto &a : saida.arquivos())
        linhas << a.descricao + u' ' + QString::number(a.registros) + u' ' + QString::number(a.estado);
    // Each entry is description, record count and state. ProgramaPPA shows 4 0: its four records
    // are counted although the section has a finding, the one expected in the memo below.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Descritor 1 1"), QStringLiteral("Legislacao 3 1"),
                          QStringLiteral("Sumario 4 1"), QStringLiteral("ProgramaPPA 4 0"),
                          QStringLiteral("EstimativaReceitaPPA 3 1")}))
        << saida.memo().join(u'\n').toStdString();
    // The school goal is excluded by the law of 10.06: the program gets the placeholder indicator.
    EXPECT_EQ(saida.memo(), QStringList{QStringLiteral("ERRO: Não foi encontrado nenhum indicador para o Programa n.º 0003! "
                                                       "Entre no módulo PPA/LDO no menu PPA > 03 - Programas e informe!")});
}

TEST_F(PlanoPlurianualTest, TheFirstQuadrimesterListsOnlyTheLawsInForceByItsEnd)
{
    TPlanoPlurianual g(dm(), saida, contexto, cancelado);
    g.PPA_ATUAL(QStringLiteral("04"), 0);
    EXPECT_TRUE(g.arquivoGravado().endsWith(QStringLiteral("TRESKA_PPA_ATUALIZADO_2021_01QUAD_A.XML")));
    QStringList l = leis(g.arquivoGravado());
    // Sorting leaves the order of the laws out of this test, which is only about which ones are
    // listed.
    l.sort();
    // Two laws instead of the three counted for the second quadrimester: the one of 10.06 comes
    // after the end of April.
    EXPECT_EQ(l, (QStringList{QStringLiteral("<aux:Numero>3100/2017</aux:Numero>"),
                     QStringLiteral("<aux:Numero>3350/2021</aux:Numero>")}));
    EXPECT_TRUE(gravado(g.arquivoGravado()).contains(QStringLiteral("    <gen:MesExercicio>04</gen:MesExercicio>")));
}

TEST_F(PlanoPlurianualTest, InitialDocumentMatchesGolden)
{
    TPlanoPlurianual g(dm(), saida, contexto, cancelado);
    g.PPA_INICIAL();
    EXPECT_EQ(g.arquivoGravado(), arquivo(QStringLiteral("TRESKA_PPA_INICIAL_2021_A.XML")));
    expectGolden(g.arquivoGravado(), QStringLiteral("ppa_inicial_golden.xml"));
}

// The findings are added after what the run already told, never in its place.
TEST_F(PlanoPlurianualTest, FindingsAreAddedToTheMemoAndTheFileIsStillWritten)
{
    // Three separate findings are prepared: a law without number, program 0002 turned into an
    // annual one, and the same program without goals.
    exec(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = NULL WHERE CODLEI = 1"));
    exec(QStringLiteral("UPDATE TABPROGRAMA SET TIPO = 'A' WHERE PROGRAMA = '0002'"));
    exec(QStringLiteral("DELETE FROM PPA_METAS WHERE CODPROG = 2"));
    saida.adicionaLinhaMemo(QStringLiteral("linha anterior"));
    TPlanoPlurianual g(dm(), saida, contexto, cancelado);
    g.PPA_INICIAL();
    ASSERT_FALSE(g.arquivoGravado().isEmpty());
    const QStringList &memo = saida.memo();
    EXPECT_EQ(memo.value(0), QStringLiteral("linha anterior"));
    EXPECT_TRUE(memo.contains(QStringLiteral("ERRO: O Numero da Lei de PPA não foi informada! Entre no módulo PPA/LDO no "
                                             "menu PPA > 02 - Lei do PPA e informe!")));
    EXPECT_TRUE(memo.contains(QStringLiteral("O Programa n.º 0002 não é válido para o PPA, pois é do tipo Anual!!!")));
    EXPECT_TRUE(memo.contains(QStringLiteral("MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA 0002")));
    // The missing law number is written as 0 and the year is kept, giving 0/2021, so the element
    // stays in the document.
    EXPECT_EQ(leis(g.arquivoGravado()), QStringList{QStringLiteral("<aux:Numero>0/2021</aux:Numero>")});
    // In the list checked for the updated document, index 1 is Legislacao and index 3 is
    // ProgramaPPA, the sections that the law and program findings concern.
    EXPECT_EQ(saida.arquivos().at(1).estado, TGeradorPlanejamento::EstadoErro);
    EXPECT_EQ(saida.arquivos().at(3).estado, TGeradorPlanejamento::EstadoErro);
}

TEST_F(PlanoPlurianualTest, AnErrorInsideTheGuardWritesNoFileAndLetsTheRunGoOn)
{
    // Removing a table and a column provokes a real database error, unlike the missing data of the
    // previous test.
    exec(QStringLiteral("DROP TABLE PPA_PROGODS"));
    exec(QStringLiteral("ALTER TABLE PPA_CADASTRO DROP DTINIALT"));
    TPlanoPlurianual g(dm(), saida, contexto, cancelado);
    // The exception must not reach the caller. What remains of it is an empty path, an ERRO line
    // at the end of the memo, the error state on the last row and a dialog.
    EXPECT_NO_THROW(g.PPA_ATUAL(QStringLiteral("08"), 1));
    EXPECT_TRUE(g.arquivoGravado().isEmpty());
    // Asserted, not just expected, because last() may not be called on an empty list.
    ASSERT_FALSE(saida.memo().isEmpty());
    EXPECT_TRUE(saida.memo().last().startsWith(QStringLiteral("ERRO: ")));
    EXPECT_EQ(saida.arquivos().last().estado, TGeradorPlanejamento::EstadoErro);
    EXPECT_EQ(DialogService::history().last().caption, TituloAtencao());
}

TEST(PlanFormats, AmountsAndNumbers)
{
    // Builds a field around the given value; a default QVariant makes it null.
    const auto campo = [](const QVariant &v) { return db::Field(QStringLiteral("V"), db::FieldType::Double, v); };
    EXPECT_EQ(TPlanoPlurianual::Valor(campo(-1500.5)), QStringLiteral("-1500.50"));
    // Both forms write two decimals with a point; this one only drops the sign, so -1500.5 becomes
    // 1500.50.
    EXPECT_EQ(TPlanoPlurianual::ValorSemSinal(campo(-1500.5)), QStringLiteral("1500.50"));
    EXPECT_EQ(TPlanoPlurianual::Valor(campo(QVariant())), QStringLiteral("0.00"));
    EXPECT_EQ(TPlanoPlurianual::Numero(campo(12.5)), QStringLiteral("12.5"));
    // Numero writes no needless decimals: 12.5 stays 12.5, but 3.0 becomes 3.
    EXPECT_EQ(TPlanoPlurianual::Numero(campo(3.0)), QStringLiteral("3"));
    // A null gives an empty text here and 0 from NumeroPreenchido, while Valor turns it into 0.00.
    // The three are not interchangeable where a value may be missing.
    EXPECT_EQ(TPlanoPlurianual::Numero(campo(QVariant())), QString());
    EXPECT_EQ(TPlanoPlurianual::NumeroPreenchido(campo(QVariant())), QStringLiteral("0"));
}

} // namespace
