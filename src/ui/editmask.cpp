/*
 * Translates a mask once, in the constructor, into a Qt mask string and a parallel list of slots,
 * one for each displayed place, literal or editable. The conversions then walk that list, so
 * character i of a display text has to belong to slot i; characters missing at its end count as
 * blanks. A mask without slots lets texts and values through unchanged. "!99/99/9999;1;_" gives
 * the Qt mask "00\/00\/0000;_" and ten slots, eight of them editable.
 */
#include "ui/editmask.h"

#include <QStringList>

namespace {

// Splits at unescaped ";" : mask body, save-literals flag, blank character.
QStringList splitFields(const QString &mask)
{
    QStringList fields(1);
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // The backslash is kept with its character, so an escaped ";" does not split the mask and
        // the constructor still sees the escape. Only the body, the first field, has escapes.
        if (c == QLatin1Char('\\') && i + 1 < mask.size() && fields.size() == 1) {
            fields.last() += c;
            fields.last() += mask.at(++i);
        } else if (c == QLatin1Char(';') && fields.size() < 3) {
            // Past the third field a ";" is ordinary text: in "99;1;;" the blank character is ";".
            fields.append(QString());
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

// The platform's place characters and their Qt counterparts ('0' and '9' swap meaning).
QChar qtPlaceFor(QChar c)
{
    switch (c.unicode()) {
    case 'L': return QLatin1Char('A');
    case 'l': return QLatin1Char('a');
    case 'A': return QLatin1Char('N');
    case 'a': return QLatin1Char('n');
    case 'C': return QLatin1Char('X');
    case 'c': return QLatin1Char('x');
    case '0': return QLatin1Char('9');
    case '9': return QLatin1Char('0');
    case '#': return QLatin1Char('#');
    // The null character tells the constructor that c is a literal.
    default: return QChar();
    }
}

} // namespace

EditMask::EditMask(const QString &platformMask) : m_platformMask(platformMask)
{
    const QStringList fields = splitFields(platformMask);
    const QString body = fields.value(0);
    // Any flag but "0", an empty one included, keeps the literals.
    if (fields.size() > 1)
        m_saveLiterals = fields.at(1).trimmed() != QLatin1String("0");
    if (fields.size() > 2 && !fields.at(2).isEmpty())
        m_blank = fields.at(2).at(0);

    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // Takes no slot and adds nothing to the Qt mask; it is only remembered.
        if (c == QLatin1Char('!')) {
            m_leadingBlanks = true;
            continue;
        }
        // Has to come before the test for a single "<" or ">": the pair ends case conversion,
        // which Qt writes as "!".
        if (c == QLatin1Char('<') && i + 1 < body.size() && body.at(i + 1) == QLatin1Char('>')) {
            m_qtMask += QLatin1Char('!');
            ++i;
            continue;
        }
        if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            m_qtMask += c;
            continue;
        }
        // A backslash that ends the body has nothing to escape and becomes a literal itself.
        QChar literal;
        if (c == QLatin1Char('\\') && i + 1 < body.size())
            literal = body.at(++i);
        else if (c == QLatin1Char('_'))
            literal = QLatin1Char(' ');
        else if (const QChar place = qtPlaceFor(c); !place.isNull()) {
            m_qtMask += place;
            m_slots.append(Slot{});
            continue;
        } else
            literal = c;
        // Escaping every literal keeps Qt from reading it as a place character.
        m_qtMask += QLatin1Char('\\');
        m_qtMask += literal;
        m_slots.append(Slot{true, literal});
    }
    if (!m_slots.isEmpty()) {
        m_qtMask += QLatin1Char(';');
        m_qtMask += m_blank;
    } else {
        // A body of case signs alone has no places; clearing the Qt mask keeps it in step with
        // isEmpty().
        m_qtMask.clear();
    }
}

bool EditMask::isLiteral(int position) const
{
    return position >= 0 && position < m_slots.size() && m_slots.at(position).literal;
}

int EditMask::editableCount() const
{
    int n = 0;
    for (const Slot &s : m_slots)
        n += s.literal ? 0 : 1;
    return n;
}

QString EditMask::textWithLiterals(const QString &displayText) const
{
    if (isEmpty())
        return displayText;
    QString out;
    out.reserve(m_slots.size());
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).literal) {
            out += m_slots.at(i).literalChar;
            continue;
        }
        const QChar c = i < displayText.size() ? displayText.at(i) : m_blank;
        // An entered character equal to the blank character cannot be told from an unfilled place
        // and becomes a space too.
        out += c == m_blank ? QLatin1Char(' ') : c;
    }
    return out;
}

QString EditMask::valueWithoutLiterals(const QString &displayText) const
{
    if (isEmpty())
        return displayText;
    QString out;
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).literal)
            continue;
        const QChar c = i < displayText.size() ? displayText.at(i) : m_blank;
        out += c == m_blank ? QLatin1Char(' ') : c;
    }
    return out;
}

QString EditMask::text(const QString &displayText) const
{
    return m_saveLiterals ? textWithLiterals(displayText) : valueWithoutLiterals(displayText);
}

QString EditMask::displayFor(const QString &value) const
{
    if (isEmpty())
        return value;
    QString out(m_slots.size(), m_blank);
    // Length alone does not prove that a value carries its literals; each one must also stand at
    // its own place. For "99/99/9999", "01/02/2024" passes, while "01022024" has 8 characters
    // against 10 slots and only fills the editable places.
    bool fullLength = value.size() == m_slots.size();
    for (int i = 0; fullLength && i < m_slots.size(); ++i)
        fullLength = !m_slots.at(i).literal || value.at(i) == m_slots.at(i).literalChar;
    int next = 0;
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).literal) {
            out[i] = m_slots.at(i).literalChar;
            // The value holds this literal too, so it is stepped over; otherwise "/" would land in
            // the next editable place.
            if (fullLength)
                ++next;
            continue;
        }
        // A short value leaves the remaining places blank; characters beyond the last editable
        // place are dropped.
        if (next < value.size()) {
            const QChar c = value.at(next++);
            out[i] = c == QLatin1Char(' ') ? m_blank : c;
        }
    }
    return out;
}

bool EditMask::isBlank(const QString &displayText) const
{
    return valueWithoutLiterals(displayText).trimmed().isEmpty();
}
