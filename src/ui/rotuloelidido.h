// A label of a stored text (an entity's or a fund's name): its text never widens its form; one wider
// than the label ends in "…" and its tool tip holds the whole text. text() and setText() are the
// whole text; QLabel's own text() is what the label draws.
#pragma once

#include <QLabel>

class RotuloElidido : public QLabel
{
    Q_OBJECT

public:
    explicit RotuloElidido(QWidget *parent = nullptr);

    void setText(const QString &texto);
    QString text() const { return m_texto; }
    void clear() { setText(QString()); }

    // As wide as the whole text asks, as narrow as an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();
    int margens() const;

    QString m_texto;
};
