// The wait box: a borderless, stay-on-top, slightly translucent 238 x 51 window centred on the
// screen. Callers set Label1, repaint and free it (WaitBox does all of that and frees it also when
// the work throws). It steps aside while a modal box or dialog opened after it is up.
#pragma once

#include <QList>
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

    // Hidden for a modal window opened after it (it would sit on that window's buttons).
    bool afastada() const { return !m_modais.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void modalFechou(QObject *janela);

    QList<QPointer<QWidget>> m_modais;
    bool m_mostrar = false; // shown by its caller: comes back once the modal windows are gone
};

// The form's global variable: set by whoever creates the box, cleared when the box is freed.
extern QPointer<TFrmAguarde> FrmAguarde;
