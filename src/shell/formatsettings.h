// The process-wide number and date format that every number<->text conversion of the system reads.
// Runs switch the separators with FormatSettingsGuard; court files never go through QLocale.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// A number rounded half away from zero at a fixed count of decimals, taken from the value's
// 18-significant-digit decimal expansion (the text round trip the system's rounding is defined by).
struct DecimalText {
    bool negative = false;
    QString integerDigits; // no leading zeros; empty for 0
    QString fractionDigits; // exactly the requested decimals
    bool isZero() const;
};
DecimalText RoundDecimal(double value, int decimals);

class FormatSettings
{
public:
    static FormatSettings &global();

    QChar decimalSeparator() const { return m_decimal; }
    QChar thousandSeparator() const { return m_thousands; }
    // Qt date pattern of the short date format, such as "dd/MM/yyyy".
    QString shortDateFormat() const { return m_shortDate; }
    void setDecimalSeparator(QChar c) { m_decimal = c; }
    void setThousandSeparator(QChar c) { m_thousands = c; }
    void setShortDateFormat(const QString &f) { m_shortDate = f; }

    // Pattern as the system writes them: sections "positive;negative;zero", '0' and '#' digits,
    // '.' the decimal point, ',' in the integer part turns grouping on, quoted or other text literal.
    QString formatFloat(const QString &pattern, double value) const;
    // Optional sign, digits, the decimal separator, an optional exponent; blanks around allowed,
    // thousands separators not.
    bool tryParseFloat(const QString &text, double &value) const;
    QString formatDate(const QDate &date) const;

private:
    // The defaults of the system's regional settings (pt-BR).
    QChar m_decimal = QLatin1Char(',');
    QChar m_thousands = QLatin1Char('.');
    QString m_shortDate = QStringLiteral("dd/MM/yyyy");
};

// Switches the global separators for the scope and restores the previous ones, also on an exception.
class FormatSettingsGuard
{
public:
    FormatSettingsGuard(QChar decimal, QChar thousands);
    ~FormatSettingsGuard();
    FormatSettingsGuard(const FormatSettingsGuard &) = delete;
    FormatSettingsGuard &operator=(const FormatSettingsGuard &) = delete;

private:
    QChar m_oldDecimal;
    QChar m_oldThousands;
};

// The conversions under the global settings.
QString FormatFloat(const QString &pattern, double value);
// Throws std::invalid_argument with the Portuguese conversion message on a text that is no number.
double StrToFloat(const QString &text);
bool TryStrToFloat(const QString &text, double &value);
QString DateToStr(const QDate &date);
