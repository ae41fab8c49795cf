// Source-of-funds compositions of "MA": the lists per exercise, the fill-up of the components in
// the caller's variables, and the hint text five to a line.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

using Composicoes = VerificadorCompartilhado;

// The state comes from the argument and the exercise from the context: with the context on SP
// 2019, asking for "MA" still gives the 57 entries of 2019. MA has no list for 2017, while 2025
// gives 73.
TEST_F(Composicoes, TheArgumentStateAndTheExerciseChooseTheList)
{
    T::contexto(*c, u("MA"), u("2017"));
    EXPECT_TRUE(c->Composicoes(u("MA")).isEmpty());
    T::contexto(*c, u("SP"), u("2019"));
    EXPECT_TRUE(c->Composicoes(u("SP")).isEmpty());
    EXPECT_EQ(c->Composicoes(u("MA")).size(), 57);
    T::contexto(*c, u("MA"), u("2018"));
    const QStringList l2018 = c->Composicoes(u("MA"));
    ASSERT_EQ(l2018.size(), 56);
    EXPECT_EQ(l2018.first(), u("0.1.00.000000"));
    T::contexto(*c, u("MA"), u("2025"));
    EXPECT_EQ(c->Composicoes(u("MA")).size(), 73);
}

// The four arguments are taken by reference and changed. Blank, "1", "5" and "15" become "0", "1",
// "05" and "000015", the composition 0.1.05.000015, so the caller sees the completed codes.
TEST_F(Composicoes, ComponentsAreFilledUpInPlaceAndJudged)
{
    T::contexto(*c, u("MA"), u("2019"));
    QString iduso, grupo = u("1"), codigo = u("5"), detalhe = u("15");
    EXPECT_TRUE(c->Composicao_valida(iduso, grupo, codigo, detalhe));
    EXPECT_EQ(iduso, u("0"));
    EXPECT_EQ(codigo, u("05"));
    EXPECT_EQ(detalhe, u("000015"));

    // The detail's form depends on the exercise: in 2020 "115000049" is accepted and the six-digit
    // "000049" is not.
    const struct
    {
        const char *ano, *iduso, *grupo, *codigo, *detalhe;
        bool esperado;
    } casos[] = {
        { "2019", "0", "1", "8", "14", false }, { "2018", "0", "1", "14", "1", false },
        { "2018", "0", "1", "14", "8", true }, { "2020", "0", "1", "15", "115000049", true },
        { "2020", "0", "1", "15", "000049", false }, { "2019", "00", "1", "05", "15", false }, // never cut
    };
    for (const auto &k : casos) {
        T::contexto(*c, u("MA"), u(k.ano));
        // Fresh variables for each case, because the call may write into them.
        QString a = u(k.iduso), b = u(k.grupo), cc = u(k.codigo), d = u(k.detalhe);
        EXPECT_EQ(c->Composicao_valida(a, b, cc, d), k.esperado) << k.ano << " " << k.codigo << " " << k.detalhe;
    }

    // Neither pair is held to a list here: any combination passes, and the arguments stay as
    // given, without being filled up.
    for (const char *uf_ano : { "MA 2021", "SP 2019" }) {
        const QStringList p = u(uf_ano).split(u(" "));
        T::contexto(*c, p[0], p[1]);
        QString a, b = u("9"), cc = u("9"), d = u("9");
        EXPECT_TRUE(c->Composicao_valida(a, b, cc, d));
        EXPECT_TRUE(a.isEmpty());
        EXPECT_EQ(d, u("9"));
    }
}

// 56 compositions at five to a line make 11 full lines and a twelfth with one. Each entry is
// followed by two blanks, even the last of a line, and lines are parted by character 13 alone.
TEST_F(Composicoes, HintTextHoldsFiveCompositionsPerLine)
{
    T::contexto(*c, u("MA"), u("2018"));
    const QString todas = c->Composicao_valida_string(QString());
    const QStringList linhas = todas.split(QChar(13));
    EXPECT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas.first(), u("0.1.00.000000  0.1.01.000000  0.1.02.000000  0.1.05.000015  0.1.05.000016  "));
    EXPECT_EQ(linhas.last(), u("0.2.93.000000  "));
    EXPECT_FALSE(todas.contains(QChar(10)));

    // With a detail given, only its compositions appear, but the breaks don't count matches: the
    // four found would fit on one line, yet there is a break before the first and another after
    // the second.
    T::contexto(*c, u("MA"), u("2019"));
    EXPECT_EQ(c->Composicao_valida_string(u("000054")),
        QChar(13) + u("0.1.22.000054  0.1.23.000054  ") + QChar(13) + u("0.1.24.000054  0.1.25.000054  "));
    T::contexto(*c, u("SP"), u("2019"));
    EXPECT_EQ(c->Composicao_valida_string(QString()), QString());
}

} // namespace
