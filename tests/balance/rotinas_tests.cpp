// The account-code routines: zero-filling, the PE annex titles and the court's detail of an
// application code, whose group and code come from other entities' files.
#include "balancetetest.h"

#include "balance/rollup/rotinasconta.h"

TEST_F(BalanceteTest, AccountCodesAndAnnexTitles)
{
    dm();
    // The three values have to agree: the mask 9.9.9.99.99.99 has 1+1+1+2+2+2 = 9 digits in 6
    // groups.
    EXPECT_EQ(RETORNA_TAMANHO_CONTA(), 9);
    EXPECT_EQ(RETORNA_NIVEIS_CONTA(), 6);
    EXPECT_EQ(RETORNA_MASCARA_CONTA(), QStringLiteral("!9.9.9.99.99.99;0;_"));
    // Zeros are added on the right up to 9 digits. A longer code, here of 10, comes back uncut.
    EXPECT_EQ(COMPLETA_CONTA("1111"), QStringLiteral("111100000"));
    EXPECT_EQ(COMPLETA_CONTA("1234567890"), QStringLiteral("1234567890"));
    EXPECT_EQ(RETORNA_ANEXO_PE(2017, 1), QStringLiteral("Resolução TC Nº 47, de 19 de dezembro de 2018"));
    EXPECT_EQ(RETORNA_ANEXO_PE(2019, 0), QStringLiteral("ANEXO TC-66"));
    EXPECT_EQ(RETORNA_ANEXO_PE(2020, 0), QStringLiteral("ANEXO TC-112"));
    EXPECT_EQ(RETORNA_ANEXO_PE(2030, 1), QStringLiteral("Resolução TC Nº 147, de 1º de dezembro de 2021"));
    EXPECT_EQ(RETORNA_ANEXO_PE(2030, 2), QString());
}

TEST_F(BalanceteTest, ApplicationCodeDetail)
{
    dm();
    struct Caso
    {
        const char *grupo, *codigo;
        bool deriva;
        const char *detalhe;
    };
    // With group 110, "5" is padded to three digits and prefixed, giving "110.005", while "1234"
    // stands alone. A blank group gives an empty detail.
    const Caso casos[] = {
        {"260", "7001", true, "701"},
        {"260", "7002", true, "702"},
        {"260", "7005", true, "005"},
        {"110", "12", true, "12"},
        {"110", "1234", false, "1234"},
        {"110", "5", false, "110.005"},
        {"1', '2') --", "5", false, "1', '2') --.005"}, // a quote in a loaded file stays a value
        {" ", "5", false, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RETORNA_DETALHA_VINCULO(c.grupo, c.codigo, c.deriva), QString::fromUtf8(c.detalhe)) << c.grupo << c.codigo;

    for (const char *estadoAno : {"MG2024", "SP2020"}) {
        // "MG2024" splits into state MG and year 2024. The update has no condition, so it changes
        // every row of CADCLI.
        base.connection().exec("UPDATE CADCLI SET EST = :E, MEXER = :A",
            {{"E", QString::fromLatin1(estadoAno).left(2)}, {"A", QString::fromLatin1(estadoAno).mid(2)}});
        // Closing the query lets the next call read the changed client row; left open, it would
        // still hold the previous state and year. The same arguments gave "110.005" above and must
        // now give an empty text.
        dm().QrCliente.close();
        EXPECT_EQ(RETORNA_DETALHA_VINCULO("110", "5", false), QString()) << estadoAno;
    }
}
