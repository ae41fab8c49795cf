// The small calculator behind the number field's button: the user types an expression
// ("1.250,00 * 3 + 10") and Enter puts the result into the field.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

class CalculatorPopup : public QDialog
{
    Q_OBJECT

public:
    explicit CalculatorPopup(QWidget *parent = nullptr);

    // + - * / and parentheses over numbers of the current locale (or with a point); nothing on a
    // syntax error or a division by zero.
    static std::optional<double> evaluate(const QString &expression);

    QLineEdit *expressionEdit() const { return m_edit; }
    double result() const { return m_result; }

private:
    void calculate();

    QLineEdit *m_edit;
    double m_result = 0;
};
