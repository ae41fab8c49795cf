/*
 * Converts decimal text to integers with one strict parser, parse(), and gives each target type
 * its own range rule. Empty text, malformed text and values out of range lead to different errors.
 */
#include "xml/valueconversion.h"

#include "xml/bindingerror.h"

#include <limits>

namespace xmlbind {

namespace {
const QString kNull = QStringLiteral("Null");
const QString kOleStr = QStringLiteral("OleStr");
const QString kInteger = QStringLiteral("Integer");
const QString kInt64 = QStringLiteral("Int64");
const QString kLongWord = QStringLiteral("LongWord");
} // namespace

bool ValueConversion::parse(const QString &text, qint64 &value, bool &overflow)
{
    overflow = false;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Catches empty text and a lone sign.
    if (i == text.size())
        return false;
    // Accumulate negatively so that the minimum of 64 bits still fits.
    qint64 acc = 0;
    const qint64 min = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c - u'0';
        if (!overflow) {
            // Tests before multiplying, so acc itself never overflows. With acc at
            // -922337203685477580, digit 8 passes and gives exactly the minimum, while digit 9
            // makes the bound -922337203685477579 and sets overflow. The loop still goes on, so a
            // later non-digit makes the text malformed rather than too large.
            if (acc < (min + digit) / 10)
                overflow = true;
            else
                acc = acc * 10 - digit;
        }
    }
    if (!overflow && !negative) {
        // The minimum has no positive counterpart: 9223372036854775808 overflows, the same digits
        // with a minus sign do not.
        if (acc == min)
            overflow = true;
        else
            acc = -acc;
    }
    // After an overflow this is only a partial result, so callers check the flag first.
    value = acc;
    return true;
}

qint32 ValueConversion::toInt32(const QString &text)
{
    if (text.isEmpty())
        throw XmlBindingError::conversion(kNull, kInteger);
    qint64 v = 0;
    bool overflow = false;
    if (!parse(text, v, overflow))
        throw XmlBindingError::conversion(kOleStr, kInteger);
    if (overflow || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw XmlBindingError::overflow(kOleStr, kInteger);
    return qint32(v);
}

qint64 ValueConversion::toInt64(const QString &text)
{
    if (text.isEmpty())
        throw XmlBindingError::conversion(kNull, kInt64);
    qint64 v = 0;
    bool overflow = false;
    if (!parse(text, v, overflow))
        throw XmlBindingError::conversion(kOleStr, kInt64);
    if (overflow)
        throw XmlBindingError::overflow(kOleStr, kInt64);
    return v;
}

quint32 ValueConversion::toUInt32(const QString &text)
{
    if (text.isEmpty())
        throw XmlBindingError::conversion(kNull, kLongWord);
    qint64 v = 0;
    bool overflow = false;
    if (!parse(text, v, overflow))
        throw XmlBindingError::conversion(kOleStr, kLongWord);
    if (overflow)
        throw XmlBindingError::overflow(kOleStr, kLongWord);
    // Values outside 32 bits wrap instead of failing: -1 gives 4294967295 and 4294967296 gives 0.
    return quint32(quint64(v) & 0xFFFFFFFFu);
}

} // namespace xmlbind
