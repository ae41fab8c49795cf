/*
 * Reads a stored QVariant as the type the caller asks for, and turns values into the form a field
 * stores. The readers choose their path by the type the QVariant really holds, not by the field's
 * declared type; null gives an empty or zero result, and a failed conversion throws
 * Error(Conversion). They build on each other: asInt() on asInt64(), asMoney() on asDecimal(),
 * asBytes() on asString(). convertValue() wraps its value in a temporary Field and goes through
 * the same readers, so storing and reading share their rules.
 */
#include "db/field.h"

#include "db/error.h"
#include "db/win1252.h"

#include <cmath>

namespace db {

namespace {

// Decimal and Money get their type ids at run time, so they cannot be case labels; the readers
// compare them with if, outside the switch.
int typeOf(const QVariant &v)
{
    return v.metaType().id();
}

// The value as the message names it: a NUMERIC or an amount has no text of its own in a QVariant.
QString valueText(const QVariant &value)
{
    if (typeOf(value) == qMetaTypeId<Decimal>())
        return value.value<Decimal>().toString();
    if (typeOf(value) == qMetaTypeId<Money>())
        return value.value<Money>().toString(4);
    return value.toString();
}

// The kind is a QString so that its accents cannot be read as Latin-1 bytes.
[[noreturn]] void conversionError(const QVariant &value, const QString &target)
{
    throw Error(Error::Kind::Conversion, QStringLiteral("'%1' não é um valor %2 válido").arg(valueText(value), target));
}

qint64 roundHalfAway(double v)
{
    // Halves move away from zero, as in rescale(): 2.5 gives 3 and -2.5 gives -3.
    return qint64(std::llround(v));
}

qint64 pow10(int n)
{
    // n must not exceed 18, the largest power of ten a qint64 holds; zero or less gives 1.
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

Decimal rescale(Decimal d, int scale)
{
    if (d.scale == scale)
        return d;
    // More decimals only multiply the units: 1.5 (15, scale 1) at scale 3 is 15 * 100 = 1500. A
    // product beyond qint64 throws instead of wrapping.
    if (d.scale < scale) {
        qint64 units;
        if (__builtin_mul_overflow(d.units, pow10(scale - d.scale), &units))
            throw Error(Error::Kind::Conversion, QStringLiteral("Valor %1 fora do limite").arg(d.toString()));
        return {units, scale};
    }
    const qint64 divisor = pow10(d.scale - scale);
    qint64 q = d.units / divisor;
    const qint64 r = d.units % divisor;
    // Fewer decimals round half away from zero: 12.345 to scale 2 has divisor 10, q 1234 and r 5,
    // and 2 * 5 >= 10 makes it 1235. The sign comes from d.units because q may be 0: -0.5 to scale
    // 0 has q 0 and must become -1.
    if (2 * (r < 0 ? -r : r) >= divisor)
        q += d.units < 0 ? -1 : 1;
    return {q, scale};
}

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    // With slashes or points the day comes first, so "03/04/2024" is 3 April. No match returns an
    // invalid date, and the caller decides whether that is an error.
    for (const char *format : {"dd/MM/yyyy", "dd.MM.yyyy", "yyyy-MM-dd", "d/M/yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *format : {"dd/MM/yyyy hh:mm:ss", "dd.MM.yyyy hh:mm:ss", "yyyy-MM-dd hh:mm:ss",
                               "yyyy-MM-ddThh:mm:ss", "dd/MM/yyyy hh:mm", "dd.MM.yyyy hh:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    // A date without a time counts as midnight.
    const QDate d = parseDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

} // namespace

QString decimalText(QStringView text)
{
    QString t = text.trimmed().toString();
    const qsizetype comma = t.lastIndexOf(QLatin1Char(','));
    const qsizetype point = t.lastIndexOf(QLatin1Char('.'));
    // "1.234,56" has its comma last, so the points go and the comma becomes the point: "1234.56".
    // A lone kind of separator is taken as decimal, so "1.234" stays 1.234.
    if (comma >= 0 && point >= 0)
        t.remove(comma > point ? QLatin1Char('.') : QLatin1Char(','));
    return t.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString Field::asString() const
{
    if (isNull())
        return {};
    switch (typeOf(m_value)) {
    case QMetaType::QString:
        return m_value.toString();
    case QMetaType::Double:
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads "0.3", not
        // "0.30000000000000004".
        return QString::number(m_value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return m_value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return m_value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime:
        return m_value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::QByteArray:
        return win1252::decode(m_value.toByteArray());
    case QMetaType::Bool:
        return m_value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        break;
    }
    if (typeOf(m_value) == qMetaTypeId<Decimal>())
        return m_value.value<Decimal>().toString();
    if (typeOf(m_value) == qMetaTypeId<Money>())
        return m_value.value<Money>().toString(4);
    return m_value.toString();
}

qint64 Field::asInt64() const
{
    if (isNull())
        return 0;
    const int t = typeOf(m_value);
    switch (t) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt:
        return m_value.toLongLong();
    case QMetaType::Double:
        return roundHalfAway(m_value.toDouble());
    case QMetaType::Bool:
        return m_value.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        // Only a whole number passes: "12,5" and an empty text throw here, though asDouble()
        // accepts the first.
        const qint64 v = m_value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            conversionError(m_value, QStringLiteral("inteiro"));
        return v;
    }
    default:
        break;
    }
    if (t == qMetaTypeId<Decimal>())
        return rescale(m_value.value<Decimal>(), 0).units;
    if (t == qMetaTypeId<Money>())
        return rescale({m_value.value<Money>().units(), 4}, 0).units;
    conversionError(m_value, QStringLiteral("inteiro"));
}

int Field::asInt() const
{
    const qint64 v = asInt64();
    // Checked before the cast, which would otherwise change the value silently: 2147483648 throws.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        conversionError(m_value, QStringLiteral("inteiro"));
    return int(v);
}

double Field::asDouble() const
{
    if (isNull())
        return 0.0;
    const int t = typeOf(m_value);
    if (t == qMetaTypeId<Decimal>())
        return m_value.value<Decimal>().toDouble();
    if (t == qMetaTypeId<Money>())
        return m_value.value<Money>().toDouble();
    if (t == QMetaType::QString) {
        bool ok = false;
        // Older databases keep numbers as texts with a decimal comma.
        const double v = decimalText(m_value.toString()).toDouble(&ok);
        if (!ok)
            conversionError(m_value, QStringLiteral("numérico"));
        return v;
    }
    if (t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Bool
        || t == QMetaType::Short || t == QMetaType::UInt)
        return m_value.toDouble();
    conversionError(m_value, QStringLiteral("numérico"));
}

Decimal Field::asDecimal() const
{
    if (isNull())
        return {};
    const int t = typeOf(m_value);
    if (t == qMetaTypeId<Decimal>())
        return m_value.value<Decimal>();
    // Money counts ten-thousandths, so its units are already a Decimal of scale 4: 15000 units are
    // 1.5000.
    if (t == qMetaTypeId<Money>())
        return {m_value.value<Money>().units(), 4};
    // Every decimal a double or a text carries, so an eight-decimal column keeps what it is given.
    if (t == QMetaType::Double) {
        const auto d = Decimal::fromDouble(m_value.toDouble());
        if (!d)
            conversionError(m_value, QStringLiteral("monetário"));
        return *d;
    }
    if (t == QMetaType::QString) {
        const auto d = Decimal::fromString(m_value.toString());
        if (!d)
            conversionError(m_value, QStringLiteral("numérico"));
        return *d;
    }
    // Integers and booleans become a Decimal without decimals; types asInt64() does not know, such
    // as dates, throw there.
    return {asInt64(), 0};
}

Money Field::asMoney() const
{
    try {
        return asDecimal().toMoney();
    } catch (const std::overflow_error &) {
        conversionError(m_value, QStringLiteral("monetário"));
    }
}

QDate Field::asDate() const
{
    if (isNull())
        return {};
    switch (typeOf(m_value)) {
    case QMetaType::QDate:
        return m_value.toDate();
    case QMetaType::QDateTime:
        return m_value.toDateTime().date();
    case QMetaType::QString: {
        // A blank text means no date here, while asTime() and asDateTime() throw on one.
        if (m_value.toString().trimmed().isEmpty())
            return {};
        const QDate d = parseDate(m_value.toString());
        if (!d.isValid())
            conversionError(m_value, QStringLiteral("de data"));
        return d;
    }
    default:
        conversionError(m_value, QStringLiteral("de data"));
    }
}

QTime Field::asTime() const
{
    if (isNull())
        return {};
    switch (typeOf(m_value)) {
    case QMetaType::QTime:
        return m_value.toTime();
    case QMetaType::QDateTime:
        return m_value.toDateTime().time();
    case QMetaType::QString: {
        // The seconds are required: "14:30" throws.
        const QTime t = QTime::fromString(m_value.toString().trimmed(), QStringLiteral("hh:mm:ss"));
        if (!t.isValid())
            conversionError(m_value, QStringLiteral("de hora"));
        return t;
    }
    default:
        conversionError(m_value, QStringLiteral("de hora"));
    }
}

QDateTime Field::asDateTime() const
{
    if (isNull())
        return {};
    switch (typeOf(m_value)) {
    case QMetaType::QDateTime:
        return m_value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(m_value.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const QDateTime d = parseDateTime(m_value.toString());
        if (!d.isValid())
            conversionError(m_value, QStringLiteral("de data e hora"));
        return d;
    }
    default:
        conversionError(m_value, QStringLiteral("de data e hora"));
    }
}

QByteArray Field::asBytes() const
{
    if (isNull())
        return {};
    if (typeOf(m_value) == QMetaType::QByteArray)
        return m_value.toByteArray();
    const QString text = asString();
    // Text that win1252::encode() gives no result for is returned whole as UTF-8, so the encoding
    // of the bytes depends on the text.
    return win1252::encode(text).value_or(text.toUtf8());
}

bool Field::asBool() const
{
    if (isNull())
        return false;
    const int t = typeOf(m_value);
    if (t == QMetaType::Bool)
        return m_value.toBool();
    if (t == QMetaType::QString) {
        // Only the first letter counts, in either case: "Sim", "true" and "Y" are true. Any other
        // text but "1" is false and never throws, so the text "2" is false while the number 2 is
        // true.
        const QString s = m_value.toString().trimmed().toUpper();
        return s.startsWith(QLatin1Char('T')) || s.startsWith(QLatin1Char('S')) || s.startsWith(QLatin1Char('Y'))
            || s == QLatin1String("1");
    }
    // Exact numerics and doubles are rounded first: 0.4 becomes 0 and reads false, 0.5 becomes 1
    // and reads true.
    return asInt64() != 0;
}

QVariant convertValue(const QVariant &value, const FieldDef &def)
{
    // Null has to leave before the readers, which would turn it into 0, false or an empty text and
    // lose the difference.
    if (!value.isValid() || value.isNull())
        return {};
    const Field f(def.name, def.type, value);
    switch (def.type) {
    case FieldType::String:
    case FieldType::Memo:
        return f.asString();
    case FieldType::Integer:
    case FieldType::BigInt:
        return QVariant::fromValue<qint64>(f.asInt64());
    case FieldType::Double:
        return f.asDouble();
    case FieldType::Decimal:
        // Stored with exactly the declared decimals: 2.675 in a field of scale 2 becomes 268
        // units, 2.68.
        return QVariant::fromValue(rescale(f.asDecimal(), def.scale));
    case FieldType::Date:
        return f.asDate();
    case FieldType::Time:
        return f.asTime();
    case FieldType::DateTime:
        return f.asDateTime();
    case FieldType::Blob:
        return f.asBytes();
    case FieldType::Boolean:
        return f.asBool();
    }
    return value;
}

} // namespace db
