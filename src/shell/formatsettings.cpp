/*
 * Writes and reads numbers and dates as text, with the separators held in one process-wide
 * FormatSettings that the free functions use. formatFloat splits the pattern into sections, rounds
 * the value with RoundDecimal, picks the section from the rounded digits and then builds the text.
 * tryParseFloat goes the other way with the same decimal separator. FormatSettingsGuard changes
 * the two separators for a scope, and every user of the global object sees the change meanwhile.
 */
#include "shell/formatsettings.h"

#include <QStringList>

#include <cmath>
#include <charconv>
#include <stdexcept>

bool DecimalText::isZero() const
{
    for (const QChar c : integerDigits + fractionDigits) {
        if (c != QLatin1Char('0'))
            return false;
    }
    return true;
}

// Rounds the magnitude half up on its decimal digits and keeps the sign apart. With 2 decimals,
// 0.125 gives the digits 125 and zeros, pointPos 0 and keep 2; the digit there is 5, so 12 becomes
// 13 and the result has no integer digits and the fraction 13.
DecimalText RoundDecimal(double value, int decimals)
{
    DecimalText r;
    decimals = qMax(0, decimals);
    r.fractionDigits = QString(decimals, QLatin1Char('0'));
    // Infinity and NaN come out as zero here; formatFloat answers them before it calls.
    if (!std::isfinite(value) || value == 0.0)
        return r;
    r.negative = value < 0;

    // to_chars ignores the C locale, which QApplication sets from the environment (pt_BR: ",").
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
    const QString s = QString::fromLatin1(buf, res.ptr - buf);
    const int ePos = s.indexOf(QLatin1Char('e'));
    QString digits = s.left(ePos).remove(QLatin1Char('.')); // 18 digits
    int pointPos = s.mid(ePos + 1).toInt() + 1; // digits before the decimal point

    const int keep = pointPos + decimals;
    // The value is under half a unit of the last place and rounds to zero: 0.0004 with 2 decimals
    // has pointPos -3 and keep -1. The sign stays set, and formatFloat clears it.
    if (keep < 0)
        return DecimalText{r.negative, {}, r.fractionDigits};
    if (keep < digits.size()) {
        const bool up = digits.at(keep) >= QLatin1Char('5');
        digits.truncate(keep);
        if (up) {
            int i = digits.size() - 1;
            while (i >= 0 && digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            }
            if (i >= 0) {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            } else {
                // Every kept digit was a 9, or none was kept. 9.996 with 2 decimals turns 999 into
                // 1000, and the point moves one place right to give 10 and 00.
                digits.prepend(QLatin1Char('1'));
                ++pointPos;
            }
        }
    }
    // Place the point: pad with zeros on either side as needed.
    if (pointPos <= 0) {
        digits.prepend(QString(-pointPos, QLatin1Char('0')));
        pointPos = 0;
    }
    if (digits.size() < pointPos + decimals)
        digits.append(QString(pointPos + decimals - digits.size(), QLatin1Char('0')));
    QString integer = digits.left(pointPos);
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    // Empty for a result below 1; the zero before the point comes from the pattern's minInteger.
    r.integerDigits = integer;
    r.fractionDigits = digits.mid(pointPos, decimals);
    return r;
}

FormatSettings &FormatSettings::global()
{
    static FormatSettings settings;
    return settings;
}

namespace {

// A semicolon inside quotes does not split, and the quotes stay in the text for parseSection to
// remove. There is at least one section, empty for an empty pattern.
QStringList splitSections(const QString &pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current.append(c);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            current.append(c);
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    sections.append(current);
    return sections;
}

struct Section {
    QString prefix;
    QString suffix;
    // Counts the 0 placeholders before the point: #,##0.00 gives 1.
    int minInteger = 0;
    // The position of the last 0 after the point: 0.0# gives 1 with maxFraction 2, and 0.#0 gives
    // 2.
    int minFraction = 0;
    int maxFraction = 0;
    bool grouping = false;
    bool hasPlaceholder = false;
};

Section parseSection(const QString &text)
{
    Section s;
    bool inFraction = false;
    bool seenPlaceholder = false;
    QString pending; // literal text since the last placeholder
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                pending.append(c);
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!seenPlaceholder)
                s.prefix = pending;
            // Literal text between two placeholders is dropped; what follows the last one becomes
            // the suffix.
            pending.clear();
            seenPlaceholder = true;
            if (inFraction) {
                ++s.maxFraction;
                if (c == QLatin1Char('0'))
                    s.minFraction = s.maxFraction;
            } else if (c == QLatin1Char('0')) {
                ++s.minInteger;
            }
        } else if (c == QLatin1Char('.') && !inFraction) {
            inFraction = true;
        } else if (c == QLatin1Char(',') && !inFraction) {
            s.grouping = true;
        } else {
            pending.append(c);
        }
    }
    if (seenPlaceholder)
        s.suffix = pending;
    else
        s.prefix = pending;
    s.hasPlaceholder = seenPlaceholder;
    return s;
}

} // namespace

QString FormatSettings::formatFloat(const QString &pattern, double value) const
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    const QStringList sections = splitSections(pattern);
    // Rounding decides the section: a value that rounds to zero is zero, never "-0.00".
    const Section first = parseSection(sections.value(0));
    DecimalText rounded = RoundDecimal(value, first.maxFraction);
    Section section = first;
    bool addMinus = false;
    if (rounded.isZero()) {
        if (sections.size() >= 3 && !sections.at(2).isEmpty())
            section = parseSection(sections.at(2));
        rounded.negative = false;
    } else if (rounded.negative) {
        // A second section has to show the sign with its own literals: with a point as separator,
        // -1.5 under 0.00;(0.00) gives (1.50). Without one, the minus goes before the prefix.
        if (sections.size() >= 2 && !sections.at(1).isEmpty())
            section = parseSection(sections.at(1));
        else
            addMinus = true;
    }
    if (!section.hasPlaceholder)
        return section.prefix;
    // Rounded again from the original value, since rounding digits already rounded could go up
    // twice. Sign and section are settled by now.
    if (section.maxFraction != first.maxFraction)
        rounded = RoundDecimal(std::fabs(value), section.maxFraction);

    QString integer = rounded.integerDigits;
    if (integer.size() < section.minInteger)
        integer.prepend(QString(section.minInteger - integer.size(), QLatin1Char('0')));
    if (section.grouping) {
        // Going from right to left keeps the positions still to come valid: 1234567 takes a
        // separator at 4, then at 1. Stopping above 0 avoids one in front.
        for (int i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, m_thousands);
    }
    QString fraction = rounded.fractionDigits;
    while (fraction.size() > section.minFraction && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    QString out = addMinus ? QStringLiteral("-") : QString();
    out += section.prefix + integer;
    if (!fraction.isEmpty())
        out += m_decimal + fraction;
    return out + section.suffix;
}

bool FormatSettings::tryParseFloat(const QString &text, double &value) const
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Only the configured decimal separator is a decimal point; anything else makes the text invalid.
    if (m_decimal != QLatin1Char('.')) {
        // With a comma as the decimal separator, 12,5 reads as 12.5 and 1.234,5 is refused.
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(m_decimal, QLatin1Char('.'));
    }
    for (const QChar c : t) {
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')
              || c == QLatin1Char('e') || c == QLatin1Char('E')))
            return false;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    // On failure the caller's value is left as it was.
    if (ok)
        value = v;
    return ok;
}

QString FormatSettings::formatDate(const QDate &date) const
{
    return date.toString(m_shortDate);
}

FormatSettingsGuard::FormatSettingsGuard(QChar decimal, QChar thousands)
    : m_oldDecimal(FormatSettings::global().decimalSeparator())
    , m_oldThousands(FormatSettings::global().thousandSeparator())
{
    FormatSettings::global().setDecimalSeparator(decimal);
    FormatSettings::global().setThousandSeparator(thousands);
}

FormatSettingsGuard::~FormatSettingsGuard()
{
    // Guards have to end in the reverse order of their start, as nested scopes do; otherwise an
    // older pair is put back while another guard is still in force.
    FormatSettings::global().setDecimalSeparator(m_oldDecimal);
    FormatSettings::global().setThousandSeparator(m_oldThousands);
}

QString FormatFloat(const QString &pattern, double value)
{
    return FormatSettings::global().formatFloat(pattern, value);
}

bool TryStrToFloat(const QString &text, double &value)
{
    return FormatSettings::global().tryParseFloat(text, value);
}

double StrToFloat(const QString &text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(text).toStdString());
    return v;
}

QString DateToStr(const QDate &date)
{
    return FormatSettings::global().formatDate(date);
}
