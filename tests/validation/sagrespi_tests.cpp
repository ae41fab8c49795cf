// SAGRES tables of Piauí: groups by source and sources by complement, with the refusal messages.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

using SagresPI = VerificadorCompartilhado;

// Compared in full with the message the checker builds, so spelling, quotes and the closing space
// all count.
const QString prefixoGrupos = u("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte ");
const QString prefixoCompl
    = u("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemnto de fonte ");

TEST_F(SagresPI, GroupsBySource)
{
    // The same pair can change its answer with the exercise: source 118 with group 230 is accepted
    // for 2021 and refused for 2020. Groups stay text, since a case such as ABC is no number.
    const struct
    {
        const char *ano, *fonte, *grupo;
        bool esperado;
        const char *lista; // list text quoted on refusal, its double quotes included
    } casos[] = {
        { "2019", "001", "115", true, "" },
        { "2019", "001", "116", false,
            "\"100, 110, 115, 120, 135, 140, 150, 160, 170, 200, 210, 215, 220, 300, 310, 315, 340, 345, 400\"" },
        { "2019", "90", "500", false, "\"100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400\"" },
        { "2021", "118", "230", true, "" }, { "2020", "118", "230", false, "" },
        { "2022", "860", "ABC", true, "" }, { "2022", "500", "1501", true, "" }, { "2022", "760", "120", false, "" },
        { "2022", "542", "100", false, "\"215, 220, 230 ou 999\"" }, { "2018", "970", "000", true, "" },
        { "2018", "970", "100", false, "\"000\"" }, { "2018", "117", "200", true, "" },
        { "2017", "901", "340", true, "" }, { "2016", "908", "230", false, "\"200,210,220\"" },
        { "2023", "880", "315", true, "" },
    };
    for (const auto &k : casos) {
        // The suite shares one checker, so each case sets its own exercise; otherwise it would be
        // judged by the year of the case before.
        T::contexto(*c, u("SP"), u(k.ano));
        // Starts with text in it, so an accepted case proves that the method clears the message
        // and does not merely leave it alone.
        QString msg = u("antes");
        EXPECT_EQ(c->VALIDA_VINGRUPO_SAGRES_PI(u(k.fonte), u(k.grupo), msg), k.esperado) << k.ano << " " << k.fonte;
        if (k.esperado)
            EXPECT_TRUE(msg.isEmpty());
        else
            EXPECT_EQ(msg, prefixoGrupos + u("\"") + u(k.fonte) + u("\" seriam apenas os grupos de código de aplicação ")
                    + u(k.lista));
    }
}

TEST_F(SagresPI, ABlankGroupIsAnInvalidSourceInEveryExercise)
{
    for (const char *ano : { "2015", "2019", "2022" }) {
        T::contexto(*c, u("SP"), u(ano));
        QString msg;
        // Group ABC passes with source 860 in 2022, so the blank group is what causes this
        // refusal. The message quotes the source untrimmed, trailing space included.
        EXPECT_FALSE(c->VALIDA_VINGRUPO_SAGRES_PI(u("860 "), u("  "), msg));
        EXPECT_EQ(msg, u("Fonte de recurso \"860 \" inválido para o SAGRES!"));
    }
    QString msg;
    // The context is still 2022, from the last pass of the loop.
    EXPECT_THROW(c->VALIDA_VINGRUPO_SAGRES_PI(u(""), u("100"), msg), std::invalid_argument);
}

TEST_F(SagresPI, SourcesByComplement)
{
    // Here the complement picks the list and the source is looked up in it: in 2021 complement
    // 2100 admits 214 and 215, so 214 passes and 220 is refused.
    const struct
    {
        const char *ano, *fonte, *compl_;
        bool esperado;
        const char *lista;
    } casos[] = {
        { "2021", "214", "2100", true, "" }, { "2021", "220", "2100", false, "\"214, 215\"" },
        { "2020", "214", "2100", false, "" }, { "2021", "410", "9999", false, "\"410,420\"" },
        { "2021", "411", "9999", true, "" }, { "2022", "800", "9999", false, "\"800 e 801\"" },
        { "2022", "190", "9110", false, "" }, { "2020", "190", "9110", true, "" }, { "2021", "940", "9130", true, "" },
        { "2022", "603", "3111", true, "" }, { "2022", "604", "3111", false, "\"600, 601, 602, 603, 631 ou 659\"" },
        { "2020", "001", "1111", true, "" },
    };
    for (const auto &k : casos) {
        T::contexto(*c, u("SP"), u(k.ano));
        QString msg;
        EXPECT_EQ(c->VALIDA_COMPL_FONTE_SAGRES_PI(u(k.fonte), u(k.compl_), msg), k.esperado)
            << k.ano << " " << k.fonte << " " << k.compl_;
        if (!k.esperado) {
            // The first quoted value is the complement, not the refused source; the group messages
            // quote the source in that place.
            EXPECT_EQ(msg, prefixoCompl + u("\"") + u(k.compl_) + u("\" seriam apenas as Fontes ") + u(k.lista));
        }
    }
    for (const char *ano : { "2020", "2021", "2022" }) {
        T::contexto(*c, u("SP"), u(ano));
        QString msg;
        // A blank complement is accepted, the reverse of a blank group, and source ABC shows that
        // the source is not judged in that case.
        EXPECT_TRUE(c->VALIDA_COMPL_FONTE_SAGRES_PI(u("ABC"), u(" "), msg)) << ano;
    }
}

} // namespace
