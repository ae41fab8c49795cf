// State court code systems for the source-of-funds components and the full code: case tables per
// state and exercise, the sizes of the full-code sets, and the Minas Gerais look-ups.
#include "verificacoestest.h"

#include "validation/conjuntocodigos.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

// One call of a rule: the state and exercise put on the checker, the code given to it and the
// outcome. Falha is an outcome apart from Nao, so a row tells a code that is refused from one the
// rule fails on.
struct Caso
{
    const char *uf;
    const char *ano;
    const char *codigo;
    Resposta esperado;
    // Defaults to false, so a row names it only where the standard plan changes the answer, as for
    // "RR" in 2018, where "abc" passes with it.
    bool planoPadrao = false;
};

// The checker c is reached from a static method, so it is not a member of the single test object:
// the context one row sets is still there when the next row starts.
class FontesFR : public VerificadorCompartilhado
{
protected:
    // Takes the rule as a pointer to member so that one loop serves the four rules. The context
    // must be set again for each row, before the call, because the checker is shared. A failure
    // prints the code between quotes, which makes empty and blank codes visible.
    static void confere(std::span<const Caso> casos, bool (TVerificacoesCadastro::*regra)(const QString &))
    {
        for (const Caso &k : casos) {
            T::contexto(*c, u(k.uf), u(k.ano), k.planoPadrao);
            EXPECT_EQ(resposta([&] { return (c->*regra)(u(k.codigo)); }), k.esperado) << k.uf << " " << k.ano << " '" << k.codigo << "'";
        }
    }
};

TEST_F(FontesFR, UseIdentifier)
{
    // Neighbouring rows pin the exercise in which a rule changes. "MS" takes an empty code in 2021
    // and refuses it in 2022; "MT" takes 0 but not 7 in 2021, and 7 but not 0 in 2022. An empty
    // code is not treated alike everywhere: "PA" refuses it, while "RN" in 2019 and "PB" in 2022
    // fail on it. "MA" accepts "xyz" in 2019 and fails on it in 2020, when 0 still passes.
    const Caso casos[] = {
        { "MS", "2021", "", Sim }, { "MS", "2022", "", Nao }, { "MS", "2013", "3", Nao }, { "MS", "2014", "5", Sim },
        { "MA", "2019", "xyz", Sim }, { "MA", "2020", "xyz", Falha }, { "MA", "2020", "0", Sim }, { "MA", "2022", "9", Sim },
        { "MA", "2019", "", Nao },
        { "MT", "2022", "7", Sim }, { "MT", "2022", "8", Sim }, { "MT", "2021", "7", Nao }, { "MT", "2021", "0", Sim },
        { "MT", "2015", "0", Sim }, { "MT", "2015", "6", Nao }, { "MT", "2016", "9", Sim }, { "MT", "2022", "0", Nao },
        { "PA", "2020", "5", Sim }, { "PA", "2020", "6", Nao }, { "PA", "2020", "", Nao },
        { "GO", "2020", "05", Sim }, { "RN", "2019", "", Falha }, { "RN", "2021", "x", Sim }, { "RN", "2022", "9", Sim },
        { "CE", "2018", "x", Sim }, { "CE", "2019", "3", Nao }, { "PI", "2018", "1", Nao }, { "PI", "2020", "2", Sim },
        { "PI", "2022", "", Nao }, { "TO", "2021", "x", Sim }, { "TO", "2022", "3", Nao }, { "RR", "2019", "", Nao },
        { "RR", "2022", "9", Sim }, { "PB", "2022", "", Falha }, { "RO", "2022", "6", Sim }, { "RO", "2021", "x", Sim },
        { "SP", "2022", "abc", Sim }, { "MG", "2022", "4", Sim }, { "MG", "2022", "5", Nao }, { "MG", "2022", "", Nao },
    };
    confere(casos, &TVerificacoesCadastro::VALIDA_IDUSO_FR);
}

TEST_F(FontesFR, SourceGroup)
{
    // Spaces and leading zeros can decide the answer. "PB" in 2019 takes "1" but neither "01" nor
    // " 1"; in 2022 it takes "0500", which "RN" refuses although "500" passes there. Codes also
    // leave a list: 960 is good for "PI" in 2018 and gone in 2019. With the standard plan "RR"
    // takes any text of these rows that is not blank.
    const Caso casos[] = {
        { "PB", "2019", "01", Nao }, { "PB", "2019", " 1", Nao }, { "PB", "2019", "1", Sim }, { "PB", "2022", "0500", Sim },
        { "PB", "2022", "760", Sim }, { "PB", "2019", " ", Nao },
        { "RN", "2022", "0500", Nao }, { "RN", "2022", "500", Sim }, { "RN", "2022", "760", Sim }, { "RN", "2021", "560", Sim },
        { "RN", "2021", "117", Nao }, { "RN", "2019", " ", Nao }, { "RN", "2019", "x", Sim },
        { "CE", "2022", "760", Nao }, { "CE", "2022", "803", Nao }, { "CE", "2022", "802", Sim }, { "CE", "2021", "1", Nao },
        { "PI", "2022", "760", Nao }, { "PI", "2022", "500", Sim }, { "PI", "2013", "", Sim }, { "PI", "2014", "911", Sim },
        { "PI", "2018", "960", Sim }, { "PI", "2019", "960", Nao }, { "PI", "2021", "129", Sim }, { "PI", "2020", "129", Nao },
        { "TO", "2022", "760", Sim }, { "TO", "2021", "x", Sim }, { "TO", "2022", "", Nao },
        { "RR", "2022", "760", Sim }, { "RR", "2018", "abc", Sim, true }, { "RR", "2018", " ", Nao, true },
        { "RR", "2018", "121", Sim }, { "RR", "2017", "917", Sim }, { "RR", "2017", "916", Nao }, { "RR", "2021", "961", Sim },
        { "RR", "2020", "961", Nao }, { "RR", "2013", "", Sim },
        { "MA", "2022", "760", Sim }, { "MA", "2019", "6", Sim }, { "MA", "2020", "3", Nao },
        { "RO", "2022", "9", Sim }, { "RO", "2016", "6", Sim }, { "RO", "2016", "4", Nao },
        { "PA", "2019", "6", Sim }, { "PA", "2019", "4", Nao }, { "SP", "2017", "97", Sim }, { "SP", "2017", "8", Nao },
        { "SP", "2018", "98", Sim }, { "SP", "2020", "19", Nao }, { "SP", "2021", "19", Sim }, { "SP", "2021", "", Nao },
        { "MS", "2013", "94", Sim }, { "MS", "2014", "3", Nao }, { "MG", "2022", "40", Sim }, { "MG", "2022", "15", Nao },
        { "GO", "2022", "2", Sim }, { "MT", "2017", "9", Sim }, { "MT", "2018", "9", Nao }, { "MT", "2022", "2", Sim },
        { "BA", "2022", "x", Sim },
    };
    confere(casos, &TVerificacoesCadastro::VALIDA_GRUPO_FR);
}

TEST_F(FontesFR, SourceCode)
{
    // "RN" in 2021 drops the spaces around " 0040 " but keeps its zeros, so "40" is another code
    // and is refused. Pairs of rows one exercise apart fix when a code enters: 53 for "MS" in
    // 2021, 82 for "GO" and 97 for "BA" in 2020. "MA" checks nothing in 2017, not even an empty
    // code, and refuses a blank from 2018.
    const Caso casos[] = {
        { "RN", "2021", " 0040 ", Sim }, { "RN", "2021", "40", Nao }, { "RN", "2021", " ", Nao }, { "RN", "2022", "1121", Sim },
        { "RN", "2022", "1123", Nao }, { "RN", "2020", "", Sim },
        { "RO", "2015", "1", Nao }, { "RO", "2015", "", Nao }, { "RO", "2017", "46", Sim }, { "RO", "2022", "500", Sim },
        { "MA", "2017", "", Sim }, { "MA", "2017", "x", Sim }, { "MA", "2018", " ", Nao }, { "MA", "2019", "35", Sim },
        { "MA", "2018", "35", Nao }, { "MA", "2022", "0", Sim },
        { "PB", "2021", "993", Sim }, { "PB", "2020", "118", Nao }, { "PB", "2020", "961", Sim }, { "PB", "2019", "961", Nao },
        { "PB", "2022", "1121", Sim }, { "PB", "2015", " ", Nao }, { "PB", "2015", "x", Sim },
        { "PA", "2020", "81", Sim }, { "PA", "2020", "3", Nao }, { "PA", "2020", "", Nao },
        { "MS", "2021", "53", Sim }, { "MS", "2020", "53", Nao }, { "MS", "2020", "76", Sim }, { "MS", "2019", "76", Nao },
        { "MS", "2013", "505", Sim }, { "MS", "2022", "", Nao },
        { "GO", "2020", "82", Sim }, { "GO", "2019", "82", Nao }, { "GO", "2022", "34", Nao }, { "GO", "2022", "44", Sim },
        { "MG", "2022", "2", Sim }, { "MG", "2022", "3", Nao }, { "RR", "2022", "3120", Sim }, { "RR", "2021", "x", Sim },
        { "MT", "2022", "711", Sim }, { "MT", "2021", "72", Sim }, { "MT", "2019", "72", Nao }, { "MT", "2017", "13", Sim },
        { "MT", "2016", "13", Nao }, { "MT", "2015", "80", Sim }, { "MT", "2014", "80", Nao }, { "MT", "2022", "", Nao },
        { "BA", "2019", "97", Nao }, { "BA", "2020", "97", Sim }, { "BA", "2020", "", Nao },
        { "TO", "2022", "9015", Sim }, { "TO", "2022", "9021", Nao }, { "TO", "2022", "", Nao }, { "TO", "2021", "", Sim },
    };
    confere(casos, &TVerificacoesCadastro::VALIDA_CODIGO_FR);
}

TEST_F(FontesFR, TheConfiguredChamberPassesEveryNonEmptyCode)
{
    // The configured number and the one in the context are the same here, and that match sets the
    // state's tables aside: "abc" passes all three rules in "MG". Blank codes are still refused.
    TVerificacoesCadastro::setCNPJCamaraConfigurada(u("11.111.111/0001-11"));
    T::contexto(*c, u("MG"), u("2017"), false, u("11.111.111/0001-11"));
    EXPECT_TRUE(c->VALIDA_IDUSO_FR(u("abc")));
    EXPECT_TRUE(c->VALIDA_GRUPO_FR(u("abc")));
    EXPECT_TRUE(c->VALIDA_CODIGO_FR(u("abc")));
    EXPECT_FALSE(c->VALIDA_IDUSO_FR(QString()));
    EXPECT_FALSE(c->VALIDA_GRUPO_FR(u("  ")));
    EXPECT_FALSE(c->VALIDA_CODIGO_FR(QString()));
    // The setting belongs to the class and outlives this test, so it has to be emptied again. The
    // checks above are EXPECT and not ASSERT, so a failed one does not return before this line.
    TVerificacoesCadastro::setCNPJCamaraConfigurada(QString());
}

TEST_F(FontesFR, FullCode)
{
    // The code is looked up whole, not judged by its parts: for "PA" in 2018, 1001 passes and 2001
    // does not, while 20012017 does. A new exercise can replace codes as well as add them: "CE"
    // swaps 1410013101 for 1410000001 between 2019 and 2020. A blank is refused before the code is
    // read, whereas "x001" makes the rule fail. "SP" and "MG" accept even an empty or non-numeric
    // code.
    const Caso casos[] = {
        { "PA", "2018", "20012017", Sim }, { "PA", "2018", "20012018", Nao }, { "PA", "2018", "2001", Nao },
        { "PA", "2018", "1001", Sim }, { "PA", "2018", "10012030", Sim }, { "PA", "2018", "1970", Sim },
        { "PA", "2018", "2970", Nao }, { "PA", "2018", " ", Nao }, { "PA", "2018", "x001", Falha }, { "PA", "2017", "", Sim },
        { "PA", "2020", "11111111", Sim }, { "PA", "2020", "21111111", Nao }, { "PA", "2020", "21160040", Sim },
        { "PA", "2022", "15000000", Sim }, { "PA", "2022", "25000000", Nao }, { "PA", "2022", "28990000", Sim },
        { "PA", "2021", "21180002", Sim }, { "PA", "2021", "20011111", Nao }, { "PA", "2019", "24200391", Sim },
        { "CE", "2022", "2500000000", Sim }, { "CE", "2022", "1899000002", Sim }, { "CE", "2022", "2899000002", Nao },
        { "CE", "2020", "1410000001", Sim }, { "CE", "2020", "1410013101", Nao }, { "CE", "2019", "1410013101", Sim },
        { "CE", "2019", "1410000001", Nao }, { "CE", "2019", "2990000003", Nao }, { "CE", "2020", "2990000003", Sim },
        { "MT", "2023", "22000", Nao }, { "MT", "2020", "22000", Sim }, { "MT", "2022", "3110800", Sim },
        { "MT", "2017", "20000", Sim }, { "MT", "2016", "22000", Nao }, { "MT", "2016", "60000", Sim },
        { "RO", "2016", "86", Nao }, { "RO", "2016", "99", Sim }, { "RO", "2017", "98", Nao }, { "RO", "2017", "99", Sim },
        { "RO", "2019", "9999", Sim }, { "RO", "2020", "9999", Sim }, { "RO", "2015", "1", Nao }, { "RO", "2022", "3120", Sim },
        { "MA", "2022", "0", Sim }, { "MA", "2022", "000", Sim }, { "MA", "2022", "1", Nao }, { "MA", "2022", "", Nao },
        { "MA", "2020", "224000055", Sim }, { "MA", "2020", "201000000", Nao }, { "MA", "2021", "2991", Nao },
        { "MA", "2021", "2990", Sim }, { "MA", "2018", "49", Sim },
        { "AL", "2021", "abc", Sim }, { "AL", "2022", "17077072", Sim }, { "AL", "2022", "abc", Falha }, { "AL", "2022", " ", Nao },
        { "SE", "2022", "95001001", Sim }, { "SE", "2021", "95001001", Nao }, { "SE", "2020", "29903120", Sim },
        { "PE", "2022", "97003120", Sim }, { "PE", "2021", "29900000", Nao }, { "PE", "2021", "19900000", Sim },
        { "SP", "2022", "", Sim }, { "MG", "2022", "abc", Sim },
    };
    confere(casos, &TVerificacoesCadastro::VALIDA_FONRO_FR);
}

TEST(FontesFRTabelas, FullCodeSetsHoldTheCountsTheCourtsGive)
{
    // The case tables touch a few codes of each set, so a code lost from or added to the rest
    // would go unnoticed there; the sizes catch it. The sets are asked for by name, without a
    // checker, which is why this test needs no fixture.
    const struct
    {
        const char *nome;
        qint64 quantos;
    } casos[] = {
        { "PA-2018", 83 }, { "PA-2019", 198 }, { "PA-2020", 150 }, { "PA-2021", 186 }, { "PA-2022", 189 },
        { "MA-2018", 28 }, { "MA-2019", 23 }, { "MA-2020", 74 }, { "MA-2021", 120 }, { "CE-2019", 62 },
        { "CE-2020", 120 }, { "CE-2022", 179 }, { "MT-2022", 27 }, { "MT-2021", 60 }, { "MT-2020", 55 },
        { "MT-2019", 43 }, { "MT-2018", 40 }, { "MT-2016", 43 }, { "PE-2021", 73 }, { "PE-2022", 219 },
        { "SE-2020", 194 }, { "SE-2022", 297 }, { "FONTES-2022", 73 }, { "COMPL-2022", 26 },
    };
    for (const auto &k : casos)
        EXPECT_EQ(Conjunto(k.nome).tamanho(), k.quantos) << k.nome;
}

TEST_F(FontesFR, MinasGeraisLookUps)
{
    // The group is read as a number, so "070" is 70. Where a number is known, the first digit of
    // the source group is the use identifier: 59 gives 1 and 11, 42 gives 3 and 32. Unknown
    // numbers, such as 9, 94 and -1, and blanks give two empty strings.
    const struct
    {
        const char *grupo, *iduso, *fongrupo;
    } casos[] = {
        { "070", "0", "00" }, { "0", "0", "00" }, { "2", "1", "10" }, { "59", "1", "11" }, { "88", "1", "14" },
        { "1", "2", "20" }, { "89", "2", "25" }, { "42", "3", "32" }, { "93", "4", "40" }, { "9", "", "" },
        { "94", "", "" }, { "-1", "", "" }, { "  ", "", "" },
    };
    for (const auto &k : casos) {
        EXPECT_EQ(c->RetornaFoniduso_SICOMMG(u(k.grupo)), u(k.iduso)) << k.grupo;
        EXPECT_EQ(c->RetornaFongrupo_SICOMMG(u(k.grupo)), u(k.fongrupo)) << k.grupo;
    }
    // Text that is not a number raises, unlike a blank or an unknown number.
    EXPECT_THROW(c->RetornaFongrupo_SICOMMG(u("x")), std::invalid_argument);
    // What the look-ups give is what the Minas rules accept.
    T::contexto(*c, u("MG"), u("2022"));
    // Runs from 0 to 93, the highest number the table above finds. Numbers without a group are
    // skipped; for the others both answers must pass the rules of the same state, so a change to
    // the look-ups or to the rules alone shows up here.
    for (int g = 0; g <= 93; ++g) {
        const QString grupo = c->RetornaFongrupo_SICOMMG(QString::number(g));
        if (!grupo.isEmpty()) {
            EXPECT_TRUE(c->VALIDA_GRUPO_FR(grupo)) << g;
            EXPECT_TRUE(c->VALIDA_IDUSO_FR(c->RetornaFoniduso_SICOMMG(QString::number(g)))) << g;
        }
    }
}

} // namespace
