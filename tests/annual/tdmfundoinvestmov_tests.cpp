// The monthly fund movements and the 2017 reclassification on a fixture database.
#include "anualtest.h"

#include "annual/tdmfundoinvestmov.h"
#include "annual/tdmfundoinvesttiponovo.h"
#include "shell/tdm.h"

namespace {

// Fixture with one investment and its June movement. The sequence is moved to 10 so that keys
// drawn by a save cannot collide with the stored CODMOV 1.
class MovFundoTest : public AnualTest
{
protected:
    MovFundoTest()
    {
        insereFundo(1, 10, 1, "11.222.333/0001-81", 207, false);
        base.insert("TABFUNDOINVESTMOV", {{"CODMOV", 1}, {"CODFI", 1}, {"MES", "06"}, {"SALDO", 10}});
        base.connection().exec("ALTER SEQUENCE GEN_TABFUNDOINVESTMOV RESTART WITH 10");
    }
    void preenche(TdmFundoInvestMov &m, const QString &mes)
    {
        Escreve(m.CdsMov, {{"CODFI", 1}, {"MES", mes}, {"NUMERODOCUMENTOAPR", "APR 1"}, {"QTDCOTISTAS", 3},
                              {"PATRIMONIOLIQUIDO", 100}, {"SALDO", 55.5}});
        // Fills the remaining values with 0 where the row is still empty, so a value already in a
        // changed row is kept.
        for (const char *c : {"PERCINVESTIDO", "RESGATE", "REINVESTIMENTO", "RENDIMENTOPERIODO", "VALUEATRISK", "VOLATILIDADE",
                 "QTDCOTAS", "VALORUNITCOTA", "PROVISIONAMENTO"})
            if (Vazio(m.CdsMov, QString::fromLatin1(c)))
                Escreve(m.CdsMov, {{QString::fromLatin1(c), 0}});
    }
};

TEST_F(MovFundoTest, OneMovementPerInvestmentAndMonth)
{
    TdmFundoInvestMov m;
    m.AbreLista();
    m.Inserir();
    preenche(m, "06");
    // Fund 1 already has month 06, and the message gives the month in words, JUNHO.
    Falha f = m.Verifica();
    EXPECT_EQ(f.mensagem, QStringLiteral("Já existem informações para este fundo no mês de JUNHO !!!"));
    m.Cancelar();
    m.Inserir();
    Escreve(m.CdsMov, {{"CODFI", 1}});
    EXPECT_EQ(m.Verifica().mensagem, QStringLiteral("Campo \"Número APR\" deve ser informado!!!"));
    preenche(m, "07");
    EXPECT_FALSE(m.Verifica());
    const Resposta r = m.Salvar();
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(base.count("TABFUNDOINVESTMOV"), 2);
    EXPECT_EQ(base.scalar("SELECT RENDIMENTOTOTAL FROM TABFUNDOINVESTMOV WHERE MES = '07'").toDouble(), 0.0);
    // Changing the stored month without changing fund or month passes.
    ASSERT_TRUE(m.Localiza(1));
    ASSERT_TRUE(m.Alterar().ok);
    preenche(m, "06");
    // The row being changed is itself the June movement of fund 1, so the duplicate check must
    // leave it out of the search.
    EXPECT_FALSE(m.Verifica());
    m.Cancelar();
}

TEST_F(MovFundoTest, DeleteAndSearch)
{
    TdmFundoInvestMov m;
    m.AbreLista();
    ClientDataSet lista(&dm().Conexao);
    m.Pesquisa(lista, "FUNDO", "1", "06");
    EXPECT_EQ(lista.recordCount(), 1);
    // The quote has to be searched as plain text. Joined into the statement, OR 1=1 could bring
    // back the stored row and the count would be 1.
    m.Pesquisa(lista, "' OR 1=1 --", {}, {});
    EXPECT_EQ(lista.recordCount(), 0);
    ASSERT_TRUE(m.Localiza(1));
    EXPECT_TRUE(m.Excluir().ok);
    EXPECT_EQ(base.count("TABFUNDOINVESTMOV"), 0);
    // The delete left the list empty, and Excluir then answers with a message instead of failing.
    EXPECT_EQ(m.Excluir().mensagem, QStringLiteral("Não há registros para Excluir!!!"));
}

TEST_F(MovFundoTest, MonthPrintListsOnlyThatMonth)
{
    base.insert("TABFUNDOINVESTMOV", {{"CODMOV", 2}, {"CODFI", 1}, {"MES", "07"}});
    TdmFundoInvestMov m;
    EXPECT_TRUE(m.MovimentosDoMes("06"));
    EXPECT_EQ(m.CdsImpressao.recordCount(), 1);
    // The result tells whether the month has anything to print; a month without movements gives
    // false.
    EXPECT_FALSE(m.MovimentosDoMes("05"));
}

TEST_F(MovFundoTest, ReclassificationIsAskedOnlyIn2018)
{
    // Puts the investment in the state that makes 2018 ask for a reclassification, an old code
    // with no new one, so the year is what decides here.
    base.connection().exec("UPDATE TABFUNDOINVEST SET RENDAFIXA = NULL, RENDAFIXA_ANT = 3");
    TdmFundoInvestMov m;
    EXPECT_FALSE(m.PrecisaReclassificar());
}

class Reclassifica2018Test : public AnualTest
{
protected:
    Reclassifica2018Test()
        : AnualTest(2018)
    {
        insereFundo(1, 10, 1, "11.222.333/0001-81", 0, false);
        insereFundo(2, 20, 1, "22.333.444/0001-05", 0, false);
        base.connection().exec("UPDATE TABFUNDOINVEST SET RENDAFIXA_ANT = 15 WHERE CODFI = 1");
        base.connection().exec("UPDATE TABFUNDOINVEST SET RENDAFIXA_ANT = 40 WHERE CODFI = 2");
    }
};

TEST_F(Reclassifica2018Test, EveryRowNeedsAValidCodeBeforeAnythingIsWritten)
{
    TdmFundoInvestMov mov;
    EXPECT_TRUE(mov.PrecisaReclassificar());
    TdmFundoInvestTipoNovo t;
    t.Abre();
    ASSERT_EQ(t.CdsTp.recordCount(), 2);
    EXPECT_EQ(t.CdsTp.field("RENDAFIXA_ANT").asString(),
        QStringLiteral("Renda Variável: Fundos de investimentos Referenciados em Ações -\u00A0IBOVESPA/IbrX/IBrX-50"));
    t.CdsTp.next();
    // Code 40 has no text, so the column stays empty instead of showing the number.
    EXPECT_TRUE(t.CdsTp.field("RENDAFIXA_ANT").asString().isEmpty());
    t.CdsTp.first();
    // 100 and 126 lie just outside the codes 101 and 125 accepted below, and 201 belongs to a
    // later classification.
    for (const char *c : {"100", "126", "201"})
        EXPECT_EQ(t.Define(QString::fromLatin1(c)).mensagem, QStringLiteral("Enquadramento inválido para o Treska!!!")) << c;
    EXPECT_TRUE(t.Define("101").ok);
    // Define gave 101 to the current row without storing it. Confirma looks at the whole list
    // before it writes, and since investment 2 still has no code, investment 1 is not stored
    // either.
    Resposta r = t.Confirma();
    EXPECT_EQ(r.mensagem, QStringLiteral("Existem registros sem a informação do novo Enquadramento!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVEST", "RENDAFIXA IS NOT NULL"), 0);
    t.CdsTp.last();
    EXPECT_TRUE(t.Define("125").ok);
    r = t.Confirma();
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(base.scalar("SELECT RENDAFIXA FROM TABFUNDOINVEST WHERE CODFI = 1").toInt(), 101);
    EXPECT_EQ(base.scalar("SELECT RENDAFIXA FROM TABFUNDOINVEST WHERE CODFI = 2").toInt(), 125);
    EXPECT_EQ(base.scalar("SELECT RENDAFIXA_ANT FROM TABFUNDOINVEST WHERE CODFI = 1").toInt(), 15);
    EXPECT_FALSE(mov.PrecisaReclassificar());
}

} // namespace
