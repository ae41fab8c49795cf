// The system's gauge: a bar from MinValue to MaxValue with the percentage done written on it.
// MaxValue only moves above MinValue (and MinValue only below MaxValue); Progress is clamped.
#pragma once

#include <QColor>
#include <QWidget>

class TEvGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int Progress READ Progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool ShowText READ ShowText WRITE setShowText)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)

public:
    explicit TEvGauge(QWidget *parent = nullptr);

    int MinValue() const { return m_min; }
    void setMinValue(int value);
    int MaxValue() const { return m_max; }
    void setMaxValue(int value);
    int Progress() const { return m_progress; }
    void setProgress(int value);
    void AddProgress(int delta) { setProgress(m_progress + delta); }
    // Whole percent of the way from MinValue to MaxValue.
    int PercentDone() const;
    bool ShowText() const { return m_showText; }
    void setShowText(bool show);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);

    QSize sizeHint() const override { return {200, 20}; }

Q_SIGNALS:
    void progressChanged(int progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_progress = 0;
    bool m_showText = true;
    QColor m_foreColor = QColor(0, 0, 128);
};
