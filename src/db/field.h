// A field's declaration and a read-only value of a field, shared by queries and in-memory data sets.
// Reading converts like the platform's fields: null gives an empty text, 0 or an invalid date.
#pragma once

#include "db/money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace db {

// What a value is stored as (in the QVariant):
// String/Memo QString, Integer/BigInt qint64, Double double, Decimal db::Decimal, Date QDate,
// Time QTime, DateTime QDateTime, Blob QByteArray, Boolean bool. A null value is an invalid QVariant.
enum class FieldType { String, Memo, Integer, BigInt, Double, Decimal, Date, Time, DateTime, Blob, Boolean };

struct FieldDef
{
    QString name;
    FieldType type = FieldType::String;
    int size = 0;          // characters of a text field
    int scale = 0;         // decimals of a Decimal field
    bool required = false;
    bool calculated = false; // filled by the data set's calculation callback, never applied to a table
};

// Converts a value to how a field of that type stores it; throws Error(Conversion) when it cannot.
QVariant convertValue(const QVariant &value, const FieldDef &def);

// A stored decimal text with a comma or a point as a C-locale number text: of the two, the last one
// is the decimal separator and the other one only groups ("2,742012", "1.234,56", "1,234.56").
QString decimalText(QStringView text);

class Field
{
public:
    Field() = default;
    Field(QString name, FieldType type, QVariant value) : m_name(std::move(name)), m_type(type), m_value(std::move(value)) { }

    const QString &name() const { return m_name; }
    FieldType type() const { return m_type; }
    const QVariant &value() const { return m_value; }
    bool isNull() const { return !m_value.isValid() || m_value.isNull(); }

    // Dates as "dd/MM/yyyy", date-times "dd/MM/yyyy hh:mm:ss", exact numerics with a point.
    QString asString() const;
    int asInt() const;
    qint64 asInt64() const;
    double asDouble() const;
    Money asMoney() const;
    Decimal asDecimal() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    bool asBool() const;

private:
    QString m_name;
    FieldType m_type = FieldType::String;
    QVariant m_value;
};

} // namespace db
