// The budget-guidelines documents on the fixture plan: golden files of the initial and the updated
// (second quadrimester) document, the goal-count rule, missing debts and a missing law.
#include "planning/generator/geradortest.h"

#include "planning/generator/diretrizesorcamentarias.h"
#include "shell/datasetxml.h"
#include "shell/shellexceptions.h"

namespace {

// Produces the initial and the updated guidelines documents from rows the constructor inserts, and
// compares them with golden files or with the goal lines that metas picks out. The amounts come
// from two tables, goals in LDO_META and debts in LDO_TRESKA, and when a table is empty a saved
// XML file can supply them. Each test changes those sources before it runs a generator, and keeps
// the generator in a local variable because the path of the written file is asked of it
// afterwards.
class DiretrizesTest : public GeradorPlanejamentoTest
{
protected:
    // With these five goal rows codes 1, 3, 5 and 6 supply revenue, expense, primary and nominal
    // result. Code 9 holds 999, a value that shows up only when the other set of codes is read.
    DiretrizesTest()
    {
        for (const char *v : {"('1', 1500000)", "('3', 1450000)", "('5', 50000)", "('6', -20000)", "('9', 999)"})
            exec(QStringLiteral("INSERT INTO LDO_META (COD, VCRRA) VALUES ") + QString::fromLatin1(v));
        // Code 2 is the floating debt and code 1 the funded one, here zero.
        exec(QStringLiteral("INSERT INTO LDO_TRESKA (CODIGO, VALOR) VALUES ('2', 120000.5)"));
        exec(QStringLiteral("INSERT INTO LDO_TRESKA (CODIGO, VALOR) VALUES ('1', 0)"));
    }
    TDiretrizesOrcamentarias gerador() { return TDiretrizesOrcamentarias(dm(), saida, contexto, cancelado); }
    // Selects by the exact indentation of six spaces and the first letter of the tag, so elements
    // at another depth are left out. A change in the file's indentation would empty the list.
    QStringList metas(const QString &arquivo)
    {
        QStringList r;
        for (const QString &l : gravado(arquivo))
            if (l.startsWith(QStringLiteral("      <M")) || l.startsWith(QStringLiteral("      <R")))
                r << l.trimmed();
        return r;
    }
};

TEST_F(DiretrizesTest, InitialDocumentMatchesGolden)
{
    TDiretrizesOrcamentarias g(dm(), saida, contexto, cancelado);
    g.LDO_INICIAL();
    EXPECT_TRUE(g.arquivoGravado().endsWith(QStringLiteral("/TRESKA_LDO_INICIAL_2021_A.XML")));
    expectGolden(g.arquivoGravado(), QStringLiteral("ldo_inicial_golden.xml"));
    // The funded debt of zero is left out and told.
    EXPECT_TRUE(saida.memo().contains(
        QStringLiteral("ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FUNDADA PARA O EXERCICIO ESTA ZERADO")));
}

TEST_F(DiretrizesTest, UpdatedDocumentMatchesGolden)
{
    TDiretrizesOrcamentarias g(dm(), saida, contexto, cancelado);
    // Month 08 goes with quadrimester 1, counted from zero, and gives 02QUAD in the name.
    g.LDO_ATUAL(QStringLiteral("08"), 1);
    EXPECT_TRUE(g.arquivoGravado().endsWith(QStringLiteral("/TRESKA_LDO_ATUALIZADO_2021_02QUAD_A.XML")));
    expectGolden(g.arquivoGravado(), QStringLiteral("ldo_atualizada_golden.xml"));
    // The log reads the amounts the file holds with point decimals as the user writes them.
    for (const char *linha : {"MetasFiscais - Metas Receitas Anuais........: 1.500.000,00 1",
             "MetasFiscais - Resultado Nominal.............: -20.000,00 1",
             "MetasFiscais - Montante da Divida Flutuante.: 120.000,50 1",
             "MetasFiscais - Montante da Divida Fundada.: 0,00 1"})
        EXPECT_TRUE(secoes().contains(QString::fromUtf8(linha))) << linha << "\n" << secoes().join(u'\n').toStdString();
}

TEST_F(DiretrizesTest, TwelveGoalRowsReadTheOtherCodes)
{
    // Ten more rows make fifteen, above the eleven up to which the first set of codes holds. Each
    // value is its code times 100, so the result names the code read: 1600.00 comes from code 16
    // and 1900.00 from code 19, while expense moves from code 3 to code 9.
    for (int c = 10; c <= 19; ++c)
        exec(QStringLiteral("INSERT INTO LDO_META (COD, VCRRA) VALUES ('%1', %2)").arg(c).arg(c * 100));
    TDiretrizesOrcamentarias g(dm(), saida, contexto, cancelado);
    g.LDO_INICIAL();
    // The list ends with the floating debt because the funded debt of zero is not written in the
    // initial document.
    EXPECT_EQ(metas(g.arquivoGravado()),
        (QStringList{QStringLiteral("<MetasReceitasAnuais>1500000.00</MetasReceitasAnuais>"),
            QStringLiteral("<MetasDespesasAnuais>999.00</MetasDespesasAnuais>"),
            QStringLiteral("<ResultadoPrimario>1600.00</ResultadoPrimario>"),
            QStringLiteral("<ResultadoNominal>1900.00</ResultadoNominal>"),
            QStringLiteral("<MontanteDaDividaFlutuante>120000.50</MontanteDaDividaFlutuante>")}));
}

TEST_F(DiretrizesTest, WithoutDebtsTheUpdatedDocumentCarriesZeros)
{
    // No debts file is saved in this test either, so both amounts are written as zero and the memo
    // says so.
    exec(QStringLiteral("DELETE FROM LDO_TRESKA"));
    TDiretrizesOrcamentarias g(dm(), saida, contexto, cancelado);
    g.LDO_ATUAL(QStringLiteral("04"), 0);
    const QStringList m = metas(g.arquivoGravado());
    EXPECT_TRUE(m.contains(QStringLiteral("<MontanteDaDividaFlutuante>0.00</MontanteDaDividaFlutuante>")));
    EXPECT_TRUE(m.contains(QStringLiteral("<MontanteDaDividaFundada>0.00</MontanteDaDividaFundada>")));
    EXPECT_TRUE(saida.memo().contains(QStringLiteral("ERRO INDICATIVO: MODULO LDO: INFORMAÇÕES DA DIVIDA FLUTUANTE E FUNDADA NÃO "
                                                     "ENCONTRADO! \rO ARQUIVO SERÁ GERADO COM OS VALORES DAS DIVIDAS ZERADOS!")));
}

// Without goal rows the suite's goals file is read, with the codes of eleven rows or fewer.
TEST_F(DiretrizesTest, WithoutGoalRowsTheGoalsFileIsRead)
{
    configuraRun();
    exec(QStringLiteral("DELETE FROM LDO_META"));
    // The dataset repeats the column names of LDO_META, and its fields must exist before
    // createDataSet and the first append.
    db::DataSet metasArquivo;
    metasArquivo.addField(QStringLiteral("COD"), db::FieldType::String, 5);
    metasArquivo.addField(QStringLiteral("VCRRA"), db::FieldType::Double);
    metasArquivo.createDataSet();
    // Five rows again, so codes 1, 3, 5 and 6 are read and the 90 of code 9 must not appear.
    for (const auto &[cod, v] : {std::pair{"1", 10.0}, {"3", 30.0}, {"5", 50.0}, {"6", 60.0}, {"9", 90.0}}) {
        metasArquivo.append();
        metasArquivo.setValue(QStringLiteral("COD"), QString::fromLatin1(cod));
        metasArquivo.setValue(QStringLiteral("VCRRA"), v);
        metasArquivo.post();
    }
    QFile f(QDir(DiretorioSistema(QStringLiteral("D"))).filePath(QStringLiteral("LDOMETAS.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SalvaDataSetXML(metasArquivo));
    // Closed before the run, so that the buffered bytes are on disk when the generator reads the
    // file.
    f.close();
    TDiretrizesOrcamentarias g(dm(), saida, contexto, cancelado);
    g.LDO_INICIAL();
    // Only the first four lines are compared: the debts after them still come from the table.
    EXPECT_EQ(metas(g.arquivoGravado()).mid(0, 4),
        (QStringList{QStringLiteral("<MetasReceitasAnuais>10.00</MetasReceitasAnuais>"),
            QStringLiteral("<MetasDespesasAnuais>30.00</MetasDespesasAnuais>"),
            QStringLiteral("<ResultadoPrimario>50.00</ResultadoPrimario>"),
            QStringLiteral("<ResultadoNominal>60.00</ResultadoNominal>")}))
        << saida.memo().join(u'\n').toStdString();
}

// With no debt rows the suite's saved debts file stands in for them.
TEST_F(DiretrizesTest, WithoutDebtRowsTheDebtsFileIsRead)
{
    configuraRun();
    exec(QStringLiteral("DELETE FROM LDO_TRESKA"));
    db::DataSet dividas;
    dividas.addField(QStringLiteral("CODIGO"), db::FieldType::String, 2);
    dividas.addField(QStringLiteral("VALOR"), db::FieldType::Double);
    dividas.createDataSet();
    // The two amounts differ, so a swap of the codes would show: 7000.25 must come out as the
    // funded debt and 3500.5 as the floating one, written with two decimals.
    for (const auto &[codigo, valor] : {std::pair{"1", 7000.25}, {"2", 3500.5}}) {
        dividas.append();
        dividas.setValue(QStringLiteral("CODIGO"), QString::fromLatin1(codigo));
        dividas.setValue(QStringLiteral("VALOR"), valor);
        dividas.post();
    }
    QFile f(QDir(DiretorioSistema(QStringLiteral("D"))).filePath(QStringLiteral("LDOTRESKA.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SalvaDataSetXML(dividas));
    f.close();
    TDiretrizesOrcamentarias g(dm(), saida, contexto, cancelado);
    g.LDO_ATUAL(QStringLiteral("04"), 0);
    const QStringList linhas = gravado(g.arquivoGravado());
    // Compares the whole line without its indentation, so both the tag and the amount must match
    // exactly.
    const auto contem = [&linhas](const char *t) {
        return std::any_of(linhas.cbegin(), linhas.cend(), [t](const QString &l) { return l.trimmed() == QLatin1String(t); });
    };
    EXPECT_TRUE(contem("<MontanteDaDividaFlutuante>3500.50</MontanteDaDividaFlutuante>")) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(contem("<MontanteDaDividaFundada>7000.25</MontanteDaDividaFundada>"));
    // The warning about missing debts contains these words, so their absence shows that the file
    // was accepted in place of the rows.
    EXPECT_FALSE(saida.memo().join(u'\n').contains(QStringLiteral("NÃO ENCONTRADO")));
}

// A missing guidelines law is told and ends the run, before any file.
TEST_F(DiretrizesTest, WithoutTheGuidelinesLawTheUpdatedDocumentIsToldAndTheRunEnds)
{
    exec(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = NULL WHERE MODULO = 'LDO'"));
    TDiretrizesOrcamentarias g(dm(), saida, contexto, cancelado);
    // The abort passes out of LDO_ATUAL to the caller. The generator object stays usable
    // afterwards, and its empty path shows that no file was recorded.
    EXPECT_THROW(g.LDO_ATUAL(QStringLiteral("08"), 1), SilentAbort);
    EXPECT_TRUE(g.arquivoGravado().isEmpty());
    // The whole memo is compared, so nothing else may be told before the run ends.
    EXPECT_EQ(saida.memo(), QStringList{QStringLiteral("Lei da LDO não informada...")});
}

} // namespace
