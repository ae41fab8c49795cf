// Money and Decimal arithmetic: text in and out, rounding half away from zero, overflow refused.
#include "db/money.h"

#include <gtest/gtest.h>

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

} // namespace
