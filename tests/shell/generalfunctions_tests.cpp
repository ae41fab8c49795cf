// Case tables of the general text, number and date functions.
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the text, number, date, folder and version helpers against fixed inputs and results.
// Larger groups of cases sit in local tables that a loop runs through, streaming the input into
// the failure message so that a broken row can be found; smaller groups are plain expectations.
// The tests share no variables. The money test runs the same checks under two sets of separators,
// and the folder test depends on the order of its steps, because a later call creates what an
// earlier one must find missing.
struct TextCase {
    QString input;
    QString expected;
};

} // namespace

TEST(GeneralFunctions, SoNumerosKeepsOnlyAsciiDigitsInOrder)
{
    // The result is the digits met, not the value: " -1,5e3 " loses sign, comma and exponent and
    // gives 153. Text without digits gives an empty string, not zero.
    const TextCase cases[] = {
        {"12.345.678/0001-90", "12345678000190"}, {"", ""}, {"abc", ""},
        {" -1,5e3 ", "153"}, {QStringLiteral("٣4²5"), "45"}, // Arabic-Indic and superscript digits are not 0-9
    };
    for (const auto &c : cases)
        EXPECT_EQ(SoNumeros(c.input), c.expected) << c.input.toStdString();
}

TEST(GeneralFunctions, PaddingFunctions)
{
    EXPECT_EQ(PreencheZeros(5, "12"), "00012");
    // PreencheZeros only adds zeros, so text longer than the width comes back whole.
    // StrZeroNumeros first drops what is not a digit and then cuts from the left to keep the
    // width.
    EXPECT_EQ(PreencheZeros(2, "12345"), "12345");
    EXPECT_EQ(PreencheZeros(3, ""), "000");
    EXPECT_EQ(StrZeroNumeros("1.2-3", 6), "000123");
    EXPECT_EQ(StrZeroNumeros("12.345.678/0001-90", 4), "0190"); // the right-most digits
    EXPECT_EQ(StrZeroNumeros("abc", 2), "00");
    // The last character comes back in upper case, and empty text gives empty text instead of an
    // access out of range.
    EXPECT_EQ(UltimoCaractere("contab"), "B");
    EXPECT_EQ(UltimoCaractere(""), "");
}

TEST(GeneralFunctions, RemoveAcentosMapsOneForOneAndKeepsLength)
{
    // Every replacement is a single character, which is why the euro sign stays and the ampersand
    // becomes one E. The 23 symbols in the fifth row each become a space, comma included, so "Rua
    // X,12" turns into "Rua X 12".
    const TextCase cases[] = {
        {QStringLiteral("Educação Básica"), "Educacao Basica"},
        {QStringLiteral("ÁÀÂÃÄ áàâãä ÉÈÊË éèêë ÍÌÎÏ íìîï ÓÒÔÕÖ óòôõö ÚÙÛÜ úùûü"),
         "AAAAA aaaaa EEEE eeee IIII iiii OOOOO ooooo UUUU uuuu"},
        {QStringLiteral("Çç nº 1° 2ª"), "Cc no 1o 2a"},
        {QStringLiteral("A&B \u2021"), "AEB c"},
        {QStringLiteral("*?!@#´`¨^~\"><§¢¬£³²¹'\f,"), QString(23, QLatin1Char(' '))},
        {QStringLiteral("Rua X,12 - ok"), "Rua X 12 - ok"},
        {QStringLiteral("ñ €"), QStringLiteral("ñ €")}, // not in the map: kept
    };
    for (const auto &c : cases) {
        const QString out = RemoveAcentos(c.input);
        EXPECT_EQ(out, c.expected) << c.input.toStdString();
        EXPECT_EQ(out.size(), c.input.size());
        // The second argument makes no difference to the result for these inputs.
        EXPECT_EQ(RemoveAcentos(c.input, false), out);
    }
}

TEST(GeneralFunctions, RemoveCaracteresInvalidosDropsControlsAndSymbols)
{
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("Aquisição de material, 10% (lote 2)")),
              QStringLiteral("Aquisição de material, 10% (lote 2)"));
    // Dropped characters leave no space behind, so the text gets shorter here, unlike with
    // RemoveAcentos. Tab, line feed, control character, euro and trademark signs all vanish and
    // the letters close up.
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("a\tb\nc\u0001d€e™")), "abcde");
}

TEST(GeneralFunctions, UltimoDiaMes)
{
    // February follows the century rule: 1900 has 28 days, 2000 has 29. Months 13 to 15 give 31
    // and do not roll into the next year; 14 of 2024 would otherwise give a February length.
    const struct { int mes, ano, dia; } cases[] = {
        {1, 2024, 31}, {2, 2024, 29}, {2, 2023, 28}, {2, 1900, 28}, {2, 2000, 29}, {4, 2024, 30},
        {12, 2024, 31}, {13, 2024, 31}, {14, 2024, 31}, {15, 2023, 31},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UltimoDiaMes(c.mes, c.ano), c.dia) << c.mes << "/" << c.ano;
    // Month zero is refused with an exception, while numbers just above 12 are accepted.
    EXPECT_THROW(UltimoDiaMes(0, 2024), std::invalid_argument);
}

TEST(GeneralFunctions, ArredondaRoundsTheDecimalTextHalfAwayFromZero)
{
    const struct { double valor; int decimais; double esperado; } cases[] = {
        {0.125, 2, 0.13},   {-0.125, 2, -0.13}, {1.5, 0, 2},      {-2.5, 0, -3},
        {2.675, 2, 2.67},   // the double is 2.67499999999999982…: the text is what rounds
        {1.115, 2, 1.11},   // x*100 would give 111.5 and round up
        {5e-06, 5, 0.00001}, {1.234565, 5, 1.23456}, {123456789.125, 2, 123456789.13},
        {0.0049, 2, 0},     {999.995, 2, 1000.0}, {0, 2, 0},
    };
    for (const auto &c : cases) {
        // The comparison allows a few units in the last binary place, far less than one step of
        // the rounded decimal, so a wrong rounding still fails.
        EXPECT_DOUBLE_EQ(Arredonda(c.valor, c.decimais), c.esperado) << c.valor << " @" << c.decimais;
        // The arguments are also accepted in the opposite order, with the same result.
        EXPECT_DOUBLE_EQ(Arredonda(c.decimais, c.valor), c.esperado);
    }
}

TEST(GeneralFunctions, DataVaziaAndDataEmBrancoAgree)
{
    // 30 December 1899 counts as no date, day first or month first, with dots, slashes or no
    // separator. Outer spaces do not matter.
    const QStringList vazias = {"", "   ", "30.12.1899", "12.30.1899", "30/12/1899", "12/30/1899",
                                "30121899", "12301899", "00/00/0000", "00.00.0000", "00000000",
                                "  /  /    ", " 30/12/1899 "};
    // The very next day, 31.12.1899, is already a real date. "/ /" is not taken as blank although
    // the wider empty mask above is.
    const QStringList cheias = {"01/01/2024", "31.12.1899", "2024-01-01", "/ /"};
    for (const QString &d : vazias) {
        EXPECT_TRUE(DataVazia(d)) << d.toStdString();
        EXPECT_TRUE(DataEmBranco(d)) << d.toStdString();
    }
    for (const QString &d : cheias) {
        EXPECT_FALSE(DataVazia(d)) << d.toStdString();
        EXPECT_FALSE(DataEmBranco(d)) << d.toStdString();
    }
}

TEST(GeneralFunctions, FiltroLikeOR)
{
    // Terms are split at semicolons, trimmed, put in upper case and matched as prefixes. The
    // parentheses keep the OR group together when the caller joins it to other conditions with
    // AND.
    EXPECT_EQ(FiltroLikeOR("CONTA", "1.1; 2.1 ;abc"),
              "(UPPER(CONTA) LIKE '1.1%' OR UPPER(CONTA) LIKE '2.1%' OR UPPER(CONTA) LIKE 'ABC%')");
    EXPECT_EQ(FiltroLikeOR("CONTA", "1;;  ;"), "(UPPER(CONTA) LIKE '1%')");
    // With no usable term the result is empty, not "()", so a caller must not put an AND before it
    // unchecked.
    EXPECT_EQ(FiltroLikeOR("CONTA", " ; "), "");
    // A quote in what the user typed stays inside the literal.
    EXPECT_EQ(FiltroLikeOR("NOME", "d'agua' OR 1=1"), "(UPPER(NOME) LIKE 'D''AGUA'' OR 1=1%')");
}

TEST(GeneralFunctions, DescricaoGrupoFonteKeepsTheTextsAsGiven)
{
    // Spelling and spacing are compared exactly as they stand, so tidying one of these texts
    // breaks the test.
    EXPECT_EQ(DescricaoGrupoFonte(0), QStringLiteral("Ensino Infantil - Creche (R.Próprios-25%)"));
    EXPECT_EQ(DescricaoGrupoFonte(6), QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"));
    EXPECT_EQ(DescricaoGrupoFonte(12), QStringLiteral("Saúde Vínculado(100%)"));
    EXPECT_EQ(DescricaoGrupoFonte(15), QStringLiteral("Transf.União Emenda Parlam. bancada"));
    // Numbers just outside 0 to 15 give empty text, with no exception.
    EXPECT_EQ(DescricaoGrupoFonte(16), "");
    EXPECT_EQ(DescricaoGrupoFonte(-1), "");
}

TEST(GeneralFunctions, FormataValorBRReadsBrazilianUnderEitherSettings)
{
    // The annual run keeps the regional settings, the monthly run exchanges them: the person
    // reads the same text under both.
    const auto confere = [] {
        EXPECT_EQ(FormataValorBR(1234567.891), "1.234.567,89");
        EXPECT_EQ(FormataValorBR(14708000), "14.708.000,00");
        EXPECT_EQ(FormataValorBR(-177697.11), "-177.697,11");
        EXPECT_EQ(FormataValorBR(-0.5), "-0,50");
        EXPECT_EQ(FormataValorBR(0), "0,00");
        EXPECT_EQ(FormataValorBR(999.999), "1.000,00");
        // The sign goes when the rounded value is zero, so "-0,00" never appears for this amount.
        EXPECT_EQ(FormataValorBR(-0.004), "0,00");
        // Money counts in ten-thousandths: 10050 units are exactly 1.0050, which rounds up to
        // 1,01.
        EXPECT_EQ(FormataValorBR(db::Money::fromUnits(10050)), "1,01"); // half away from zero, as the file
    };
    confere();
    {
        // The guard lives until the closing brace, so the second round of checks runs wholly under
        // the exchanged separators.
        FormatSettingsGuard run(QLatin1Char('.'), QLatin1Char(','));
        confere();
    }
    EXPECT_EQ(FormataDataBR(QDate(2019, 9, 10)), "10/09/2019");
    // An invalid date gives empty text.
    EXPECT_EQ(FormataDataBR(QDate()), "");
}

TEST(GeneralFunctions, ConverteTipoConvenio)
{
    // The codes do not map one to one: 7 and 8 both become 09, so the result cannot be turned back
    // into its source. Numbers outside the table and blanks give empty text.
    const struct { QString tipo; QString esperado; } sp2020[] = {
        {"0", "00"}, {"6", "06"}, {"7", "09"}, {"8", "09"}, {"9", "08"}, {"10", "07"}, {"11", "11"},
        {"12", "10"}, {"13", "13"}, {" 14 ", "12"}, {"15", ""}, {"-1", ""}, {"  ", ""},
    };
    for (const auto &c : sp2020)
        EXPECT_EQ(ConverteTipoConvenio(c.tipo, "SP", 2020), c.esperado) << c.tipo.toStdString();
    // For the year before, or for another state, the code passes through unchanged, without even
    // the leading zero.
    EXPECT_EQ(ConverteTipoConvenio("7", "SP", 2019), "7");
    EXPECT_EQ(ConverteTipoConvenio("7", "MG", 2024), "7");
    EXPECT_THROW(ConverteTipoConvenio("7a", "SP", 2024), std::invalid_argument);
}

TEST(GeneralFunctions, VerificaDiretorio)
{
    QTemporaryDir tmp;
    const QString nova = tmp.path() + "/a/b/c";
    EXPECT_TRUE(VerificaDiretorio(tmp.path(), false));
    // This must run before the call that creates the folder; the next line proves that merely
    // asking made nothing.
    EXPECT_FALSE(VerificaDiretorio(nova, false));
    EXPECT_FALSE(QDir(nova).exists());
    // None of a, b and c exists yet, so the missing parents are created too.
    EXPECT_TRUE(VerificaDiretorio(nova, true));
    EXPECT_TRUE(QDir(nova).exists());
    EXPECT_FALSE(VerificaDiretorio("", true));
    // A folder that cannot be made is reported as missing, not as made.
    EXPECT_FALSE(VerificaDiretorio("/proc/treska-nao-pode", true));
}

TEST(GeneralFunctions, VersaoExeIsTheBuildsFourNumbers)
{
    EXPECT_EQ(VersaoExe(), QStringLiteral(TRESKA_VERSION));
    EXPECT_EQ(VersaoExe().split('.').size(), 4);
    // Empty arguments mean the running program. Another program's path gives empty text, not this
    // build's version.
    EXPECT_EQ(VersaoExe("", ""), VersaoExe());
    EXPECT_EQ(VersaoExe("/usr/bin/outro-programa", ""), "");
    EXPECT_EQ(QuebraLinha(), "\r");
}

TEST(GeneralFunctions, IIFVariant)
{
    EXPECT_EQ(IIFVariant(true, QStringLiteral("a"), QStringLiteral("b")), "a");
    EXPECT_EQ(IIFVariant(false, 1, 2), 2);
    // QVariant lets the two branches differ in type, here text and number.
    EXPECT_EQ(IIFVariant(false, QVariant("x"), QVariant(3)).toInt(), 3);
}
