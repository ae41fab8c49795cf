/*
 * Joins a masked date editor and a calendar button into one field with a single value. Typing
 * reaches commitText when editing finishes, and a calendar pick reaches it through setValue;
 * commitText compares with the last value announced, so valueChanged goes out only on a change.
 * Blank and impossible dates both give a null value, and isValid tells them apart.
 */
#include "ui/evdbdateedit.h"

#include "acao/acaoguardada.h"
#include "ui/avisoentrada.h"
#include "ui/evdateedit.h"
#include "ui/desligasinais.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

TEvDBDateEdit::TEvDBDateEdit(QWidget *parent)
    : QWidget(parent), m_edit(new TEvDateEdit(this)), m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(QStringLiteral("Calendário"));
    // Without focus of its own, the button does not end the edit when clicked.
    m_button->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    Conecta(m_button, &QToolButton::clicked, this, &TEvDBDateEdit::openCalendar);
    Conecta(m_edit, &QLineEdit::editingFinished, this, &TEvDBDateEdit::commitText);
    new AvisoEntrada(m_edit, [this] { return Problema(); });
}

TEvDBDateEdit::~TEvDBDateEdit()
{
    // Covers only the connections received by this widget; the editor's editingFinished also has
    // other listeners, cut below.
    DesligaSinais(this);
    // The editor is this widget's focus proxy: QWidget's destructor takes the focus from it while this
    // part is gone, and the refusal check hearing it would ask this widget for its problem.
    QObject::disconnect(m_edit, &QLineEdit::editingFinished, nullptr, nullptr);
}

bool TEvDBDateEdit::isValid() const
{
    // "31/02/2024" fails here, while an empty mask passes.
    return m_edit->isBlank() || m_edit->Date().isValid();
}

QString TEvDBDateEdit::Problema() const
{
    if (isValid())
        return {};
    return QStringLiteral("Data inválida em \"%1\": %2 não é uma data válida!!!").arg(NomeDoCampo(this), m_edit->Text().trimmed());
}

QVariant TEvDBDateEdit::Value() const
{
    const QDate d = m_edit->Date();
    return d.isValid() ? QVariant(d) : QVariant();
}

void TEvDBDateEdit::setValue(const QVariant &value)
{
    const QDate d = value.toDate();
    m_edit->setDate(d);
    // Text set from code does not fire editingFinished, so the change is announced here.
    commitText();
}

bool TEvDBDateEdit::ShowButton() const
{
    // Asks for the hidden flag, not visibility, so the answer holds even before the window is
    // shown.
    return !m_button->isHidden();
}

void TEvDBDateEdit::setShowButton(bool show)
{
    m_button->setHidden(!show);
}

QString TEvDBDateEdit::Text() const
{
    return m_edit->Text();
}

void TEvDBDateEdit::commitText()
{
    const QVariant now = Value();
    // Going from blank to an impossible date stays null and emits nothing.
    if (now == m_last)
        return;
    m_last = now;
    Q_EMIT valueChanged(now);
}

void TEvDBDateEdit::openCalendar()
{
    // Lives on the stack: exec returns only once the menu closes, so the handlers can hold it by
    // reference, and the calendar goes with it.
    QMenu popup(this);
    auto *calendar = new QCalendarWidget(&popup);
    calendar->setSelectedDate(m_edit->Date().isValid() ? m_edit->Date() : QDate::currentDate());
    auto *action = new QWidgetAction(&popup);
    action->setDefaultWidget(calendar);
    popup.addAction(action);
    Conecta(calendar, &QCalendarWidget::activated, &popup, [this, &popup](QDate date) {
        setValue(date);
        popup.close();
    });
    // A double click can reach both handlers; the second setValue finds the same date and emits
    // nothing.
    Conecta(calendar, &QCalendarWidget::clicked, &popup, [this, &popup](QDate date) {
        setValue(date);
        popup.close();
    });
    popup.exec(m_button->mapToGlobal(QPoint(0, m_button->height())));
}
