#include "ui/maskedit.h"

#include <QStyle>

#include <QMouseEvent>

MaskEdit::MaskEdit(QWidget *parent) : QLineEdit(parent) {}

QSize MaskEdit::minimumSizeHint() const
{
    QSize tamanho = QLineEdit::minimumSizeHint();
    if (inputMask().isEmpty())
        return tamanho;
    // Every place of the mask as a blank and as a digit: the wider of the two is what it shows.
    QString vazio = displayText();
    QString cheio = vazio;
    for (qsizetype i = 0; i < vazio.size(); ++i) {
        if (vazio.at(i).isLetterOrNumber() || vazio.at(i) == QLatin1Char('_') || vazio.at(i) == QLatin1Char(' ')) {
            vazio[i] = QLatin1Char('_');
            cheio[i] = QLatin1Char('0');
        }
    }
    const QFontMetrics fm = fontMetrics();
    const int moldura = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const QMargins margens = textMargins();
    // The field's own margin of 2 on each side and the cursor.
    const int largura = qMax(fm.horizontalAdvance(vazio), fm.horizontalAdvance(cheio)) + 2 * moldura + 4 + 1
        + margens.left() + margens.right();
    tamanho.setWidth(qMax(tamanho.width(), largura));
    return tamanho;
}

QSize MaskEdit::sizeHint() const
{
    QSize tamanho = QLineEdit::sizeHint();
    tamanho.setWidth(qMax(tamanho.width(), minimumSizeHint().width()));
    return tamanho;
}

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
