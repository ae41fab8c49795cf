// The driver's pure rules: period and filters per month, application-code flags per exercise, the
// document name and the part suffix.
#include "monthly/currentaccounts/contextocontascorrentes.h"

#include <gtest/gtest.h>

// Month 14 is the only one of these four that adds an account condition; the other three leave
// FILTRO_CONTA empty.
TEST(ContasCorrentesFiltros, PeriodAndFiltersPerMonth)
{
    struct Caso
    {
        int mes;
        const char *inicial, *final_, *periodo, *abertura, *movimento, *verific, *conta;
    };
    // January starts on the 2nd, and its period has no lower bound, so the opening postings of the
    // 1st are still read. February has both bounds. Months 13 and 14 write their dates month first
    // and start on the day after the closing date, 01/01/2025 against 12/31/2024, so a lower bound
    // there would select nothing; only DATAFINAL limits them.
    const Caso casos[] = {
        { 1, "02.01.2024", "31.01.2024", " AND CONDIA_TCE.DATAE<=:DATAFINAL ", " AND CONDIA_TCE.IE<32 ",
            " AND CONDIA_TCE.IE<32 ", " AND CONDIA_TCE.IE NOT IN ('32','33','34') ", "" },
        { 2, "01.02.2024", "29.02.2024", " AND CONDIA_TCE.DATAE>=:DATAINICIAL  AND CONDIA_TCE.DATAE<=:DATAFINAL ",
            " AND CONDIA_TCE.IE<32 ", " AND CONDIA_TCE.IE<32 ", " AND CONDIA_TCE.IE NOT IN ('32','33','34') ", "" },
        { 13, "01/01/2025", "12/31/2024", " AND CONDIA_TCE.DATAE<=:DATAFINAL ", " AND CONDIA_TCE.IE<32 ",
            " AND (CONDIA_TCE.IE>=32 AND CONDIA_TCE.IE<=33) ", " AND CONDIA_TCE.IE IN ('32','33') ", "" },
        { 14, "01/01/2025", "12/31/2024", " AND CONDIA_TCE.DATAE<=:DATAFINAL ", " AND CONDIA_TCE.IE<=33 ",
            " AND (CONDIA_TCE.IE<=34) ", " AND CONDIA_TCE.IE IN ('34') ",
            "AND COALESCE(CONPLA_TCE.DETALHA_14, 'S') = 'S'  " },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mes);
        // The closing date is passed for all four months, yet January and February keep their own
        // calendar dates.
        const FiltrosContasCorrentes f = MontaFiltros(c.mes, 2024, QDate(2024, 12, 31), false, false);
        EXPECT_EQ(f.DataInicial, QString::fromUtf8(c.inicial));
        EXPECT_EQ(f.DataFinal, QString::fromUtf8(c.final_));
        EXPECT_EQ(f.FiltroPeriodo, QString::fromUtf8(c.periodo));
        EXPECT_EQ(f.FiltroAbertura, QString::fromUtf8(c.abertura));
        EXPECT_EQ(f.FiltroMovimento, QString::fromUtf8(c.movimento));
        EXPECT_EQ(f.FILTRO_VERIFIC, QString::fromUtf8(c.verific));
        EXPECT_EQ(f.FILTRO_CONTA, QString::fromUtf8(c.conta));
        EXPECT_EQ(f.FILTRO_DETALHAMENTO, QString::fromUtf8(c.conta)); // no entity: only month 14's condition
    }
}

// The entity reaches the SQL as a named parameter, :ENTIDADE for a single entity or :CODTRESKA for
// a group, so whoever runs the statement has to bind it.
TEST(ContasCorrentesFiltros, EntityConditionsAreBound)
{
    const FiltrosContasCorrentes isolado = MontaFiltros(3, 2024, {}, true, false);
    EXPECT_EQ(isolado.FILTRO_VERIFIC, " AND CONDIA_TCE.IE NOT IN ('32','33','34')  AND CONDIA_TCE.UG=:ENTIDADE ");
    EXPECT_EQ(isolado.FILTRO_DETALHAMENTO, " AND CONDIA_TCE.UG=:ENTIDADE AND CONDIA_TCE.IE <= 33 ");
    const FiltrosContasCorrentes grupo = MontaFiltros(14, 2024, QDate(2024, 12, 31), true, true);
    EXPECT_TRUE(grupo.FILTRO_DETALHAMENTO.contains("Z.CODTRESKA = :CODTRESKA"));
    // The ending also fixes the order: month 14's account condition comes after the entry kind
    // limit.
    EXPECT_TRUE(grupo.FILTRO_DETALHAMENTO.endsWith("AND CONDIA_TCE.IE <= 33 AND COALESCE(CONPLA_TCE.DETALHA_14, 'S') = 'S'  "));
}

// The exercise can overrule the three arguments: 2007 turns all flags off though all were passed
// as true, 2009 turns all on though all were false, and 2024 takes them as given. The mixed 2024
// values would expose swapped arguments.
TEST(ContasCorrentesFiltros, ApplicationCodeFlagsByExercise)
{
    const FlagsVinculo v2007 = FlagsPorExercicio(2007, true, true, true);
    EXPECT_FALSE(v2007.treska || v2007.prevRecOrc || v2007.crodes);
    const FlagsVinculo v2009 = FlagsPorExercicio(2009, false, false, false);
    EXPECT_TRUE(v2009.treska && v2009.prevRecOrc && v2009.crodes);
    const FlagsVinculo v2024 = FlagsPorExercicio(2024, true, false, true);
    EXPECT_TRUE(v2024.treska);
    EXPECT_FALSE(v2024.prevRecOrc);
    EXPECT_TRUE(v2024.crodes);
}

TEST(ContasCorrentesFiltros, FileNameAndPartSuffix)
{
    EXPECT_EQ(NomeArquivoContasCorrentes("BALANCETE-ISOLADO", "2021", 3, QString::fromUtf8("Março")),
        QString::fromUtf8("BALANCETE-ISOLADO_2021_03_Março_CONTAS-CORRENTES_A.XML"));
    // It starts as false so that the first check proves SufixoParte sets it. The suffix is empty
    // when all seven parts are marked.
    bool valida = false;
    const bool todas[7] = { true, true, true, true, true, true, true };
    EXPECT_EQ(SufixoParte(todas, valida), "");
    EXPECT_TRUE(valida);
    const bool terceira[7] = { false, false, true, false, false, false, false };
    EXPECT_EQ(SufixoParte(terceira, valida), "_Parte3");
    EXPECT_TRUE(valida);
    const bool nenhuma[7] = {};
    // Only the flag matters here: no part, or two of seven, is an invalid choice.
    SufixoParte(nenhuma, valida);
    EXPECT_FALSE(valida);
    const bool duas[7] = { true, true, false, false, false, false, false };
    SufixoParte(duas, valida);
    EXPECT_FALSE(valida);
}

// A positive balance is a debit whatever the account; only a zero balance falls back on the
// account's first digit, 2 giving C and 1 giving D.
TEST(ContasCorrentesFiltros, AmountsNaturesAndCodes)
{
    EXPECT_EQ(TextoValor(db::Money::fromDouble(1234.5)), "1234.50");
    EXPECT_EQ(TextoValor(db::Money::fromDouble(0.005)), "0.01");
    EXPECT_EQ(NaturezaSaldoConta("211110100", db::Money()), "C");
    EXPECT_EQ(NaturezaSaldoConta("111110100", db::Money()), "D");
    EXPECT_EQ(NaturezaSaldoConta("211110100", db::Money::fromDouble(1)), "D");
    // Group 001 gives 1100000 and its detail 0005 is dropped. Other groups are joined to the
    // trimmed detail without padding, so 220 and 01 make 22001.
    EXPECT_EQ(CodigoAplicacaoDe("001", "0005"), "1100000");
    EXPECT_EQ(CodigoAplicacaoDe("110", " 0000 "), "1100000");
    EXPECT_EQ(CodigoAplicacaoDe("220", "01"), "22001");
    // Month 13 refers to the last day of the year and month 14 to the next day, which keeps the
    // two closings apart and in order.
    EXPECT_EQ(DataReferencia(13, 2024), QDate(2024, 12, 31));
    EXPECT_EQ(DataReferencia(14, 2024), QDate(2025, 1, 1));
    EXPECT_EQ(DataReferencia(3, 2024), QDate(2024, 3, 1));
}
