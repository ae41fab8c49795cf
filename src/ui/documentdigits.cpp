/*
 * Plain helpers that keep no state: a caller parses the text, checks the digit count and only then
 * asks for a check digit, because checkDigit indexes by position and needs first + weights.size()
 * digits.
 */
#include "ui/documentdigits.h"

namespace documentdigits {

std::optional<QVector<int>> digitsOf(const QString &text)
{
    QVector<int> digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c.unicode() - '0');
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.')
                 && c != QLatin1Char('/') && c != QLatin1Char('_'))
            return std::nullopt;
    }
    return digits;
}

bool allAlike(const QVector<int> &digits)
{
    // An empty list counts as all alike.
    for (int d : digits)
        if (d != digits.value(0))
            return false;
    return true;
}

int checkDigit(const QVector<int> &digits, int first, const QVector<int> &weights)
{
    int sum = 0;
    for (int i = 0; i < weights.size(); ++i)
        sum += digits.at(first + i) * weights.at(i);
    // A remainder of 10 becomes 0: sum 120 gives 120 % 11 = 10, then 10 % 10 = 0.
    return sum % 11 % 10;
}

} // namespace documentdigits
