// The system's number field: an amount shown with Decimals places and a calculator button.
// Value is 0 while the text is empty, not a number, or still the control's own name; a text that is
// not a number is refused when the field is left (Problema names it) and is never turned into 0.
// A click that enters the field selects its value, as Tab does.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TEvNumEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit TEvNumEdit(QWidget *parent = nullptr);
    ~TEvNumEdit() override;

    double Value() const;
    void setValue(double value);
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    QString Text() const;
    void setText(const QString &text);
    void Clear();
    // True for an empty text or a number.
    bool isValid() const;
    // "Valor inválido em \"<field>\": <text>" for a text that is not a number, else empty.
    QString Problema() const;
    QLineEdit *editor() const { return m_edit; }
    QToolButton *calculatorButton() const { return m_button; }

Q_SIGNALS:
    void valueChanged(double value);

private:
    void reformat();
    void openCalculator();

    QLineEdit *m_edit;
    QToolButton *m_button;
    int m_decimals = 2;
};
