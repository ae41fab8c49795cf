/*
 * Keeps the amount only as the text of a line edit: Value and isValid parse that text anew at each
 * call, and setValue writes it back in the locale's format. Leaving the field reformats a readable
 * number, while AvisoEntrada gets Problema as its check. The calculator's result comes in through
 * setValue like any other value.
 */
#include "ui/evnumedit.h"

#include "acao/acaoguardada.h"
#include "ui/avisoentrada.h"
#include "ui/calculatorpopup.h"
#include "ui/desligasinais.h"
#include "ui/selecaoaoclique.h"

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
    Conecta(m_edit, &QLineEdit::editingFinished, this, &TEvNumEdit::reformat);
    new AvisoEntrada(m_edit, [this] { return Problema(); });
    new SelecaoAoClique(m_edit);
    Conecta(m_button, &QToolButton::clicked, this, &TEvNumEdit::openCalculator);
}

TEvNumEdit::~TEvNumEdit()
{
    DesligaSinais(this);
    // The editor is this widget's focus proxy: QWidget's destructor takes the focus from it while this
    // part is gone, and the refusal check hearing it would ask this widget for its problem.
    QObject::disconnect(m_edit, &QLineEdit::editingFinished, nullptr, nullptr);
}

namespace {

bool interpreta(const QString &text, double &v)
{
    bool ok = false;
    // The user's locale goes first: where the dot groups thousands, "1.234" is 1234, and C
    // notation is tried only for what that locale refuses.
    v = QLocale().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    // The text can parse as "inf" or "nan"; neither counts as a number here.
    return ok && std::isfinite(v);
}

} // namespace

double TEvNumEdit::Value() const
{
    const QString text = m_edit->text().trimmed();
    if (text.isEmpty() || text == objectName())
        return 0;
    double v = 0;
    return interpreta(text, v) ? v : 0;
}

bool TEvNumEdit::isValid() const
{
    const QString text = m_edit->text().trimmed();
    double v = 0;
    return text.isEmpty() || text == objectName() || interpreta(text, v);
}

QString TEvNumEdit::Problema() const
{
    if (isValid())
        return {};
    return QStringLiteral("Valor inválido em \"%1\": %2").arg(NomeDoCampo(this), m_edit->text().trimmed());
}

void TEvNumEdit::setValue(double value)
{
    m_edit->setText(QLocale().toString(value, 'f', m_decimals));
    // Sends the value read back from the text, not the argument: 1.239 with two decimals is
    // announced as 1.24.
    Q_EMIT valueChanged(Value());
}

void TEvNumEdit::setDecimals(int decimals)
{
    m_decimals = qBound(0, decimals, 10);
    // A blank field stays blank instead of turning into a formatted zero.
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
    // A text that is not a number stays as typed, to be corrected.
    if (m_edit->text().trimmed().isEmpty() || !isValid())
        return;
    // The round trip drops digits beyond Decimals; a text equal to the control's name becomes a
    // formatted zero.
    setValue(Value());
}

void TEvNumEdit::openCalculator()
{
    CalculatorPopup popup(this);
    popup.expressionEdit()->setText(m_edit->text());
    if (popup.exec() == QDialog::Accepted)
        setValue(popup.result());
}
