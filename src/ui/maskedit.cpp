#include "ui/maskedit.h"

#include <QMouseEvent>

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

int MaskEdit::firstFreePosition() const
{
    if (m_mask.isEmpty())
        return -1;
    const QString shown = displayText();
    for (int i = 0; i < m_mask.length(); ++i) {
        if (!m_mask.isLiteral(i) && (i >= shown.size() || shown.at(i) == m_mask.blank()))
            return i;
    }
    return -1;
}

void MaskEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || hasSelectedText())
        return;
    const int livre = firstFreePosition();
    if (livre >= 0 && cursorPosition() > livre)
        setCursorPosition(livre);
}
