// The investment registry's data work on a fixture database: save checks in order, save of a new
// investment with its six parties, refused rows, delete, and the previous-year import.
#include "anualtest.h"

#include "annual/tdmfundoinvest.h"
#include "db/connection.h"
#include "shell/tdm.h"
#include "support/fixturedatabase.h"

#include <QDir>

namespace {

// Fixture for the investment tests. The exercise year goes through the constructor to AnualTest,
// so a derived class can use the same helpers in another year, as the 2019 import does.
class FundoInvestTest : public AnualTest
{
protected:
    explicit FundoInvestTest(int ano = 2021)
        : AnualTest(ano)
    {
        dm();
    }

    // A new investment filled as the form does, every required column typed.
    void preencheNovo(TdmFundoInvest &m, const QString &cnpj = QStringLiteral("11.222.333/0001-81"))
    {
        // Inserir has to come first: the values below are written into the row it opens in
        // CdsFundo.
        m.Inserir();
        // These values pass Verifica as they stand in 2021, so a test can change one field to
        // provoke one failure. Code 207 lies below 227 and needs no currency, which is why MOEDA
        // is left out.
        Escreve(m.CdsFundo, {{"RENDAFIXA", 207}, {"CNPJ", cnpj}, {"NOMEFUNDO", "FUNDO NOVO"}, {"LIMITEPERCCMN", 100},
                                {"PERCINVESTIDO", 12.5}, {"PERCAUTORIZADO", 40}, {"PATRIMONIOLIQUIDO", 99000},
                                {"PRAZORESGATE", 30}, {"DTAPLICINICIAL", QDate(2021, 2, 1)}, {"VLRAPLICINICIAL", 1000},
                                {"QTDCOTISTAS", 3}, {"QTDINICIALCOTAS", 10}, {"VLRINICIALUNITCOTA", "100"},
                                {"EMPRESA", 1}, {"MESANOENVIO", "02/2021"}, {"TIPOENVIO", "I"}});
    }
};

TEST_F(FundoInvestTest, NewInvestmentWithEmptyPartiesSavesOneRowPerRelatedTable)
{
    TdmFundoInvest m;
    m.AbreLista();
    preencheNovo(m);
    // Falha tests true when a check failed, so ASSERT_FALSE means that the row passed. The second
    // Verifica call runs just to print the message of a failure.
    ASSERT_FALSE(m.Verifica()) << m.Verifica().mensagem.toStdString();
    const Resposta r = m.Salvar();
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, QStringLiteral("Registro Salvo com Sucesso!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 1);
    // No party field was typed, yet the save stores one row in each party table, linked by the key
    // the investment received. On the empty fixture database that key is 1.
    for (const ParteFundo &p : PartesFundo())
        EXPECT_EQ(base.count(p.tabela, "CODFI = 1"), 1) << p.tabela.toStdString();
    EXPECT_GT(base.scalar("SELECT CODFICUSTOD FROM TABFUNDOINVCUSTOD").toInt(), 0);
    EXPECT_EQ(m.CdsLista.field("CODFI").asInt(), 1);
    EXPECT_EQ(m.pkFundo, 0);
    EXPECT_FALSE(dm().Conexao.inTransaction());
    // One log entry for the investment and one for each of the six parties make 7; asking for at
    // least that many leaves room for extra entries.
    EXPECT_GE(base.count("LOG_DB"), 7);
}

TEST_F(FundoInvestTest, SaveChecksStopAtTheFirstFailureInOrder)
{
    insereFundo(5, 50, 1, "22.333.444/0001-05");
    TdmFundoInvest m;
    m.AbreLista();
    struct Caso
    {
        const char *nome;
        QVariantMap muda;
        QString mensagem;
        QString campo;
        // Tab of the failing party, or -1 when the field belongs to the investment itself. The
        // loop also uses it to pick the party to fill: 1 for the broker, 4 for the manager.
        int aba;
    };
    // Each case starts from a row that passes, so the reported failure comes from its own change.
    // The kind of fund renames a column: CNPJ is reported as SELIC for type S, and NOMEFUNDO as
    // the property address for type I. Code 228 needs a currency, unlike 207, and PRAZORESGATETIPO
    // = DATA asks for PRAZORESGATEDT although PRAZORESGATE already holds 30.
    const QList<Caso> casos = {
        {"no classification", {{"RENDAFIXA", QVariant()}}, "Campo \"Enquadramento\" deve ser informado!!!", "RENDAFIXA", -1},
        {"2017 code", {{"RENDAFIXA", 125}}, "Campo \"Enquadramento\" informado é inválido!!!", "RENDAFIXA", -1},
        {"blank SELIC", {{"FUNDOTIPO", "S"}, {"CNPJ", " "}}, "Campo \"SELIC\" deve ser informado!!!", "CNPJ", -1},
        {"same CNPJ", {{"CNPJ", "22.333.444/0001-05"}}, "CNPJ já Cadatradado para o Fundo FUNDO 5!!!", "CNPJ", -1},
        {"property address", {{"FUNDOTIPO", "I"}, {"CNPJ", "1"}, {"NOMEFUNDO", ""}},
            "Campo \"Endereço do Imóvel\" deve ser informado!!!", "NOMEFUNDO", -1},
        {"foreign without currency", {{"RENDAFIXA", 228}}, "Campo \"Moeda\" deve ser informado!!!", "MOEDA", -1},
        {"fixed date missing", {{"PRAZORESGATETIPO", "DATA"}}, "Campo \"Prazo Resgate\" deve ser informado!!!", "PRAZORESGATEDT", -1},
        {"send type", {{"TIPOENVIO", ""}}, "Campo \"Enviar como:\" deve ser informado!!!", "TIPOENVIO", -1},
        {"broker with only a name", {}, "Campo \"CNPJ\" da Corretora deve ser informado!!!", "CNPJ", 1},
        {"manager without time", {}, "Campo \"Tempo de Atuação\" do Gestor deve ser informado!!!", "TEMPOATUACAO", 4},
    };
    for (const Caso &c : casos) {
        preencheNovo(m);
        Escreve(m.CdsFundo, c.muda);
        // The name makes the broker count as started, so its CNPJ becomes required. The CNPJ
        // written is the input mask without digits, which must count as empty.
        if (c.aba == 1)
            Escreve(m.CdsCorretora, {{"NOMECORRETORA", "SO NOME"}, {"CNPJ", "  .   .   /    -  "}});
        if (c.aba == 4)
            Escreve(m.CdsGestor, {{"NOMEGESTOR", "G"}, {"CPFCNPJ", "123.456.789-09"}, {"TOTPATRIMGESTOR", 1}});
        const Falha f = m.Verifica();
        EXPECT_EQ(f.mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(f.campo, c.campo) << c.nome;
        EXPECT_EQ(f.aba, c.aba) << c.nome;
        // Drops the failed insert, so the next preencheNovo opens a new row free of this case's
        // changes.
        m.Cancelar();
    }
}

TEST_F(FundoInvestTest, CodesBelow227ClearTheCurrency)
{
    TdmFundoInvest m;
    m.AbreLista();
    preencheNovo(m);
    Escreve(m.CdsFundo, {{"MOEDA", "DOLAR"}});
    // Verifica also changes the row: with 207, below 227, it empties the currency instead of
    // reporting it. The field is therefore read after the check.
    EXPECT_FALSE(m.Verifica());
    EXPECT_TRUE(m.CdsFundo.field("MOEDA").isNull());
}

TEST_F(FundoInvestTest, ChangingAPre2018InvestmentSendsItAgainAsAChange)
{
    insereFundo(5, 50, 1, "11.222.333/0001-81", 7);
    TdmFundoInvest m;
    m.AbreLista();
    ASSERT_TRUE(m.Alterar().ok);
    // Alterar itself prepares the resend, before the user types anything: the month of sending is
    // emptied and the type becomes A.
    EXPECT_TRUE(m.CdsFundo.field("MESANOENVIO").isNull());
    EXPECT_EQ(m.CdsFundo.field("TIPOENVIO").asString(), "A");
    // The old code 7 stays in the row and is refused, so the change does not pass until a current
    // code is chosen.
    EXPECT_EQ(m.Verifica().mensagem, QStringLiteral("Campo \"Enquadramento\" informado é inválido!!!"));
}

TEST_F(FundoInvestTest, ARefusedRowRollsTheWholeSaveBack)
{
    TdmFundoInvest m;
    m.AbreLista();
    preencheNovo(m);
    // Too long for the column: the database refuses the custodian after the investment went in.
    Escreve(m.CdsCust, {{"NOMECUSTODIANTE", QString(250, QLatin1Char('X'))}, {"CNPJ", "00.000.000/0001-91"},
                           {"TEMPOATUACAO", 1}, {"TOTPATRIMCUSTODIANTE", 1}});
    // The checks do not look at the length of the name, so the 250 characters reach the database
    // and the failure happens inside Salvar.
    ASSERT_FALSE(m.Verifica());
    const Resposta r = m.Salvar();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 0);
    EXPECT_EQ(base.count("TABFUNDOINVDISTR"), 0);
    // Corrected, the same save goes through whole.
    Escreve(m.CdsCust, {{"NOMECUSTODIANTE", "CURTO"}});
    m.CdsCust.post();
    // No second Inserir is needed: the datasets kept the typed rows through the rollback. The
    // counts of 1 below show that nothing from the refused attempt was stored beside them.
    EXPECT_TRUE(m.Salvar().ok);
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 1);
    EXPECT_EQ(base.count("TABFUNDOINVCUSTOD"), 1);
    EXPECT_EQ(base.count("TABFUNDOINVDISTR"), 1);
}

TEST_F(FundoInvestTest, DeleteRemovesTheInvestmentWithItsPartiesUnlessItHasMovements)
{
    // Called without its last argument, insereFundo stores the parties too, which the final
    // custodian count for investment 6 relies on.
    insereFundo(5, 50, 1, "11.222.333/0001-81");
    insereFundo(6, 60, 1, "22.333.444/0001-05");
    base.insert("TABFUNDOINVESTMOV", {{"CODMOV", 1}, {"CODFI", 6}, {"MES", "01"}});
    TdmFundoInvest m;
    m.AbreLista();
    ASSERT_TRUE(m.Localiza(6));
    Resposta r = m.Excluir();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Não foi possível excluir este fundo de investimento pois existe movimentação!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 2);
    ASSERT_TRUE(m.Localiza(5));
    r = m.Excluir();
    EXPECT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(base.count("TABFUNDOINVEST", "CODFI = 5"), 0);
    for (const ParteFundo &p : PartesFundo())
        EXPECT_EQ(base.count(p.tabela, "CODFI = 5"), 0) << p.tabela.toStdString();
    EXPECT_EQ(base.count("TABFUNDOINVCUSTOD", "CODFI = 6"), 1);
}

TEST_F(FundoInvestTest, ListedReportCarriesTheCodeTexts)
{
    insereFundo(5, 50, 1, "11.222.333/0001-81", 201);
    // Gives the row a current and a previous code at once, 201 and 103, so that each description
    // field is shown to follow its own column.
    base.connection().exec("UPDATE TABFUNDOINVEST SET RENDAFIXA_ANT = 103");
    TdmFundoInvest m;
    m.AbreRelatorio();
    ASSERT_EQ(m.CDSRelatorio.recordCount(), 1);
    EXPECT_EQ(m.CDSRelatorio.field("RENDAFIXA_DESC").asString(),
        QStringLiteral("Renda Fixa: Títulos do Tesouro Nacional registrados no SELIC - Art 7º , I, \"a\""));
    EXPECT_EQ(m.CDSRelatorio.field("RENDAFIXA_ANT_DESC").asString(),
        QStringLiteral("Renda Fixa: ETF 100% Títulos Públicos - Art 7º, I, \"c\""));
    EXPECT_EQ(m.CDSRelatorio.field("TIPOENVIO_DESC").asString(), QStringLiteral("INCLUSÃO"));
}

// The import of the previous exercise's investments.
class ImportaFundoTest : public FundoInvestTest
{
protected:
    explicit ImportaFundoTest(int ano = 2021)
        : FundoInvestTest(ano)
    { }

    // Builds the database of the year before the exercise. With comCodTce false it holds a
    // TABFUNDOINVEST reduced to two columns, which the import must refuse as outdated.
    void criaAnterior(bool comCodTce = true)
    {
        criaBaseAnterior(base.folder(), exercicio - 1,
            comCodTce ? QStringList{"shell", "ui", "balance", "monthly", "pension"} : QStringList{"shell"},
            [comCodTce](db::Connection &c) {
                if (!comCodTce) {
                    c.exec("CREATE TABLE TABFUNDOINVEST (CODFI INTEGER, EMPRESA INTEGER)");
                    return;
                }
                // An investment is recognised by entity and COD_TCE. This one, entity 1 with code
                // 50, meets the investment stored by the copy test although the CNPJ differs; the
                // next two share code 70 but belong to entities 1 and 2, so they count as
                // different.
                c.exec("INSERT INTO TABFUNDOINVEST (CODFI, EMPRESA, COD_TCE, CNPJ, NOMEFUNDO, RENDAFIXA, FUNDOTIPO, "
                       "MOEDA) VALUES (1, 1, 50, '11.222.333/0001-81', 'ANTIGO', 207, 'C', 'REAL')");
                c.exec("INSERT INTO TABFUNDOINVEST (CODFI, EMPRESA, COD_TCE, NOMEFUNDO, RENDAFIXA) VALUES (2, 1, 70, 'SEGUNDO', 3)");
                c.exec("INSERT INTO TABFUNDOINVEST (CODFI, EMPRESA, COD_TCE, NOMEFUNDO) VALUES (3, 2, 70, 'OUTRA ENTIDADE')");
                c.exec("INSERT INTO TABFUNDOINVCUSTOD (CODFICUSTOD, CODFI, CNPJ, NOMECUSTODIANTE) VALUES (9, 2, '1', 'C2')");
                c.exec("INSERT INTO TABFUNDOINVGESTOR (CODFIGESTOR, CODFI, CODTIP, NOMEGESTOR) VALUES (9, 2, '01', 'G2')");
                c.exec("INSERT INTO TABFUNDOINVGESTOR (CODFIGESTOR, CODFI, CODTIP, NOMEGESTOR) VALUES (8, 3, '01', 'G3')");
            });
    }
};

TEST_F(ImportaFundoTest, CopiesMissingInvestmentsWithTheirPartiesAndSkipsPresentOnes)
{
    insereFundo(40, 50, 1, "99.999.999/0001-91", 207, false);
    criaAnterior();
    TdmFundoInvest m;
    m.AbreLista();
    const Resposta r = m.ImportaAnoAnterior();
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, QStringLiteral("Importação efetuada com Sucesso!!!"));
    // The stored investment plus SEGUNDO and OUTRA ENTIDADE; ANTIGO is skipped.
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 3);
    // The sequence went past the highest key (40) before the new keys were drawn.
    const int segundo = base.scalar("SELECT CODFI FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'SEGUNDO'").toInt();
    const int outro = base.scalar("SELECT CODFI FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'OUTRA ENTIDADE'").toInt();
    EXPECT_GT(segundo, 40);
    EXPECT_GT(outro, 40);
    EXPECT_EQ(base.scalar("SELECT RENDAFIXA FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'SEGUNDO'").toInt(), 3);
    // The parties are found under the new CODFI, not under the 2 and 3 they had in the old
    // database.
    EXPECT_EQ(base.count("TABFUNDOINVCUSTOD", "CODFI = :c", {{"c", segundo}}), 1);
    EXPECT_EQ(base.count("TABFUNDOINVGESTOR", "CODFI = :c", {{"c", segundo}}), 1);
    EXPECT_EQ(base.count("TABFUNDOINVGESTOR", "CODFI = :c", {{"c", outro}}), 1);
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_FALSE(dm().ConexaoAnt.isOpen());
    // Nothing is left to copy the second time.
    EXPECT_TRUE(m.ImportaAnoAnterior().ok);
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 3);
}

// Older databases keep the unit value and the quantity as texts with a decimal comma; others as a
// point text, a double or a NUMERIC. Each comes in as the number it is.
TEST_F(ImportaFundoTest, UnitValuesComeInAsTheNumbersTheyAreWhateverTheOldColumnType)
{
    criaAnterior();
    // The values are SQL literals, so the text columns carry their quotes. The comma must be read
    // as the decimal sign: '182345,123456' is 182345.123456, and the blanks around ' 2.742012 '
    // are ignored.
    const struct
    {
        const char *tipo;
        const char *unitario;
        const char *quantidade;
    } casos[] = {
        {"VARCHAR(20)", "'2,742012'", "'182345,123456'"},
        {"VARCHAR(20)", "' 2.742012 '", "'182345.123456'"},
        {"DOUBLE PRECISION", "2.742012", "182345.123456"},
        {"NUMERIC(18,8)", "2.742012", "182345.123456"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.unitario);
        {
            // A connection of its own, closed at the end of this block, so the new columns are in
            // place before the import connects.
            db::Connection anterior;
            anterior.open(fixture::connectionText(QDir(base.folder()).filePath(QStringLiteral("PLAV%1.FDB").arg(exercicio - 1))),
                QLatin1String(fixture::Database::User), fixture::testPassword());
            anterior.exec("ALTER TABLE TABFUNDOINVEST DROP VLRINICIALUNITCOTA, DROP QTDINICIALCOTAS");
            anterior.exec(QStringLiteral("ALTER TABLE TABFUNDOINVEST ADD VLRINICIALUNITCOTA %1, ADD QTDINICIALCOTAS %1")
                              .arg(QLatin1String(c.tipo)));
            anterior.exec(QStringLiteral("UPDATE TABFUNDOINVEST SET VLRINICIALUNITCOTA = %1, QTDINICIALCOTAS = %2 "
                                         "WHERE NOMEFUNDO = 'SEGUNDO'")
                              .arg(QLatin1String(c.unitario), QLatin1String(c.quantidade)));
            anterior.close();
        }
        // Without this the SEGUNDO copied in the previous pass would be recognised by its COD_TCE
        // and skipped, and the later types would go untested.
        base.connection().exec("DELETE FROM TABFUNDOINVEST");
        TdmFundoInvest m;
        m.AbreLista();
        const Resposta r = m.ImportaAnoAnterior();
        ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
        EXPECT_DOUBLE_EQ(base.scalar("SELECT VLRINICIALUNITCOTA FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'SEGUNDO'").toDouble(), 2.742012);
        EXPECT_DOUBLE_EQ(base.scalar("SELECT QTDINICIALCOTAS FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'SEGUNDO'").toDouble(), 182345.123456);
    }
}

class ImportaFundo2019Test : public ImportaFundoTest
{
protected:
    ImportaFundo2019Test()
        : ImportaFundoTest(2019)
    { }
};

TEST_F(ImportaFundo2019Test, In2019TheOldCodeMovesToThePreviousClassification)
{
    criaAnterior();
    TdmFundoInvest m;
    m.AbreLista();
    ASSERT_TRUE(m.ImportaAnoAnterior().ok);
    // The current database is empty, so ANTIGO is copied too and makes the third row. In 2019
    // RENDAFIXA stays empty for a new choice, the old 207 goes to RENDAFIXA_ANT, and the currency
    // REAL is not taken over.
    EXPECT_EQ(base.count("TABFUNDOINVEST", "RENDAFIXA IS NULL"), 3);
    EXPECT_EQ(base.scalar("SELECT RENDAFIXA_ANT FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'ANTIGO'").toInt(), 207);
    EXPECT_TRUE(base.scalar("SELECT MOEDA FROM TABFUNDOINVEST WHERE NOMEFUNDO = 'ANTIGO'").isNull());
}

TEST_F(ImportaFundoTest, UnreachableOrOutdatedPreviousDatabaseCopiesNothing)
{
    TdmFundoInvest m;
    m.AbreLista();
    Resposta r = m.ImportaAnoAnterior();
    EXPECT_EQ(r.mensagem, QStringLiteral("Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!"));
    criaAnterior(false);
    r = m.ImportaAnoAnterior();
    EXPECT_EQ(r.mensagem, QStringLiteral("Banco do exercício anterior não esta atualizado!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 0);
}

} // namespace
