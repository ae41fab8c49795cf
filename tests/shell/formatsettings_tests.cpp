// The global number format: patterns, separators switched and restored, parsing, and independence
// from Qt's default locale and from the C library's locale.
#include "ptbrlocale.h"
#include "shell/formatsettings.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

namespace {

// One pattern and value with the text expected under each pair of separators; the digits and the
// rounding must be the same in both.
struct PatternCase {
    const char *pattern;
    double value;
    const char *regional; // decimal ",", thousands "."
    const char *run;      // decimal ".", thousands ","
};

// Semicolons part the sections for positive, negative and zero values. With "#,0.00;(#,0.00)",
// -1234.5 takes the second section, whose parentheses replace the minus sign: "(1.234,50)". Halves
// go away from zero, so 2.5 under "0" gives "3".
const PatternCase kPatterns[] = {
    {"0.00", 1234.5, "1234,50", "1234.50"},
    {"0.00", -1234.567, "-1234,57", "-1234.57"},
    {"0.00", -0.001, "0,00", "0.00"}, // rounds to zero: no "-0.00"
    {"0.00", 0.005, "0,01", "0.01"},
    {"#,0.00;-#,0.00", 1234567.891, "1.234.567,89", "1,234,567.89"},
    {"#,0.00;-#,0.00", -1234.5, "-1.234,50", "-1,234.50"},
    {"#,0.00;(#,0.00)", -1234.5, "(1.234,50)", "(1,234.50)"},
    {"#,0.00;-#,0.00;zero", 0, "zero", "zero"},
    {"0", 2.5, "3", "3"},
    {"0.##", 2.5, "2,5", "2.5"},
    {"0.##", 2, "2", "2"},
    {"#.00", 0.5, ",50", ".50"},
    {"000", 7, "007", "007"},
    {"'R$ '#,0.00", 1000, "R$ 1.000,00", "R$ 1,000.00"},
    {"0.0000", 12345.6789, "12345,6789", "12345.6789"},
};

} // namespace

TEST(FormatSettings, PatternsUnderBothSeparatorSettings)
{
    for (const auto &c : kPatterns) {
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromUtf8(c.regional))
            << c.pattern << " " << c.value;
        // The guard ends with the loop body, so the next row's first check sees the regional
        // separators again.
        FormatSettingsGuard run(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromUtf8(c.run))
            << c.pattern << " " << c.value;
    }
}

TEST(FormatSettings, GuardRestoresTheSeparatorsAlsoAfterAnError)
{
    auto &fs = FormatSettings::global();
    // Without this starting point the checks after the catch could not tell a restored separator
    // from one that never changed.
    ASSERT_EQ(fs.decimalSeparator(), QLatin1Char(','));
    try {
        FormatSettingsGuard run(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_EQ(fs.decimalSeparator(), QLatin1Char('.'));
        EXPECT_EQ(fs.thousandSeparator(), QLatin1Char(','));
        // Thrown while the guard is alive: unwinding destroys it before the handler runs, which is
        // what puts the separators back.
        throw std::runtime_error("falha no meio da geração");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(fs.decimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(fs.thousandSeparator(), QLatin1Char('.'));
}

TEST(FormatSettings, ParsingReadsOnlyTheCurrentDecimalSeparator)
{
    double v = 0;
    // Blanks around the number are accepted.
    EXPECT_TRUE(TryStrToFloat(" 1234,5 ", v));
    EXPECT_DOUBLE_EQ(v, 1234.5);
    EXPECT_FALSE(TryStrToFloat("1.234,5", v)); // thousands separators are not accepted
    EXPECT_FALSE(TryStrToFloat("1234.5", v));
    EXPECT_FALSE(TryStrToFloat("", v));
    EXPECT_FALSE(TryStrToFloat("12a", v));
    EXPECT_THROW(StrToFloat("abc"), std::invalid_argument);
    FormatSettingsGuard run(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_DOUBLE_EQ(StrToFloat("-0.25"), -0.25);
    EXPECT_FALSE(TryStrToFloat("0,25", v));
}

TEST(FormatSettings, ShortDate)
{
    EXPECT_EQ(DateToStr(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(DateToStr(QDate(2024, 3, 5)).replace('/', '.'), "05.03.2024");
}

TEST(FormatSettings, QtDefaultLocaleDoesNotLeakIn)
{
    const QLocale previous;
    // This locale writes a decimal comma; the text below must still follow the guard's point.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FormatSettingsGuard run(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(FormatFloat("0.00", 1234.5), "1234.50");
    EXPECT_DOUBLE_EQ(RoundDecimal(2.5, 0).integerDigits.toInt(), 3);
    // The default locale is shared by the whole process. The checks above are EXPECTs, which do
    // not leave the test, so this line is reached even when one fails.
    QLocale::setDefault(previous);
}

TEST(FormatSettings, CLibraryPtBrLocaleDoesNotChangeRounding)
{
    ScopedPtBrCLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "pt_BR C locale not available";
    // Shows that the C library really uses a comma here; otherwise the test would pass without
    // proving anything.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    FormatSettingsGuard run(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(FormatFloat("0.00", 1234.565), "1234.57");
    EXPECT_EQ(FormatFloat("#,0.00;-#,0.00", -9876543.2), "-9,876,543.20");
}
