// The system's edit masks ("!99/99/9999;1;_") read into Qt's input-mask syntax, plus the rules for
// what a masked field's text is: with or without the literals, blanks read as spaces.
#pragma once

#include <QString>
#include <QVector>

class EditMask
{
public:
    EditMask() = default;
    explicit EditMask(const QString &platformMask);

    bool isEmpty() const { return m_slots.isEmpty(); }
    QString platformMask() const { return m_platformMask; }
    // The same mask for QLineEdit::setInputMask, blank character included.
    QString qtInputMask() const { return m_qtMask; }
    // ";0" in the second field: the stored value leaves the literal characters out.
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }
    // A leading "!": optional places are filled from the left, so blanks lead.
    bool leadingBlanks() const { return m_leadingBlanks; }
    int length() const { return int(m_slots.size()); }
    bool isLiteral(int position) const;
    // Places the user fills (not literals).
    int editableCount() const;

    // From what the edit shows (blanks as the blank character) to the field's text: blanks become
    // spaces; literals stay or go as the mask's second field says.
    QString text(const QString &displayText) const;
    // The entered characters only, blanks as spaces, whatever the second field says.
    QString valueWithoutLiterals(const QString &displayText) const;
    // Every place, literals included, blanks as spaces ("  /  /    " for an empty date).
    QString textWithLiterals(const QString &displayText) const;
    // What the edit shows for a stored value: a value without literals fills the editable places
    // in order; a value of the mask's full length is taken as it stands.
    QString displayFor(const QString &value) const;
    // True when the text holds nothing but literals and blanks (the "empty mask").
    bool isBlank(const QString &displayText) const;

private:
    struct Slot
    {
        bool literal = false;
        QChar literalChar;
    };
    QString m_platformMask;
    QString m_qtMask;
    QVector<Slot> m_slots;
    QChar m_blank = QLatin1Char('_');
    bool m_saveLiterals = true;
    bool m_leadingBlanks = false;
};
