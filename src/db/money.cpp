/*
 * Keeps currency amounts as int64 counts of ten-thousandths and NUMERIC values as an int64 with
 * its own scale, and converts both to and from text and double. Parsing strips the sign with
 * takeSign and then goes digit by digit; text output goes through fixedText, and the integer paths
 * drop decimals through divRound. Money arithmetic reports a result outside int64 by throwing
 * std::overflow_error, while the parsers answer nullopt. A Decimal becomes Money through
 * fromScaled.
 */
#include "db/money.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace db {

namespace {

// An int64 holds powers of ten up to n = 18; zero or a negative n gives 1.
qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

qint64 checkedMul(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("valor monetário fora do limite");
    return r;
}

// Integer division rounding half away from zero.
qint64 divRound(qint64 value, qint64 divisor)
{
    // The divisor must be positive. For 12350 / 100, q is 123 and r is 50; twice 50 reaches 100,
    // so the result is 124, and -12350 gives -124. The remainder takes the sign of value, hence
    // the test on its magnitude.
    qint64 q = value / divisor;
    qint64 r = value % divisor;
    if (2 * (r < 0 ? -r : r) >= divisor)
        q += value < 0 ? -1 : 1;
    return q;
}

QString fixedText(qint64 units, int scale)
{
    const bool negative = units < 0;
    // Work on the unsigned magnitude so the minimum int64 does not overflow.
    quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QString digits = QString::number(magnitude);
    if (scale > 0) {
        // Leaves one digit before the point: 5 at scale 2 becomes "005" and then "0.05".
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - scale, QLatin1Char('.'));
    }
    return negative && magnitude != 0 ? QLatin1Char('-') + digits : digits;
}

// A number text without its blanks and sign: whether it was negative, nothing when it is empty.
std::optional<bool> takeSign(QStringView &text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const bool negative = text.front() == QLatin1Char('-');
    // A lone sign leaves an empty text, which the parsers turn away because they saw no digit.
    if (negative || text.front() == QLatin1Char('+'))
        text = text.mid(1);
    return negative;
}

} // namespace

Money Money::fromScaled(qint64 value, int scale)
{
    // 1050 at scale 2 is multiplied by 100 and gives 105000, that is 10.50. 123456 at scale 5 is
    // divided by 10 and gives 12346, that is 1.2346.
    if (scale <= 4)
        return fromUnits(checkedMul(value, pow10(4 - scale)));
    return fromUnits(divRound(value, pow10(scale - 4)));
}

Money Money::fromDouble(double value)
{
    const double scaled = std::round(value * double(Scale));
    // The bound lies just under the int64 limit of about 9.22e18, so the cast below is defined.
    if (!std::isfinite(scaled) || scaled >= 9.2e18 || scaled <= -9.2e18)
        throw std::overflow_error("valor monetário fora do limite");
    return fromUnits(qint64(scaled));
}

std::optional<Money> Money::fromString(QStringView text)
{
    const std::optional<bool> negative = takeSign(text);
    if (!negative)
        return std::nullopt;
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    bool roundUp = false;
    for (QChar c : text) {
        if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            continue;
        }
        // isDigit also accepts digits of other scripts; the bound at '9' keeps to ASCII, so the
        // subtraction gives 0 to 9. A second point ends here too.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        seenDigit = true;
        const int d = c.unicode() - '0';
        if (!seenPoint) {
            if (__builtin_mul_overflow(whole, 10, &whole) || __builtin_add_overflow(whole, d, &whole))
                return std::nullopt;
        } else if (fractionDigits < 4) {
            fraction = fraction * 10 + d;
            ++fractionDigits;
        } else if (fractionDigits == 4) {
            // The fifth decimal settles the rounding and later ones are just checked to be digits:
            // "12.34567" leaves whole 12 and fraction 3456, and ends as 123457 units.
            roundUp = d >= 5;
            ++fractionDigits;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    // Fills the fraction up to four digits: "1.5" has fraction 5 after one digit, which becomes
    // 5000.
    fraction *= pow10(4 - std::min(fractionDigits, 4));
    qint64 units;
    // The extra unit may carry into the whole part: "0.99999" adds 9999 + 1 and gives 1.0000.
    if (__builtin_mul_overflow(whole, Scale, &units) || __builtin_add_overflow(units, fraction + (roundUp ? 1 : 0), &units))
        return std::nullopt;
    return fromUnits(*negative ? -units : units);
}

QString Money::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    return fixedText(divRound(m_units, pow10(4 - decimals)), decimals);
}

Money Money::rounded(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    // With two decimals the step is 100, so 12350 units become 124 * 100 = 12400. Rounding away
    // from zero near the limit can leave int64, hence checkedMul.
    const qint64 step = pow10(4 - decimals);
    return fromUnits(checkedMul(divRound(m_units, step), step));
}

Money Money::operator-() const
{
    // The lowest int64 has no positive counterpart.
    if (m_units == std::numeric_limits<qint64>::min())
        throw std::overflow_error("valor monetário fora do limite");
    return fromUnits(-m_units);
}

Money &Money::operator+=(Money other)
{
    if (__builtin_add_overflow(m_units, other.m_units, &m_units))
        throw std::overflow_error("valor monetário fora do limite");
    return *this;
}

Money &Money::operator-=(Money other)
{
    if (__builtin_sub_overflow(m_units, other.m_units, &m_units))
        throw std::overflow_error("valor monetário fora do limite");
    return *this;
}

Money Money::operator*(qint64 factor) const
{
    return fromUnits(checkedMul(m_units, factor));
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    const std::optional<bool> negative = takeSign(text);
    if (!negative)
        return std::nullopt;
    qint64 units = 0;
    int scale = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    bool full = false; // no room for another decimal: the rest only rounds
    bool roundUp = false;
    bool rounded = false;
    for (QChar c : text) {
        if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        seenDigit = true;
        const int d = c.unicode() - '0';
        if (full) {
            if (!rounded) {
                roundUp = d >= 5;
                rounded = true;
            }
            continue;
        }
        qint64 next;
        // The digit is tried in next, so units keeps its last good value when the digit does not
        // fit. Before the point that makes the number unreadable; after it the digit just rounds.
        if ((seenPoint && scale >= 18) || __builtin_mul_overflow(units, 10, &next) || __builtin_add_overflow(next, d, &next)) {
            if (!seenPoint)
                return std::nullopt;
            full = true;
            roundUp = d >= 5;
            rounded = true;
            continue;
        }
        units = next;
        if (seenPoint)
            ++scale;
    }
    if (!seenDigit)
        return std::nullopt;
    if (roundUp && __builtin_add_overflow(units, 1, &units))
        return std::nullopt;
    return Decimal{*negative ? -units : units, scale};
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The 'f' format writes no exponent, which fromString would refuse.
    return fromString(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

double Decimal::toDouble() const
{
    // Through the exact text, so 0.1 stored as {1, 1} gives the double nearest to 0.1.
    return toString().toDouble();
}

QString Decimal::toString() const
{
    return fixedText(units, scale);
}

bool operator==(const Decimal &a, const Decimal &b)
{
    if (a.scale == b.scale)
        return a.units == b.units;
    // The value with fewer decimals is brought to the other's scale: {15, 1} against {1500, 3}
    // compares 15 * 100 with 1500 and is equal.
    const Decimal &lo = a.scale < b.scale ? a : b;
    const Decimal &hi = a.scale < b.scale ? b : a;
    qint64 widened;
    // A product outside int64 cannot match units held in an int64.
    if (__builtin_mul_overflow(lo.units, pow10(hi.scale - lo.scale), &widened))
        return false;
    return widened == hi.units;
}

} // namespace db
