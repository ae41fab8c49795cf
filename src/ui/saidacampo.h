// The leaving of a field, once: Enter in it or the focus going on to another control of its window.
// The focus that a box, a look-up or a popup takes is no leaving, nor is its coming back; the same
// text leaves once until it changes or the user enters the field again; Enter presses no default
// button of the dialog besides. An exit check that opens a look-up would open it a second time
// otherwise (the look-up taking the focus, or Enter reaching a "..." button).
#pragma once

#include <QObject>

class QLineEdit;

class SaidaCampo : public QObject
{
    Q_OBJECT

public:
    explicit SaidaCampo(QLineEdit *campo);

Q_SIGNALS:
    void saiu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sai();

    QLineEdit *m_campo;
    bool m_saiu = false; // this text has left already
    bool m_saindo = false; // the exit check runs
};
