// Application-code group and whole-code rules per state and exercise, as tables of cases.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

using Vinculos = VerificadorCompartilhado;

struct CasoGrupo
{
    const char *uf;
    const char *ano;
    const char *grupo;
    // Falha is an outcome of its own, so a group that cannot be converted, such as an empty one in
    // GO, is not mistaken for a refused one.
    Resposta esperado;
    bool planoPadrao = false;
};

TEST_F(Vinculos, GroupRulesPerStateAndYear)
{
    // Many rows sit on both sides of a limit, so a changed rule shows at the year or value where
    // it turns. GO refuses 81 in 2019 and takes it in 2020; in 2019 it refuses 499 and takes 500.
    // For SP '0100' counts as 100 and ' 110' passes, while '110 ' fails to convert.
    const CasoGrupo casos[] = {
        { "SP", "2022", "100", Sim }, { "SP", "2022", "270", Nao }, { "SP", "2022", "275", Nao },
        { "SP", "2021", "275", Sim }, { "SP", "2019", "275", Sim }, { "SP", "2022", "0", Nao },
        { "SP", "2017", "0", Sim }, { "SP", "2022", "", Nao }, { "SP", "2022", "0100", Sim },
        { "SP", "2017", "266", Sim }, { "SP", "2016", "266", Nao }, { "SP", "2018", "306", Sim },
        { "SP", "2019", "306", Nao }, { "SP", "2010", "111", Sim }, { "SP", "2021", "190", Sim },
        { "SP", "2020", "190", Nao }, { "SP", "2022", "110 ", Falha }, { "SP", "2022", " 110", Sim },
        { "PI", "2016", "250", Nao }, { "PI", "2015", "250", Sim }, { "PI", "2017", "250", Sim },
        { "PI", "2013", "ABC", Sim }, { "PI", "2014", "", Nao }, { "PI", "2019", "119", Sim },
        { "PI", "2021", "117", Nao }, { "PI", "2022", "999", Sim }, { "PI", "2022", "100", Nao },
        { "RR", "2022", "ABC", Sim, true }, { "RR", "2022", "", Nao, true }, { "RR", "2022", "0", Nao },
        { "RR", "2022", "115", Sim }, { "RR", "2021", "0", Sim }, { "RR", "2013", "", Sim },
        { "CE", "2022", "ABC", Sim },
        { "RN", "2021", "ABC", Sim }, { "RN", "2020", "961", Sim }, { "RN", "2019", "961", Nao },
        { "RN", "2019", "", Falha }, { "RN", "2019", "113", Sim },
        { "MS", "2013", "ABC", Sim }, { "MS", "2014", "61", Sim }, { "MS", "2014", "38", Nao },
        { "MS", "2019", "38", Sim }, { "MS", "2019", "61", Nao }, { "MS", "2021", "341", Sim },
        { "MS", "2020", "341", Nao }, { "MS", "2014", "", Falha },
        { "GO", "2019", "500", Sim }, { "GO", "2019", "99999", Sim }, { "GO", "2019", "499", Nao },
        { "GO", "2019", "80", Sim }, { "GO", "2019", "81", Nao }, { "GO", "2020", "81", Sim },
        { "GO", "2021", "84", Sim }, { "GO", "2022", "89", Sim }, { "GO", "2022", "90", Nao },
        { "GO", "2022", "65", Sim }, { "GO", "2022", "66", Nao }, { "GO", "2022", "", Falha },
        { "RS", "2022", "9", Sim }, { "RS", "2022", "10", Nao }, { "RS", "2022", "-1", Nao },
        { "RS", "2022", "", Falha },
        { "MG", "2017", "60", Sim }, { "MG", "2017", "59", Nao }, { "MG", "2020", "62", Sim },
        { "MG", "2020", "4", Nao }, { "MG", "2021", "68", Sim }, { "MG", "2022", "93", Sim },
        { "MG", "2022", "9", Nao },
        { "BA", "2022", "", Sim },
    };
    for (const auto &k : casos) {
        // One checker serves the whole table, so state, year and planoPadrao are set again for
        // each row before the rule is asked.
        T::contexto(*c, u(k.uf), u(k.ano), k.planoPadrao);
        EXPECT_EQ(resposta([&] { return c->VERIFICA_GRUPO_VINCULO(u(k.grupo)); }), k.esperado)
            << k.uf << " " << k.ano << " '" << k.grupo << "'";
    }
}

TEST_F(Vinculos, TheConfiguredChamberKeepsItsOldRulesUpTo2017)
{
    // Set on the class, not on c, so changing the context does not clear it. Keep to EXPECT in
    // this test: a failing ASSERT would return before the value is emptied further down.
    TVerificacoesCadastro::setCNPJCamaraConfigurada(u("11.111.111/0001-11"));
    T::contexto(*c, u("MG"), u("2017"), false, u("11.111.111/0001-11"));
    // The ordinary MG rule for 2017 refuses 59 and accepts 60. For the chamber even text passes,
    // and the revenue links are not used although the state is MG.
    EXPECT_TRUE(c->VERIFICA_GRUPO_VINCULO(u("ABC")));
    EXPECT_TRUE(c->VerificaCamaraConfigurada());
    EXPECT_FALSE(c->utilizaVinculoReceitaFonte());
    T::contexto(*c, u("MG"), u("2018"), false, u("11.111.111/0001-11"));
    EXPECT_FALSE(c->VerificaCamaraConfigurada());
    EXPECT_FALSE(c->VERIFICA_GRUPO_VINCULO(u("59")));
    // The CNPJ is compared as written: the same digits without punctuation are not the configured
    // chamber.
    T::contexto(*c, u("MG"), u("2017"), false, u("11111111000111"));
    EXPECT_FALSE(c->VerificaCamaraConfigurada());
    TVerificacoesCadastro::setCNPJCamaraConfigurada(QString());
    // Two empty CNPJs are equal too, yet they must not match, or an MG entity without one would
    // get the chamber's rules when none is configured.
    T::contexto(*c, u("MG"), u("2017"), false, QString());
    EXPECT_FALSE(c->VerificaCamaraConfigurada());
}

// What the monthly generation passes for an empty group.
TEST_F(Vinculos, MinusOneIsInvalidWhereverTheGroupIsConverted)
{
    // Where the rule compares numbers, -1 converts and falls outside the accepted values. The rows
    // expecting Sim belong to states or years that do not convert: PI 2013, RR with planoPadrao,
    // CE, RN 2021 and MS 2013 also accept ABC in the table above.
    const CasoGrupo casos[] = {
        { "SP", "2022", "-1", Nao }, { "PI", "2019", "-1", Nao }, { "GO", "2022", "-1", Nao },
        { "MS", "2019", "-1", Nao }, { "MG", "2022", "-1", Nao }, { "RN", "2020", "-1", Nao },
        { "PI", "2013", "-1", Sim }, { "RR", "2022", "-1", Sim, true }, { "CE", "2022", "-1", Sim },
        { "RN", "2021", "-1", Sim }, { "MS", "2013", "-1", Sim }, { "TO", "2022", "-1", Sim },
    };
    for (const auto &k : casos) {
        T::contexto(*c, u(k.uf), u(k.ano), k.planoPadrao);
        EXPECT_EQ(resposta([&] { return c->VERIFICA_GRUPO_VINCULO(u(k.grupo)); }), k.esperado) << k.uf << " " << k.ano;
    }
}

// VALIDA_VINGRUPO answers blank groups itself, so the caller gets false where
// VERIFICA_GRUPO_VINCULO alone gives Falha, as it does for an empty group in GO. A group with just
// a leading blank still goes on to the rule.
TEST_F(Vinculos, ABlankGroupIsRefusedBeforeTheRule)
{
    T::contexto(*c, u("GO"), u("2022"));
    EXPECT_FALSE(c->VALIDA_VINGRUPO(u("   "))); // GO would fail converting it
    T::contexto(*c, u("SP"), u("2022"));
    EXPECT_TRUE(c->VALIDA_VINGRUPO(u(" 110")));
}

struct CasoAplicacao
{
    const char *uf;
    const char *ano;
    const char *grupo;
    const char *detalhe;
    Resposta esperado;
};

TEST_F(Vinculos, WholeCodeRulesPerStateAndYear)
{
    // Both halves are judged together: SP 261 takes detail 002 in 2022 but not in 2020, and 110
    // takes 0000 but not 001. The whole code can be refused where the group alone passes, as SP
    // 2017 with group 0. Under RN group 111, detail 116 is valid in 2019 and 040 in 2020, not the
    // other way round. SP answers Nao for ABC with an empty detail, so the blank half is refused
    // before anything is converted.
    const CasoAplicacao casos[] = {
        { "SP", "2022", "100", "000", Sim }, { "SP", "2022", "100", "001", Sim }, { "SP", "2022", "110", "001", Nao },
        { "SP", "2022", "110", "0000", Sim }, { "SP", "2022", "261", "001", Sim }, { "SP", "2022", "261", "002", Sim },
        { "SP", "2022", "261", "003", Nao }, { "SP", "2022", "275", "000", Nao }, { "SP", "2022", "286", "005", Sim },
        { "SP", "2020", "286", "005", Nao }, { "SP", "2020", "261", "002", Nao }, { "SP", "2020", "700", "000", Sim },
        { "SP", "2020", "700", "001", Nao }, { "SP", "2020", "312", "001", Sim }, { "SP", "2017", "0", "000", Nao },
        { "SP", "2017", "140", "000", Sim }, { "SP", "2010", "140", "000", Sim }, { "SP", "2019", "110 ", "000", Falha },
        { "SP", "2018", "110 ", "000", Sim }, { "SP", "2018", "305", "001", Sim }, { "SP", "2022", "", "000", Nao },
        { "SP", "2022", "100", " ", Nao }, { "SP", "2022", "ABC", "", Nao }, { "SP", "2022", "272", "X", Falha },
        { "RN", "2019", "111", "116", Sim }, { "RN", "2019", "111", "040", Nao }, { "RN", "2019", "111", "0000", Nao },
        { "RN", "2020", "111", "040", Sim }, { "RN", "2020", "111", "0000", Sim }, { "RN", "2020", "111", "116", Nao },
        { "RN", "2020", "560", "000", Sim }, { "RN", "2019", "560", "000", Nao }, { "RN", "2018", "ABC", "X", Sim },
        { "RN", "2020", "111", "ABC", Falha },
        { "RR", "2022", "115", "999", Sim }, { "RR", "2022", "0", "000", Nao }, { "RR", "2021", "X", "Y", Sim },
        { "RR", "2019", "110", "", Nao },
        { "MG", "2022", "", "", Sim }, { "PI", "2022", "X", "Y", Sim },
    };
    for (const auto &k : casos) {
        T::contexto(*c, u(k.uf), u(k.ano));
        EXPECT_EQ(resposta([&] { return c->VALIDA_APLICACAO(u(k.grupo), u(k.detalhe)); }), k.esperado)
            << k.uf << " " << k.ano << " '" << k.grupo << "' '" << k.detalhe << "'";
    }
}

} // namespace
