// National (STN) source codes: the lists of each exercise, punctuation-free comparison, the
// complements, the SQL value list and the long form of 2019.
#include "verificacoestest.h"

#include "validation/catalogofontes.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

// Holds a base with the validation schema, which brings the FONTE_STN table, and a checker for
// "SP" in 2019. Tests on other exercises change the context of that checker instead of building a
// new one.
class FontesSTN : public ::testing::Test
{
protected:
    FontesSTN()
        : b({ u("shell"), u("validation") })
    {
        b.entidade(u("SP"), u("2019"));
        c = b.cria();
    }
    BasesVerificacao b;
    // Declared after the bases, so it is destroyed before them.
    std::unique_ptr<TVerificacoesCadastro> c;
};

TEST_F(FontesSTN, CodesOfEachExercise)
{
    // Points and dashes are dropped before comparing, so "1.001.0000", "1-001-0000" and "10010000"
    // are one code. In 2018 everything passes, even an empty text. From 2022 the codes are short:
    // "1.500" passes and "1.500.0000" does not. Twelve digits make the rule fail in 2019 instead
    // of refusing the code, but not in 2018.
    const struct
    {
        const char *ano;
        const char *fonte;
        Resposta esperado;
    } casos[] = {
        { "2019", "1.001.0000", Sim }, { "2019", "10010000", Sim }, { "2019", "01.001.0000", Sim },
        { "2019", "1-001-0000", Sim }, { "2019", "1.001", Nao }, { "2019", "", Nao }, { "2018", "", Sim },
        { "2018", "abc", Sim }, { "2020", "1.214.2100", Sim }, { "2019", "1.214.2100", Nao },
        { "2020", "2.560.0000", Sim }, { "2019", "2.560.0000", Nao }, { "2021", "1.129.0040", Sim },
        { "2020", "1.129.0040", Nao }, { "2019", "1.410.0222", Sim }, { "2019", "1.420.0391", Sim },
        { "2019", "1.420.0222", Nao }, { "2019", "2.990.0000", Sim }, { "2022", "1.500", Sim },
        { "2022", "2.711", Sim }, { "2022", "9.899", Sim }, { "2022", "1.500.0000", Nao },
        { "2022", "1.001.0000", Nao }, { "2022", "3.500", Nao }, { "2025", "9.711", Sim },
        { "2019", "1.001.0000.0000", Falha }, { "2018", "1.001.0000.0000", Sim },
    };
    for (const auto &k : casos) {
        T::contexto(*c, u("SP"), u(k.ano));
        EXPECT_EQ(resposta([&] { return c->VALIDA_FONTESTN(u(k.fonte)); }), k.esperado) << k.ano << " " << k.fonte;
    }
}

TEST_F(FontesSTN, Complements)
{
    // Code 1001 counts from 2022 on, while 3120 is already good in 2021. The point in "1.070" is
    // ignored, and zero is no complement, whether written "0" or "0000".
    const struct
    {
        const char *ano;
        // The underscore is needed because compl is a reserved word in C++, another spelling of
        // the ~ operator.
        const char *compl_;
        bool esperado;
    } casos[] = {
        { "2022", "1001", true }, { "2022", "1.070", true }, { "2021", "1001", false }, { "2021", "1.070", false },
        { "2022", "3120", true }, { "2021", "3120", true }, { "2020", "2151", true }, { "2022", "0", false },
        { "2022", "0000", false }, { "2022", "", false }, { "2021", "", false }, { "2019", "3120", false },
    };
    for (const auto &k : casos) {
        T::contexto(*c, u("SP"), u(k.ano));
        EXPECT_EQ(c->VALIDA_COMPL_FONTESTN(u(k.compl_)), k.esperado) << k.ano << " " << k.compl_;
    }
}

TEST_F(FontesSTN, ValueListHoldsEveryCodeOfTheExerciseQuoted)
{
    const struct
    {
        const char *ano;
        int quantos;
    } casos[] = { { "2019", 184 }, { "2020", 130 }, { "2021", 142 }, { "2022", 222 }, { "2025", 222 }, { "2018", 0 } };
    for (const auto &k : casos) {
        T::contexto(*c, u("SP"), u(k.ano));
        const QString lista = c->RETORNA_LISTA_FONTE_STN();
        // Splitting an empty string gives a list with one empty item, so 2018 would count 1
        // instead of 0 without this test.
        const QStringList codigos = lista.isEmpty() ? QStringList() : lista.split(u(","));
        EXPECT_EQ(codigos.size(), k.quantos) << k.ano;
        for (const QString &codigo : codigos) {
            const QString t = codigo.trimmed();
            // Stops the test if a quote is missing, because the next line cuts off the first and
            // last characters unseen: "'9.899'" has 7 characters and mid(1, 5) leaves 9.899.
            ASSERT_TRUE(t.startsWith(u("'")) && t.endsWith(u("'"))) << qPrintable(t);
            EXPECT_TRUE(c->VALIDA_FONTESTN(t.mid(1, t.size() - 2))) << qPrintable(t);
        }
    }
    T::contexto(*c, u("SP"), u("2019"));
    EXPECT_TRUE(c->RETORNA_LISTA_FONTE_STN().contains(u("'2.420.0391'")));
    T::contexto(*c, u("SP"), u("2022"));
    EXPECT_TRUE(c->RETORNA_LISTA_FONTE_STN().contains(u("'9.899'")));
}

TEST_F(FontesSTN, LongFormOf2019ComesFromTheStoredCatalogue)
{
    b.base.insert(u("FONTE_STN"), { { u("FONTE_STN"), u("1.001.0000") }, { u("NOME"), u("Recursos Ordinários") } });
    // In 2019 the short form gets its ending from the stored row. A code that is not stored gives
    // an empty string, and so does one already in the long form, even though its row exists.
    // Blanks come back as they were given, and in 2020 the code is returned unchanged.
    EXPECT_EQ(c->RETORNA_FONTE_STN(u("1.001")), u("1.001.0000"));
    EXPECT_EQ(c->RETORNA_FONTE_STN(u("1.002")), QString());
    EXPECT_EQ(c->RETORNA_FONTE_STN(u("1.001.0000")), QString());
    EXPECT_EQ(c->RETORNA_FONTE_STN(u("  ")), u("  "));
    T::contexto(*c, u("SP"), u("2020"));
    EXPECT_EQ(c->RETORNA_FONTE_STN(u("1.001")), u("1.001"));
}

TEST(FontesSTNSemTabela, AMissingCatalogueRaisesAndTheNextCallTriesAgain)
{
    BasesVerificacao b;
    b.entidade(u("SP"), u("2019"));
    auto c = b.cria();
    // The default schemas have no FONTE_STN table, so the look-up raises. That failure must not be
    // kept: once the table exists, the same checker queries it and finds no row.
    EXPECT_ANY_THROW(c->RETORNA_FONTE_STN(u("1.001")));
    b.base.connection().exec(u("CREATE TABLE FONTE_STN (FONTE_STN VARCHAR(12))"));
    EXPECT_EQ(c->RETORNA_FONTE_STN(u("1.001")), QString());
}

// The table of the exercise base holds every row the national catalogue writes, its longest purpose
// text (of 2022 and later) whole: a shorter column would refuse those rows and the loader go on without
// them.
TEST_F(FontesSTN, TheTableHoldsEveryRowOfTheNationalCatalogueWhole)
{
    for (const QString &lista : ListasCatalogo(u("stn"))) {
        // The space at the end of the prefix keeps out lists whose name merely begins with the
        // same letters.
        if (!lista.startsWith(u("FONTE_STN ")))
            continue;
        SCOPED_TRACE(lista.toStdString());
        // Empties the table so that a code repeated in another list neither collides nor gives the
        // query below a second row.
        b.base.connection().exec(u("DELETE FROM FONTE_STN"));
        const QList<LinhaCatalogo> &linhas = ListaCatalogo(u("stn"), lista);
        // An empty list would let the loop pass without checking a row.
        ASSERT_FALSE(linhas.isEmpty());
        for (const LinhaCatalogo &l : linhas) {
            // A blank purpose is stored as null. A null also reads back as an empty string, so the
            // comparison below holds for it.
            const QVariant funcao = l.value(2).trimmed().isEmpty() ? QVariant() : QVariant(l.value(2));
            EXPECT_NO_THROW(b.base.insert(u("FONTE_STN"), { { u("FONTE_STN"), l.value(0) }, { u("NOME"), l.value(1) }, { u("FUNCAO"), funcao } }))
                << l.value(0).toStdString() << ", a purpose of " << l.value(2).size() << " characters";
            EXPECT_EQ(b.base.scalar(u("SELECT FUNCAO FROM FONTE_STN WHERE FONTE_STN = :C"), { { u("C"), l.value(0) } }).toString(), funcao.toString())
                << l.value(0).toStdString();
        }
    }
}

} // namespace
