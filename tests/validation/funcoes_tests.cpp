// Function and subfunction codes per state and year, and the OCA area and sub-area lists.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

using Funcoes = VerificadorCompartilhado;

TEST_F(Funcoes, FunctionCodes)
{
    // Code 77 is valid in "MT" and not in "SP", and 500 passes in "RR" only with the standard
    // plan. Spaces and dashes are dropped, even inside the code: " 0 4 " and "4-" both count as 4.
    // Empty text and "abc" are plain refusals.
    const struct
    {
        const char *uf, *ano, *codigo;
        bool esperado;
        bool planoPadrao = false;
    } casos[] = {
        { "SP", "2022", "28", true }, { "SP", "2022", "99", true }, { "SP", "2022", "29", false },
        { "SP", "2022", "0", false }, { "SP", "2022", "77", false }, { "MT", "2022", "77", true },
        { "RR", "2013", "0", true }, { "RR", "2022", "500", true, true }, { "RR", "2022", "500", false },
        { "SP", "2022", "", false }, { "RR", "2013", "abc", false }, { "PA", "2022", " 0 4 ", true },
        { "PE", "2022", "4-", true }, { "SP", "", "04", true }, // the year is not read here
    };
    for (const auto &k : casos) {
        T::contexto(*c, u(k.uf), u(k.ano), k.planoPadrao);
        EXPECT_EQ(c->VALIDA_FUNCAO(u(k.codigo)), k.esperado) << k.uf << " " << k.ano << " " << k.codigo;
    }
    T::contexto(*c, u("SP"), u("2022"));
    // Eleven digits do not fit a 32-bit integer, and the rule raises instead of refusing the code.
    EXPECT_THROW(c->VALIDA_FUNCAO(u("99999999999")), std::invalid_argument);
}

TEST_F(Funcoes, SubfunctionCodes)
{
    // Here mexer is the checker's exercise and ano the year passed to the call. The passed year
    // wins when it is given: in "SP", 312 is valid for 2021 and not for 2020 or 2022, whatever the
    // exercise. An empty ano falls back to the exercise, so 601 passes as 2022 with 2021 and fails
    // as 2022 alone.
    const struct
    {
        const char *uf, *mexer, *ano, *codigo;
        bool esperado;
        bool planoPadrao = false;
    } casos[] = {
        { "SP", "2022", "2021", "312", true }, { "SP", "2022", "2020", "312", false }, { "SP", "2021", "2022", "312", false },
        { "SP", "2021", "", "312", true }, { "SP", "2022", "2021", "601", true }, { "SP", "2022", "", "601", false },
        { "SP", "2022", "", "3.12", false }, { "SP", "2022", "", "031", true },
        { "PA", "2022", "2017", "997", false }, { "PA", "2022", "2018", "997", true },
        { "RR", "2022", "2014", "847", false }, { "RR", "2022", "2013", "847", true },
        { "MG", "2022", "2020", "368", false }, { "MG", "2022", "2019", "368", true },
        { "MS", "2022", "2019", "602", true }, { "MS", "2022", "2020", "602", false },
        { "MT", "2022", "", "779", true }, { "GO", "2022", "", "779", false }, { "MT", "2015", "", "608", false },
        { "RR", "2014", "", "0", true, true }, { "RR", "2014", "", "1234", true, true },
        { "CE", "", "", "847", true }, { "GO", "", "", "847", true }, { "CE", "", "", "1000", false },
        { "PI", "2013", "", "601", true }, { "PI", "2014", "", "601", false }, { "PE", "2013", "", "607", true },
        { "PE", "2014", "", "607", true }, { "PE", "2014", "", "847", false }, { "RJ", "2014", "", "601", true },
        { "RJ", "2015", "", "601", false }, { "BA", "2013", "", "601", true }, { "BA", "2014", "", "601", false },
        { "SP", "2022", "", "", false }, { "SP", "2022", "", "0", false },
    };
    for (const auto &k : casos) {
        T::contexto(*c, u(k.uf), u(k.mexer), k.planoPadrao);
        EXPECT_EQ(c->VALIDA_SUBFUNCAO(u(k.codigo), u(k.ano)), k.esperado)
            << k.uf << " " << k.mexer << "/" << k.ano << " " << k.codigo;
    }
    T::contexto(*c, u("SP"), QString());
    // With both years empty "SP" raises, although "CE" and "GO" gave an answer in the same
    // situation above.
    EXPECT_THROW(c->VALIDA_SUBFUNCAO(u("312"), QString()), std::invalid_argument);
    EXPECT_TRUE(c->VALIDA_FUNCAOSUBFUNCAO(QString(), QString()));
}

TEST_F(Funcoes, OcaAreasOfAFunctionAndSubfunction)
{
    // "D" gives the number with its description and "V" the number alone, in the same order;
    // another letter gives an empty list.
    EXPECT_EQ(c->CarregaComboarea_OCA(u("10"), u("302"), u("D"), true),
        QStringList({ u("1.1 - Combate à Mortalidade na Infância e Materna"), u("1.2 - Promoção da Saúde"),
            u("1.3 - Desnutrição"), u("1.7 - Combate a Doenças e Agravos") }));
    EXPECT_EQ(c->CarregaComboarea_OCA(u("10"), u("302"), u("V"), false), QStringList({ u("1.1"), u("1.2"), u("1.3"), u("1.7") }));
    EXPECT_EQ(c->CarregaComboarea_OCA(u("12"), u("361"), u("V"), false), QStringList({ u("2.2"), u("2.8"), u("2.9") }));
    // Function 04 has its area even for subfunction 999, but a blank subfunction gives none.
    EXPECT_EQ(c->CarregaComboarea_OCA(u("04"), u("999"), u("D"), false), QStringList({ u("1.10 - Atividades Administrativas") }));
    // Codes are compared as text: "8" finds nothing, while "08" with the same subfunction gives
    // three areas below.
    EXPECT_TRUE(c->CarregaComboarea_OCA(u("8"), u("243"), u("D"), false).isEmpty());
    EXPECT_TRUE(c->CarregaComboarea_OCA(u("04"), u(" "), u("D"), false).isEmpty());
    EXPECT_TRUE(c->CarregaComboarea_OCA(u("04"), u("1"), u("X"), false).isEmpty());
    EXPECT_EQ(c->CarregaComboarea_OCA(u("08"), u("243"), u("V"), false), QStringList({ u("3.2"), u("3.3"), u("3.4") }));
}

TEST_F(Funcoes, OcaSubAreas)
{
    EXPECT_TRUE(c->CarregaComboSubArea_OCA(u("1.1"), u("D"), false).isEmpty());
    EXPECT_EQ(c->CarregaComboSubArea_OCA(u("2.2"), u("V"), false), QStringList({ u("2.2.1"), u("2.2.2") }));
    // value(1) gives an empty string when the list is too short, so a missing sub-area fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(c->CarregaComboSubArea_OCA(u("3.1"), u("D"), false).value(1), u("3.1.2 - Criança/Adolescente em Conflito com a Lei"));
    EXPECT_EQ(c->CarregaComboSubArea_OCA(u("1.4"), u("D"), false).size(), 4);
    EXPECT_TRUE(c->CarregaComboSubArea_OCA(u(""), u("D"), false).isEmpty());
}

} // namespace
