// Money and Decimal arithmetic: text in and out, rounding half away from zero, overflow refused; a
// double or a text read as a Decimal with every decimal it carries; a decimal text read as a double.
#include "db/error.h"
#include "db/field.h"
#include "db/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

TEST(Money, ParsesAndFormatsExactly)
{
    struct Case
    {
        const char *in;
        qint64 units;
        const char *two;
    };
    const Case cases[] = {
        {"0.10", 1000, "0.10"},       {"-0.10", -1000, "-0.10"},     {"7", 70000, "7.00"},
        {"1234.5", 12345000, "1234.50"}, {"0.00005", 1, "0.00"},      {"0.00004", 0, "0.00"},
        {"2.675", 26750, "2.68"},     {"-2.675", -26750, "-2.68"},   {"-0.004", -40, "0.00"},
        {" 12.3456 ", 123456, "12.35"},
    };
    for (const Case &c : cases) {
        const auto m = db::Money::fromString(QString::fromLatin1(c.in));
        ASSERT_TRUE(m.has_value()) << c.in;
        EXPECT_EQ(m->units(), c.units) << c.in;
        EXPECT_EQ(m->toString(2), QString::fromLatin1(c.two)) << c.in;
    }
    for (const char *bad : {"", "abc", "1,5", "1.2.3", "-", "99999999999999999999"})
        EXPECT_FALSE(db::Money::fromString(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Money, SumsWithoutFloatingPointDrift)
{
    db::Money sum;
    double drifting = 0.0;
    for (int i = 0; i < 10; ++i) {
        sum += db::Money::fromString(u"0.10").value();
        drifting += 0.1;
    }
    EXPECT_EQ(sum, db::Money::fromUnits(10000));
    EXPECT_NE(drifting, 1.0);
    EXPECT_EQ(db::Money::fromDouble(drifting), db::Money::fromUnits(10000));
    EXPECT_LT(db::Money::fromUnits(-1), db::Money());
    EXPECT_EQ((db::Money::fromUnits(-12345)).abs(), db::Money::fromUnits(12345));
    EXPECT_EQ(db::Money::fromUnits(12345).rounded(2), db::Money::fromUnits(12300));
    EXPECT_EQ(db::Money::fromUnits(12350).rounded(2), db::Money::fromUnits(12400));
}

TEST(Money, ScaledValuesAndOverflow)
{
    EXPECT_EQ(db::Money::fromScaled(105, 2), db::Money::fromUnits(10500));
    EXPECT_EQ(db::Money::fromScaled(123455, 5), db::Money::fromUnits(12346));
    EXPECT_EQ(db::Money::fromScaled(-123455, 5), db::Money::fromUnits(-12346));
    EXPECT_THROW(db::Money::fromScaled(std::numeric_limits<qint64>::max() / 10, 2), std::overflow_error);
    db::Money big = db::Money::fromUnits(std::numeric_limits<qint64>::max());
    EXPECT_THROW(big += db::Money::fromUnits(1), std::overflow_error);
    EXPECT_THROW(db::Money::fromDouble(1e300), std::overflow_error);

    EXPECT_EQ((db::Decimal{-1050, 2}).toString(), QStringLiteral("-10.50"));
    EXPECT_EQ((db::Decimal{5, 3}).toString(), QStringLiteral("0.005"));
    EXPECT_EQ((db::Decimal{100, 2}), (db::Decimal{1, 0}));
    EXPECT_DOUBLE_EQ((db::Decimal{1, 1}).toDouble(), 0.1);
}

// A double or a text given to a NUMERIC keeps every decimal it carries: an eight-decimal column is
// not squeezed through the four decimals of Money on the way.
TEST(Decimal, TextsAndDoublesKeepEveryDecimal)
{
    const struct
    {
        QVariant valor;
        const char *esperado; // the Decimal as text, or nullptr when it is no number
    } casos[] = {
        {QStringLiteral("182345.123456"), "182345.123456"},
        {QStringLiteral(" -0.10 "), "-0.10"},
        {QStringLiteral("+7"), "7"},
        {QStringLiteral("0.123456789012345678901"), "0.123456789012345679"},
        {QStringLiteral("0.000000000000000000001"), "0.000000000000000000"},
        {QStringLiteral("1,5"), nullptr},
        {QStringLiteral("1.2.3"), nullptr},
        {QStringLiteral("99999999999999999999"), nullptr},
        {182345.123456, "182345.123456"},
        {2.742012, "2.742012"},
        {0.1, "0.1"},
        {-35.1234, "-35.1234"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor.toString().toStdString());
        const db::Field f({}, {}, c.valor);
        if (!c.esperado) {
            EXPECT_THROW(f.asDecimal(), db::Error);
            continue;
        }
        EXPECT_EQ(f.asDecimal().toString(), QString::fromLatin1(c.esperado));
    }
    // Into the column's own scale, rounded only there.
    const db::FieldDef oito{QStringLiteral("QTD"), db::FieldType::Decimal, 0, 8};
    EXPECT_EQ(db::convertValue(182345.123456, oito).value<db::Decimal>().toString(), QStringLiteral("182345.12345600"));
    EXPECT_EQ(db::convertValue(QStringLiteral("1.123456789"), oito).value<db::Decimal>().toString(), QStringLiteral("1.12345679"));
    EXPECT_EQ(db::Field({}, {}, 1.23456789).asMoney(), db::Money::fromUnits(12346));
}

} // namespace

// A text read as a double takes the decimal comma older databases keep, or a point; of the two, the
// last one is the decimal separator.
TEST(Field, DoubleTextsTakeACommaOrAPoint)
{
    const struct
    {
        const char *texto;
        double esperado; // NaN when it is no number
    } casos[] = {
        {"2,742012", 2.742012},
        {" 2.742012 ", 2.742012},
        {"-0,42", -0.42},
        {"1.234,56", 1234.56},
        {"1,234.56", 1234.56},
        {"1,2,3", std::nan("")},
        {"R$ 10", std::nan("")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const db::Field f({}, db::FieldType::String, QString::fromLatin1(c.texto));
        if (std::isnan(c.esperado))
            EXPECT_THROW(f.asDouble(), db::Error);
        else
            EXPECT_DOUBLE_EQ(f.asDouble(), c.esperado);
    }
}
