// The wait box: a borderless, stay-on-top, slightly translucent 238 x 51 window centred on the
// screen. It has no behaviour of its own; callers set Label1, repaint and free it (WaitBox does
// all of that and frees it also when the work throws).
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

class TFrmAguarde : public QWidget
{
    Q_OBJECT

public:
    // The owner (the application, a data module or a form) frees the box when it goes first; the
    // box itself is always a top-level window.
    explicit TFrmAguarde(QObject *owner = nullptr);
    ~TFrmAguarde() override;

    // Shows it without a modal loop, centred, and lets it paint.
    void Show();
    // Paints now and lets the message loop run once (what callers do after setting a text).
    void Atualiza();

    QLabel *LabelAguarde;
    QLabel *Label1;
    QLabel *label_detalhe;
    QProgressBar *progresso;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The form's global variable: set by whoever creates the box, cleared when the box is freed.
extern QPointer<TFrmAguarde> FrmAguarde;
