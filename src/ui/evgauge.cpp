/*
 * Draws a horizontal bar with the percentage written on it. Both limit setters pass the current
 * progress through setProgress again, so it stays inside the range, and they keep the span that
 * painting and PercentDone divide by above zero.
 */
#include "ui/evgauge.h"

#include <QPainter>

TEvGauge::TEvGauge(QWidget *parent) : QWidget(parent) {}

void TEvGauge::setMinValue(int value)
{
    if (value >= m_max)
        return;
    m_min = value;
    setProgress(m_progress);
    update();
}

void TEvGauge::setMaxValue(int value)
{
    if (value <= m_min)
        return;
    m_max = value;
    setProgress(m_progress);
    update();
}

void TEvGauge::setProgress(int value)
{
    const int clamped = qBound(m_min, value, m_max);
    // An unchanged value neither repaints nor signals, which is why the limit setters call
    // update() themselves.
    if (clamped == m_progress)
        return;
    m_progress = clamped;
    // Painted at once, so the bar moves even while a long loop keeps events from being processed.
    repaint();
    Q_EMIT progressChanged(m_progress);
}

int TEvGauge::PercentDone() const
{
    // Multiplied in 64 bits, since 30,000,000 * 100 does not fit an int; the division truncates,
    // so 2 of 3 gives 66.
    return int(qint64(m_progress - m_min) * 100 / (qint64(m_max) - m_min));
}

void TEvGauge::setShowText(bool show)
{
    m_showText = show;
    update();
}

void TEvGauge::setForeColor(const QColor &color)
{
    m_foreColor = color;
    update();
}

void TEvGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    p.fillRect(frame, palette().base());
    QRect done = frame.adjusted(1, 1, 0, 0);
    done.setWidth(int(qint64(done.width()) * (m_progress - m_min) / (qint64(m_max) - m_min)));
    p.fillRect(done, m_foreColor);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(frame);
    if (m_showText) {
        const QString text = QStringLiteral("%1%").arg(PercentDone());
        p.setPen(palette().color(QPalette::Text));
        p.drawText(frame, Qt::AlignCenter, text);
        // The part over the bar is written in the background colour, so it stays readable.
        p.setClipRect(done);
        p.setPen(palette().color(QPalette::Base));
        p.drawText(frame, Qt::AlignCenter, text);
    }
}
