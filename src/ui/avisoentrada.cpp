/*
 * Checks a line edit's text when editing finishes and warns about what the check refuses. The
 * event filter notes why focus left, and confere() reads that reason when editingFinished arrives.
 * NomeDoCampo() stands apart and finds a readable name for a field.
 */
#include "ui/avisoentrada.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

AvisoEntrada::AvisoEntrada(QLineEdit *edit, std::function<QString()> problema)
    : QObject(edit), m_edit(edit), m_problema(std::move(problema))
{
    // The filter sees FocusOut before the edit does, so the reason is stored by the time the edit
    // emits editingFinished.
    edit->installEventFilter(this);
    Conecta(edit, &QLineEdit::editingFinished, this, &AvisoEntrada::confere);
}

bool AvisoEntrada::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusOut)
        m_razao = static_cast<QFocusEvent *>(event)->reason();
    else if (watched == m_edit && event->type() == QEvent::FocusIn)
        m_razao = 0;
    // The events are only observed; returning true would keep them from the edit.
    return false;
}

void AvisoEntrada::confere()
{
    if (m_avisando || !m_edit->isEnabled() || m_edit->isReadOnly())
        return;
    // Focus taken by a box, a popup or another window: the user has not left the field.
    if (!m_edit->hasFocus() && (m_razao == Qt::ActiveWindowFocusReason || m_razao == Qt::PopupFocusReason))
        return;
    // Cancelling drops the typed text anyway.
    if (auto *b = qobject_cast<QAbstractButton *>(QApplication::focusWidget())) {
        const QString nome = b->objectName().toUpper();
        if (nome == QLatin1String("BTNCANCEL") || nome == QLatin1String("BTNSAIR"))
            return;
    }
    const QString msg = m_problema();
    if (msg.isEmpty())
        return;
    // The box takes the focus, which can make the edit emit editingFinished again; the flag stops
    // a second warning.
    m_avisando = true;
    MensagemDlg(msg, Dlg::Warning, Dlg::Ok);
    m_avisando = false;
}

QString NomeDoCampo(const QWidget *campo)
{
    for (const QWidget *w = campo; w; w = w->parentWidget()) {
        const QString nome = w->property("NomeCampo").toString();
        if (!nome.isEmpty())
            return nome;
        // The search for the property ends at the field's own window and does not go on to that
        // window's parent.
        if (w->isWindow())
            break;
    }
    const QWidget *janela = campo->window();
    for (const QLabel *l : janela->findChildren<QLabel *>()) {
        if (l->buddy() && (l->buddy() == campo || l->buddy()->isAncestorOf(campo))) {
            // A caption "&Valor:" becomes "Valor": the shortcut mark and trailing colons go.
            QString t = l->text().remove(QLatin1Char('&')).trimmed();
            while (t.endsWith(QLatin1Char(':')))
                t.chop(1);
            return t.trimmed();
        }
    }
    return campo->objectName();
}
