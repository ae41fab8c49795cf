// Decimal text to and from the integer kinds of the document classes, with the conversion and
// overflow errors the generators expect.
#pragma once

#include <QString>
#include <QtGlobal>

namespace xmlbind {

class ValueConversion
{
public:
    // Text must be an optional sign followed by decimal digits; empty text is a null value.
    static qint32 toInt32(const QString &text);
    static qint64 toInt64(const QString &text);
    // Goes through a 64-bit integer and keeps its low 32 bits.
    static quint32 toUInt32(const QString &text);

    static QString fromInt32(qint32 value) { return QString::number(value); }
    static QString fromUInt32(quint32 value) { return QString::number(value); }
    static QString fromInt64(qint64 value) { return QString::number(value); }

private:
    // false when the text is no number; overflow set when it is one but beyond 64 bits.
    static bool parse(const QString &text, qint64 &value, bool &overflow);
};

} // namespace xmlbind
