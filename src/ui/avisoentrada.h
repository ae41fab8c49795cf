// A typed value the field cannot hold is refused where it is typed: when the user leaves the field (or
// presses Enter) the field's check names the problem in a message box, and the text stays as typed so
// it can be corrected. Leaving for another window, a popup or the form's cancel buttons asks nothing.
#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;

class AvisoEntrada : public QObject
{
    Q_OBJECT
public:
    // `problema` answers the message for the current text, or an empty text when it is acceptable.
    AvisoEntrada(QLineEdit *edit, std::function<QString()> problema);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confere();

    QLineEdit *m_edit;
    std::function<QString()> m_problema;
    int m_razao = 0;
    bool m_avisando = false;
};

// The name of a field as the user reads it: the "NomeCampo" property, the caption of the label that
// points to it (or to the composed control it is part of), else its object name.
QString NomeDoCampo(const QWidget *campo);
