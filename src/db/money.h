// Exact amounts: Money is the platform's currency (an int64 scaled by 10 000), Decimal a NUMERIC as read.
// NUMERIC/DECIMAL columns arrive as Decimal (scaled integer + scale) and are never turned into a double
// unless a caller asks with toDouble(); sums and comparisons of amounts go through Money and stay exact.
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace db {

class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    // units are ten-thousandths: fromUnits(12345) is 1.2345.
    static constexpr Money fromUnits(qint64 units)
    {
        Money m;
        m.m_units = units;
        return m;
    }
    // value scaled by 10^scale (a NUMERIC as stored); digits beyond four decimals round half away from zero.
    static Money fromScaled(qint64 value, int scale);
    // Rounds half away from zero to four decimals; throws std::overflow_error outside the range.
    static Money fromDouble(double value);
    // "1234.5", "-0.10", "7": point as decimal separator, no grouping; nullopt when not a number.
    static std::optional<Money> fromString(QStringView text);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / double(Scale); }
    // Fixed-point text with a point, rounded half away from zero to the given decimals (0 to 4).
    QString toString(int decimals = 2) const;
    Money rounded(int decimals) const;
    constexpr bool isZero() const { return m_units == 0; }
    constexpr Money abs() const { return fromUnits(m_units < 0 ? -m_units : m_units); }

    Money operator-() const;
    Money &operator+=(Money other);
    Money &operator-=(Money other);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    Money operator*(qint64 factor) const;
    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr auto operator<=>(Money a, Money b) = default;

private:
    qint64 m_units = 0;
};

// A NUMERIC/DECIMAL value exactly as the database holds it: units / 10^scale.
struct Decimal
{
    qint64 units = 0;
    int scale = 0;

    // "182345.123456", "-0.10", "7": point as decimal separator, no grouping, every decimal kept (beyond
    // 18 digits the last kept one is rounded half away from zero); nullopt when not a number.
    static std::optional<Decimal> fromString(QStringView text);
    // The shortest text that reads back as the same double, as a Decimal; nullopt outside the range.
    static std::optional<Decimal> fromDouble(double value);

    Money toMoney() const { return Money::fromScaled(units, scale); }
    double toDouble() const;
    // Exact text with a point and all `scale` decimals: {-1050, 2} is "-10.50".
    QString toString() const;
    friend bool operator==(const Decimal &a, const Decimal &b);
};

} // namespace db

Q_DECLARE_METATYPE(db::Money)
Q_DECLARE_METATYPE(db::Decimal)
