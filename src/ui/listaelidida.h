// A drop-down list whose field keeps its width whatever its texts: a current text wider than the field
// is shown elided at its right with "…" and read whole in the tool tip, and the list it opens is as
// wide as its longest text, as far as the screen allows (a longer one is elided there too, and its
// items' tool tips are the caller's). A plain QComboBox cuts such a text where its field ends, in the middle of a letter.
#pragma once

#include <QComboBox>

class ListaElidida : public QComboBox
{
    Q_OBJECT

public:
    explicit ListaElidida(QWidget *parent = nullptr);

    // The current text as the field draws it.
    QString textoMostrado() const;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
