// The extra-budget source of "SP": when it exists, when the parameter makes it compulsory, and the
// messages of the extra-budget and budget record checks.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

// The messages under test break their lines with a bare carriage return, character 13, and no line
// feed, so the expected texts are joined with this constant.
const QString CR = QString(QChar(13));

class FonteExtra : public ::testing::Test
{
protected:
    // Fills the base before b.cria() builds the checker. A null parametro leaves CONFIG_PLAV
    // without the row, which is a case of its own beside a row holding another value.
    std::unique_ptr<TVerificacoesCadastro> checker(const char *ano, const char *parametro)
    {
        if (parametro)
            b.base.insert(u("CONFIG_PLAV"), { { u("MODULO"), u("CONTAS") }, { u("PARAMETRO"), u("CONTROLE_EXTRA") },
                                                { u("VALOR"), u(parametro) } });
        b.entidade(u("SP"), u(ano));
        return b.cria();
    }
    bool extra(TVerificacoesCadastro &c, const char *grupo, const char *vingrupo, const char *vincodigo,
        const char *tipo, QString &msg)
    {
        return c.Valida_Fonte_Extra(u("1"), u(grupo), u("00"), u("0000"), u(vingrupo), u(vincodigo), u(tipo), msg);
    }
    // The application code stays "000", which is also the extra code, yet "000" under group 100
    // passes: the code alone does not make a budget record extra.
    bool orcam(TVerificacoesCadastro &c, const char *grupo, const char *vingrupo, const char *tipo, QString &msg)
    {
        return c.Valida_Fonte_Orcam(u("1"), u(grupo), u("00"), u("0000"), u(vingrupo), u("000"), u(tipo), msg);
    }
    BasesVerificacao b;
};

TEST_F(FonteExtra, BeforeTheExtraSourceExistsEverythingPasses)
{
    auto c = checker("2020", "S");
    EXPECT_FALSE(c->Existe_Fonte_Extra());
    EXPECT_EQ(c->Retorna_Fonte_Extra(u("FONGRUPO")), QString());
    EXPECT_TRUE(c->Fonte_Extra_Valida(u("FONGRUPO"), u("01")));
    // Starts non-empty so that the next check shows the call emptied the text and did not just
    // leave it alone.
    QString msg = u("x");
    EXPECT_TRUE(extra(*c, "01", "100", "001", "FICHA", msg));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(orcam(*c, "19", "190", "FICHA", msg));
    EXPECT_TRUE(msg.isEmpty());
    // The same checker moved to another state: 2022 is late enough for "SP", but "MG" still has no
    // extra source.
    T::contexto(*c, u("MG"), u("2022"));
    EXPECT_FALSE(c->Existe_Fonte_Extra());
}

TEST_F(FonteExtra, WithoutTheParameterOnlyBudgetRecordsAreChecked)
{
    // The lower-case "s" counts as no, so the value is compared exactly; the null pass runs with
    // no parameter row.
    const char *const valores[] = { "N", "s", nullptr };
    for (const char *valor : valores) {
        auto c = checker("2021", valor);
        EXPECT_FALSE(c->Obriga_fonte_extra_tce()) << (valor ? valor : "missing");
        QString msg;
        EXPECT_TRUE(extra(*c, "01", "100", "001", "FICHA", msg));
        EXPECT_FALSE(orcam(*c, "19", "100", "FICHA", msg));
        EXPECT_EQ(msg, u("Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! ") + CR
                + u("F.R.Grupo Extra: 19"));
        // The base lives through the whole loop. Without these deletes the "N" row would still be
        // there in the pass that needs none, and CADCLI would gain an entity per pass.
        b.base.connection().exec(u("delete from config_plav"));
        b.base.connection().exec(u("delete from cadcli"));
    }
}

TEST_F(FonteExtra, WithTheParameterExtraRecordsMustUseTheExtraCodes)
{
    auto c = checker("2022", "S");
    EXPECT_TRUE(c->Obriga_fonte_extra_tce());
    QString msg;
    EXPECT_TRUE(extra(*c, "19", "190", "000", "FICHA", msg));
    EXPECT_TRUE(msg.isEmpty());
    // Only the code is wrong here, 001 instead of 000, but the message names the group and the
    // code together.
    EXPECT_FALSE(extra(*c, "19", "190", "001", "RECEITA", msg));
    EXPECT_EQ(msg, u("Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                     "Código de Aplicação Extra!")
            + CR + u("C.A.Grupo Extra: 190 e C.A.Código Extra: 000"));
    EXPECT_FALSE(extra(*c, "01", "190", "000", "PAGAMENTO", msg));
    EXPECT_EQ(msg, u("Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                     "Grupo da Fonte de Recurso Extra!")
            + CR + u("F.R.Grupo Extra: 19"));
    // A record type without a text of its own is still refused, with an empty message, so callers
    // must go by the returned value and not by msg.
    EXPECT_FALSE(extra(*c, "01", "190", "000", "OUTRO", msg));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_FALSE(c->Fonte_Extra_Valida(u("FONGRUPO"), u(" 19")));
    // The column name is matched in any letter case. FONINDUSO has no extra value and gives an
    // empty string, while the joined name gives 190 and 000 run together.
    EXPECT_EQ(c->Retorna_Fonte_Extra(u("fongrupo")), u("19"));
    EXPECT_EQ(c->Retorna_Fonte_Extra(u("FONINDUSO")), QString());
    EXPECT_EQ(c->Retorna_Fonte_Extra(u("VINGRUPOVINCODIGO")), u("190000"));
}

TEST_F(FonteExtra, BudgetRecordsReportTheFirstExtraComponentOnly)
{
    auto c = checker("2022", "S");
    QString msg;
    // Group 19 and application group 190 are both extra, but the source group is looked at first
    // and is the one reported.
    EXPECT_FALSE(orcam(*c, "19", "190", "PAGAMENTO", msg));
    EXPECT_EQ(msg, u("Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Grupo "
                     "da Fonte de Recurso Extra! ")
            + CR + u("F.R.Grupo Extra: 19"));
    EXPECT_FALSE(orcam(*c, "01", "190", "RECEITA", msg));
    EXPECT_EQ(msg, u("Não é permitido lançar receita orçamentária em conta bancária com Grupo do Código de Aplicação "
                     "Extra! ")
            + CR + u("C.A.Grupo Extra: 190"));
    EXPECT_FALSE(orcam(*c, "19", "100", "OUTRO", msg));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(orcam(*c, "01", "100", "FICHA", msg));
}

} // namespace
