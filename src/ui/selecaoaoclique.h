// A number field entered by a mouse click selects its whole value, as Tab does, so typing replaces
// the value (a new record's "0,00") instead of running into it. A click in a field that already has
// the focus places the cursor, and a selection dragged by the entering click is kept.
#pragma once

#include <QObject>

class QLineEdit;

class SelecaoAoClique : public QObject
{
    Q_OBJECT
public:
    explicit SelecaoAoClique(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    bool m_entrouPorClique = false;
};
