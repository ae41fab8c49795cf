/*
 * Keeps the whole text in m_texto and hands QLabel only a copy cut to the present width. New text,
 * a resize and a font or style change all end in elide(), the one place that writes the drawn
 * text. The size hint is measured from m_texto, so a label that was cut still asks for its full
 * width and can grow back.
 */
#include "ui/rotuloelidido.h"

#include <QEvent>

RotuloElidido::RotuloElidido(QWidget *parent) : QLabel(parent)
{
    // A stored name holding something like "<b>" is drawn as typed instead of being taken for rich
    // text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void RotuloElidido::setText(const QString &texto)
{
    m_texto = texto;
    updateGeometry();
    elide();
}

int RotuloElidido::margens() const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * margin() + qMax(0, indent());
}

QSize RotuloElidido::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QMargins m = contentsMargins();
    return { fm.horizontalAdvance(m_texto) + margens(), fm.height() + m.top() + m.bottom() + 2 * margin() };
}

QSize RotuloElidido::minimumSizeHint() const
{
    return { fontMetrics().horizontalAdvance(QChar(0x2026)) + margens(), sizeHint().height() };
}

void RotuloElidido::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void RotuloElidido::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        elide();
    }
}

void RotuloElidido::elide()
{
    // contentsRect() already leaves out the contents margins. A 200-pixel label with no contents
    // margins, margin 4 and the default indent of -1 leaves 192.
    const int largura = contentsRect().width() - 2 * margin() - qMax(0, indent());
    // The blanks at the end show nothing and would not need an ellipsis.
    QString texto = m_texto;
    while (texto.endsWith(u' '))
        texto.chop(1);
    const QString mostrado = fontMetrics().elidedText(texto, Qt::ElideRight, qMax(0, largura));
    if (QLabel::text() != mostrado)
        QLabel::setText(mostrado);
    setToolTip(mostrado == texto ? QString() : texto);
}
