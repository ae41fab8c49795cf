// Whether the court chart must be loaded again: small charts per state and exercise, each holding
// or lacking the account that shows an outdated chart.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

// The defaults describe an ordinary account, so a case writes only what its probe looks at. Cases
// fill the fields by position: { "237110100", "A", "X" } sets balco, tipo and dc. A field added in
// the middle would shift the values of the cases that follow it.
struct Conta
{
    // Stored in BALCO, N1 and N2 alike.
    const char *balco;
    const char *tipo = "A";
    const char *dc = "D";
    const char *isf = "P"; // IDENTIFICADOR_SUP_FINAN; "" for null
    const char *especific = "";
    const char *grupo = "1";
    const char *usuario = "SISTEMA";
    const char *filtro = "";
};

struct Caso
{
    const char *nome;
    const char *uf;
    const char *ano;
    bool planoPadrao;
    std::vector<Conta> contas;
    // True means that the chart has to be loaded again.
    bool esperado;
};

// An empty text becomes an invalid QVariant, which is stored as null, so a case can leave a column
// unfilled. The pointer itself must not be null.
QVariant texto(const char *s)
{
    return *s ? QVariant(u(s)) : QVariant();
}

TEST(AtualizaPlano, ProbesPerStateAndExercise)
{
    // Keeps the chart from being empty, since an empty one already answers true. With this row
    // alone, SP 2019 answers false, so a true in another case comes from the probe of its state
    // and exercise.
    const Conta comum { "111110100" };
    // Many cases come in pairs that differ in the one thing the probe reads. For TO 2022 the
    // account 721110000 gives true with a null FILTRO_TCE and false once it holds "F"; for RO 2019
    // the D_C of 237110100 decides, "D" giving true and "X" false.
    const Caso casos[] = {
        { "empty chart", "SP", "2022", false, {}, true },
        { "no state line", "SP", "2019", false, { comum }, false },
        { "2023 analytic 23 without user", "SP", "2023", false, { comum, { "231110100", "A", "C", "", "", "1", "" } }, true },
        { "2023 analytic 23 with user", "SP", "2023", false, { comum, { "231110100", "A", "C", "", "", "1", "X" } }, false },
        { "SP 2022 old account", "SP", "2022", false, { comum, { "352450001" } }, true },
        { "TO 2022 without filter", "TO", "2022", false, { comum, { "721110000" } }, true },
        { "TO 2022 with filter", "TO", "2022", false, { comum, { "721110000", "A", "D", "P", "", "1", "S", "F" } }, false },
        { "RO 2019 without X", "RO", "2019", false, { comum, { "237110100", "A", "D" } }, true },
        { "RO 2019 with X", "RO", "2019", false, { comum, { "237110100", "A", "X" } }, false },
        { "default chart 2021 without account", "SP", "2021", true, { comum }, true },
        { "default chart 2021 with account", "SP", "2021", true, { comum, { "411219900", "A", "C" } }, false },
        { "MT 2017 default chart and MT probes", "MT", "2017", true,
            { comum, { "431919700" }, { "211110500", "S" }, { "211110104010", "A" }, { "237100000", "A" } }, false },
        { "MT 2017 MT probe missing", "MT", "2017", true, { comum, { "431919700" }, { "211110500", "S" } }, true },
        { "PE blank identifier", "PE", "2019", false, { comum, { "237", "A", "C", "" } }, true },
        { "PE filled identifier", "PE", "2019", false, { comum, { "237", "A", "C", "F" } }, false },
        { "RS 2021 set by no row", "RS", "2021", false, { comum }, true },
        { "RS 2021 row found", "RS", "2021", false, { comum, { "621100000", "A", "X" } }, false },
        { "BA other year", "BA", "2020", false, { comum, { "6221100000000", "S" } }, false },
        { "BA other year missing", "BA", "2020", false, { comum }, true },
        { "PB blank group", "PB", "2018", false, { { "111110100", "A", "D", "P", "", "" } }, true },
        { "PB group filled", "PB", "2018", false, { comum }, false },
        { "PB 2015 probe", "PB", "2015", false, { comum }, true },
        { "PA 2019 set by a row", "PA", "2019", false, { comum, { "218810101" } }, true },
        { "PA 2020 not P", "PA", "2020", false, { comum, { "237100000", "A", "C", "F" } }, true },
        { "PR 2016 synthetic 33231", "PR", "2016", false, { comum, { "332310000", "S" } }, true },
        { "PR 2016 none", "PR", "2016", false, { comum }, false },
        { "PR 2014 account with an empty ESPECIFIC", "PR", "2014", false,
            { comum, { "85315" }, { "1111102000000000000" } }, true },
        { "PR 2014 with ESPECIFIC filled", "PR", "2014", false,
            { comum, { "85315" }, { "1111102000000000000", "A", "D", "P", "(1)" } }, false },
        { "MS 2020 null N2", "MS", "2020", false, { comum, { "113510801", "A" } }, true },
    };
    for (const Caso &k : casos) {
        // A new base for each case, because accounts left over from an earlier chart could answer
        // the probe of the next one.
        BasesVerificacao b({ u("shell"), u("balance"), u("validation_plano") });
        b.entidade(u(k.uf), u(k.ano));
        // Only the columns passed through texto can become null; an empty TIPO or D_C would be
        // stored as empty text.
        for (const Conta &c : k.contas)
            b.base.insert(u("CONPLA_TCE"),
                { { u("BALCO"), u(c.balco) }, { u("N1"), u(c.balco) }, { u("N2"), u(c.balco) }, { u("TIPO"), u(c.tipo) },
                    { u("D_C"), u(c.dc) }, { u("IDENTIFICADOR_SUP_FINAN"), texto(c.isf) },
                    { u("ESPECIFIC"), texto(c.especific) }, { u("GRUPO"), texto(c.grupo) },
                    { u("USUARIO"), texto(c.usuario) }, { u("FILTRO_TCE"), texto(c.filtro) } });
        // The insert above gives N2 the value of balco, so a null N2 has to be set afterwards.
        // Only the common account is changed; 113510801 keeps its N2.
        if (std::string(k.nome) == "MS 2020 null N2")
            b.base.connection().exec(u("update conpla_tce set n2 = null where balco = '111110100'"));
        // Declared after b, so it is destroyed before the bases it works on.
        auto c = b.cria();
        T::contexto(*c, u(k.uf), u(k.ano), k.planoPadrao);
        // The case name goes into the message because the loop carries on after a failure.
        EXPECT_EQ(c->VERIFICA_SE_ATUALIZA_PLANO(), k.esperado) << k.nome;
    }
}

// Fixes the order inside the check: the test for an empty chart comes before the exercise is
// converted to a number. With "abc" as the year, an empty table answers true, and a single row is
// enough to reach the conversion, which throws.
TEST(AtualizaPlano, AnEmptyChartAnswersBeforeTheYearIsRead)
{
    BasesVerificacao b({ u("shell"), u("balance"), u("validation_plano") });
    b.entidade(u("SP"), u("2022"));
    auto c = b.cria();
    T::contexto(*c, u("SP"), u("abc"));
    EXPECT_TRUE(c->VERIFICA_SE_ATUALIZA_PLANO());
    // The same object is asked again, so the check must look at the table on each call and not
    // keep its first answer.
    b.base.insert(u("CONPLA_TCE"), { { u("BALCO"), u("111110100") } });
    EXPECT_THROW(c->VERIFICA_SE_ATUALIZA_PLANO(), std::invalid_argument);
}

} // namespace
