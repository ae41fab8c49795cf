#include "ui/evnumedit.h"

#include "ui/calculatorpopup.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <cmath>

TEvNumEdit::TEvNumEdit(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_button->setText(QStringLiteral("="));
    m_button->setToolTip(QStringLiteral("Calculadora"));
    m_button->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::editingFinished, this, &TEvNumEdit::reformat);
    connect(m_button, &QToolButton::clicked, this, &TEvNumEdit::openCalculator);
}

double TEvNumEdit::Value() const
{
    const QString text = m_edit->text().trimmed();
    if (text.isEmpty() || text == objectName())
        return 0;
    bool ok = false;
    double v = QLocale().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(v) ? v : 0;
}

void TEvNumEdit::setValue(double value)
{
    m_edit->setText(QLocale().toString(value, 'f', m_decimals));
    Q_EMIT valueChanged(Value());
}

void TEvNumEdit::setDecimals(int decimals)
{
    m_decimals = qBound(0, decimals, 10);
    if (!m_edit->text().trimmed().isEmpty())
        reformat();
}

QString TEvNumEdit::Text() const
{
    return m_edit->text();
}

void TEvNumEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

void TEvNumEdit::Clear()
{
    m_edit->clear();
    Q_EMIT valueChanged(0);
}

void TEvNumEdit::reformat()
{
    if (m_edit->text().trimmed().isEmpty())
        return;
    setValue(Value());
}

void TEvNumEdit::openCalculator()
{
    CalculatorPopup popup(this);
    popup.expressionEdit()->setText(m_edit->text());
    if (popup.exec() == QDialog::Accepted)
        setValue(popup.result());
}
