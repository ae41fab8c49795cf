/*
 * Evaluates a typed arithmetic expression and closes the dialog with its result. Enter calls
 * calculate(), which passes the text to evaluate(), and that runs a Parser made for this one text.
 * The parser methods share m_pos, the next unread character, and an empty optional from any of
 * them travels up and ends the parse.
 */
#include "ui/calculatorpopup.h"
#include "acao/acaoguardada.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Recursive descent over: expr = term {(+|-) term}; term = factor {(*|/) factor};
// factor = [+|-] (number | "(" expr ")").
class Parser
{
public:
    explicit Parser(const QString &text) : m_text(text) {}

    // The whole text must be used up: "2 3" stops after the 2 and gives nothing. A result that
    // overflowed to infinity is refused too.
    std::optional<double> run()
    {
        auto v = expression();
        skipSpaces();
        if (!v || m_pos != m_text.size() || !std::isfinite(*v))
            return std::nullopt;
        return v;
    }

private:
    void skipSpaces()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    // Consumes the character only on a match, so callers can try one operator after another.
    bool take(QChar c)
    {
        skipSpaces();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Folds from the left: "10 - 4 - 3" makes 6, then 3. Multiplication binds tighter because each
    // operand is a whole term.
    std::optional<double> expression()
    {
        auto left = term();
        while (left) {
            if (take(QLatin1Char('+'))) {
                auto r = term();
                left = r ? std::optional(*left + *r) : std::nullopt;
            } else if (take(QLatin1Char('-'))) {
                auto r = term();
                left = r ? std::optional(*left - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return left;
    }
    std::optional<double> term()
    {
        auto left = factor();
        while (left) {
            if (take(QLatin1Char('*'))) {
                auto r = factor();
                left = r ? std::optional(*left * *r) : std::nullopt;
            } else if (take(QLatin1Char('/'))) {
                auto r = factor();
                // The divisor is tested here because a floating-point division by zero would give
                // infinity or NaN instead of failing.
                left = r && *r != 0 ? std::optional(*left / *r) : std::nullopt;
            } else {
                break;
            }
        }
        return left;
    }
    std::optional<double> factor()
    {
        // A sign applies to the next factor and may repeat: "--5" is 5, and "2 * -3" is -6.
        if (take(QLatin1Char('-'))) {
            auto v = factor();
            return v ? std::optional(-*v) : std::nullopt;
        }
        if (take(QLatin1Char('+')))
            return factor();
        if (take(QLatin1Char('('))) {
            auto v = expression();
            // An opening parenthesis without its closing one fails the whole expression.
            return v && take(QLatin1Char(')')) ? v : std::nullopt;
        }
        skipSpaces();
        const int start = m_pos;
        while (m_pos < m_text.size()
               && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char(',')
                   || m_text.at(m_pos) == QLatin1Char('.')))
            ++m_pos;
        const QString number = m_text.mid(start, m_pos - start);
        if (number.isEmpty())
            return std::nullopt;
        bool ok = false;
        // The current locale goes first: where the point groups thousands, "1.250" is 1250. "12.5"
        // is no valid grouping there, so the C locale reads it as 12.5.
        double v = QLocale().toDouble(number, &ok);
        if (!ok)
            v = QLocale::c().toDouble(number, &ok);
        return ok ? std::optional(v) : std::nullopt;
    }

    QString m_text;
    int m_pos = 0;
};

} // namespace

CalculatorPopup::CalculatorPopup(QWidget *parent) : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Calculadora"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Expressão (+ - * /):"), this));
    layout->addWidget(m_edit);
    Conecta(m_edit, &QLineEdit::returnPressed, this, &CalculatorPopup::calculate);
}

std::optional<double> CalculatorPopup::evaluate(const QString &expression)
{
    return Parser(expression).run();
}

void CalculatorPopup::calculate()
{
    if (const auto v = evaluate(m_edit->text())) {
        m_result = *v;
        accept();
    } else {
        // The dialog stays open with the text selected, so typing replaces it; m_result is
        // untouched.
        m_edit->selectAll();
    }
}
