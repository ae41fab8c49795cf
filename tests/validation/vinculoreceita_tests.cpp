// Revenue-source links: the revenue-code prefix per state, the "GO" component filters, the SQL
// fragment the look-up inserts, the single-value test, and the chart base connected only meanwhile.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

// Each test gets fresh bases set to MG in exercise 2022 and one checker c made from them. Members
// are destroyed in reverse order, so c goes before the bases it came from; keep b declared first.
class VinculoReceita : public ::testing::Test
{
protected:
    VinculoReceita()
    {
        b.entidade(u("MG"), u("2022"));
        c = b.cria();
    }
    void link(const char *uf, const char *codre, const char *grupo, const char *frg = "", const char *frc = "",
        const char *origem = "N", const char *exercicio = "2022")
    {
        b.plano.insert(u("TABRECEITA_FONTE"), { { u("CODRE"), u(codre) }, { u("EXERCICIO"), u(exercicio) },
                                                  { u("UF"), u(uf) }, { u("FONTE_ORIGEM"), u(origem) },
                                                  { u("FRG"), u(frg) }, { u("FRC"), u(frc) }, { u("VINGRUPO"), u(grupo) } });
    }
    QString lista(const char *codre, const QStringList *filtros = nullptr, const char *campo = "VINGRUPO")
    {
        return c->RetornaFiltroVincReceita(u(codre), u(campo), u(campo), filtros);
    }
    BasesVerificacao b;
    std::unique_ptr<TVerificacoesCadastro> c;
};

TEST_F(VinculoReceita, MinasTakesEightOrTenDigitsOfTheRevenueCode)
{
    link("MG", "1.1.1.2.01.1.1.01", "110");
    link("MG", "1.1.1.2.02.1.1.01", "120");
    link("MG", "9.1.1.1.2.01.1.1.01", "130");
    link("MG", "9.1.1.1.2.01.1.2.01", "140");
    link("MG", "9.9.9.1.2.01.1.2.01", "150");
    link("MG", "1.1.1.2.01.1.1.02", "160", "", "", "S"); // own-source rows are not links
    link("MG", "1.1.1.2.01.1.1.03", "170", "", "", "N", "2021");
    link("GO", "1.1.1.2.01.1.1.04", "180");

    EXPECT_EQ(lista("1.1.1.2.01.1.1"), u("110")); // seven digits, all taken
    // The ten digits are 9111201110, which only the 130 row has; the 140 row continues 9111201120.
    // Cut at eight, both would share 91112011 and come back together.
    EXPECT_EQ(lista("9.1.1.1.2.01.1.1.01"), u("130")); // starts with 9: ten digits
    EXPECT_EQ(lista("9.9.9.1.2.01.1.2.01"), u("150")); // 999: eight digits
    EXPECT_FALSE(T::pcaspAberta(*c));
}

TEST_F(VinculoReceita, GoiasTakesSevenDigitsAndFiltersBySourceComponents)
{
    T::contexto(*c, u("GO"), u("2022"));
    link("GO", "1.7.1.8.01.1.1.01", "", "1", "10");
    link("GO", "1.7.1.8.01.1.1.02", "", "2", "20");
    // Only FRG=1 has an effect here. The empty FRC= must not ask for a blank component, since the
    // wanted row holds FRC 10, and frg=2 after FRG=1 neither replaces it nor adds the second row.
    const QStringList filtros = { u("FRG=1"), u("FRC="), u("frg=2") };
    EXPECT_EQ(lista("1.7.1.8.01.1.1", &filtros, "FRG"), u("1"));
    EXPECT_EQ(lista("1.7.1.8.01.1.1", nullptr, "FRG"), u("1, 2"));
    // The quotes have to stay inside the compared value. No FRG holds this text, so the list is
    // empty; read as SQL, the OR would be true for both rows and give 1, 2.
    const QStringList injecao = { u("FRG=1' OR 'A'='A") };
    EXPECT_EQ(lista("1.7.1.8.01.1.1", &injecao, "FRG"), QString());
    // "GO" never limits the application-code group.
    EXPECT_EQ(c->montaFiltroVinculoReceitaFonte(u("VINCODIGO.VINGRUPO"), u("1.7.1.8"), u("vingrupo "), nullptr), QString());
    EXPECT_TRUE(c->validaVinculoReceitaFonte(u("1.7.1.8"), u("999"), u("VINGRUPO"), nullptr));
}

TEST_F(VinculoReceita, OtherStatesAndTheConfiguredChamberAskNothing)
{
    T::contexto(*c, u("SP"), u("2022"));
    EXPECT_EQ(lista("1.1.1.2"), QString());
    EXPECT_FALSE(c->utilizaVinculoReceitaFonte());
    T::contexto(*c, u("GO"), u("2022"));
    EXPECT_TRUE(c->utilizaVinculoReceitaFonte());
    T::contexto(*c, u("MG"), u("2022"));
    EXPECT_TRUE(c->utilizaVinculoReceitaFonte());
}

TEST_F(VinculoReceita, TheLookUpFragmentHoldsOneConditionPerLinkedValue)
{
    link("MG", "1.1.1.2.01.1.1.01", "110");
    link("MG", "1.1.1.2.01.1.1.02", "1.20");
    link("MG", "1.1.1.2.01.1.1.03", "");
    // The third link has an empty group, so the joined list ends in a bare separator. The fragment
    // below drops that entry, which would otherwise become LIKE '%', and strips the dot, turning
    // 1.20 into 120.
    EXPECT_EQ(lista("1.1.1.2.01.1.1"), u("110, 1.20, "));
    EXPECT_EQ(c->montaFiltroVinculoReceitaFonte(u("VINCODIGO.VINGRUPO"), u("1.1.1.2.01.1.1"), u("VINGRUPO"), nullptr),
        u(" AND ((VINCODIGO.VINGRUPO LIKE '110%') OR (VINCODIGO.VINGRUPO LIKE '120%')) "));
    EXPECT_EQ(c->montaFiltroVinculoReceitaFonte(u("VINCODIGO.VINGRUPO"), QString(), u("VINGRUPO"), nullptr), QString());
    // No link starts with 4.1, and the result is no condition at all rather than one that nothing
    // meets, so the look-up stays unrestricted.
    EXPECT_EQ(c->montaFiltroVinculoReceitaFonte(u("VINCODIGO.VINGRUPO"), u("4.1"), u("VINGRUPO"), nullptr), QString());
    // A list ending with ", " accepts every value.
    EXPECT_TRUE(c->validaVinculoReceitaFonte(u("1.1.1.2.01.1.1"), u("999"), u("VINGRUPO"), nullptr));
}

TEST_F(VinculoReceita, ASingleValueMustStartWithALinkedOne)
{
    link("MG", "1.1.1.2.01.1.1.01", "110");
    link("MG", "1.1.1.2.01.1.1.02", "120");
    // The blank is trimmed first, then 1201 passes because it begins with the linked 120. 130
    // begins with neither 110 nor 120.
    EXPECT_TRUE(c->validaVinculoReceitaFonte(u("1.1.1.2.01.1.1"), u(" 1201"), u("VINGRUPO"), nullptr));
    EXPECT_FALSE(c->validaVinculoReceitaFonte(u("1.1.1.2.01.1.1"), u("130"), u("VINGRUPO"), nullptr));
    // An empty value passes, and so does a value for a revenue code without links: a refusal needs
    // something to compare on both sides.
    EXPECT_TRUE(c->validaVinculoReceitaFonte(u("1.1.1.2.01.1.1"), u(""), u("VINGRUPO"), nullptr));
    EXPECT_TRUE(c->validaVinculoReceitaFonte(u("4.1.1"), u("130"), u("VINGRUPO"), nullptr));
}

TEST(VinculoReceitaSemTabela, AFailedLinkQueryRaisesAndLeavesTheChartBaseClosed)
{
    BasesVerificacao b({ u("shell") }, { u("shell") });
    b.entidade(u("MG"), u("2022"));
    auto c = b.cria();
    // The error has to reach the caller. An empty list would read as a code without links, which
    // lets a value pass.
    EXPECT_ANY_THROW(c->RetornaFiltroVincReceita(u("1.1.1.2"), u("VINGRUPO"), u("VINGRUPO"), nullptr));
    EXPECT_FALSE(T::pcaspAberta(*c));
    EXPECT_ANY_THROW(c->RetornaFiltroVincReceita(u("1.1.1.2"), u("VINGRUPO"), u("VINGRUPO"), nullptr));
    EXPECT_EQ(T::parametroConfig(*c, u("CONTAS"), u("X")), QString());
}

} // namespace
