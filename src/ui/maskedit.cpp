#include "ui/maskedit.h"

MaskEdit::MaskEdit(QWidget *parent) : QLineEdit(parent) {}

MaskEdit::MaskEdit(const QString &platformMask, QWidget *parent) : QLineEdit(parent)
{
    setEditMask(platformMask);
}

void MaskEdit::setEditMask(const QString &platformMask)
{
    const bool wasBlank = isBlank();
    const QString kept = Text();
    const QString entered = valueWithoutLiterals();
    m_mask = EditMask(platformMask);
    setInputMask(m_mask.qtInputMask());
    if (wasBlank)
        QLineEdit::setText(QString());
    else if (m_mask.isEmpty())
        QLineEdit::setText(kept);
    else
        setValue(entered);
}

QString MaskEdit::Text() const
{
    return m_mask.isEmpty() ? QLineEdit::text() : m_mask.text(displayText());
}

QString MaskEdit::valueWithoutLiterals() const
{
    return m_mask.isEmpty() ? QLineEdit::text() : m_mask.valueWithoutLiterals(displayText());
}

void MaskEdit::setValue(const QString &value)
{
    QLineEdit::setText(m_mask.displayFor(value));
}

void MaskEdit::Clear()
{
    QLineEdit::setText(QString());
}

bool MaskEdit::isBlank() const
{
    return m_mask.isEmpty() ? QLineEdit::text().trimmed().isEmpty() : m_mask.isBlank(displayText());
}
