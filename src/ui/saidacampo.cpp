/*
 * Filters the events of one line edit and turns Enter or a loss of focus into the signal saiu().
 * m_saiu stops a repeat until the text changes or the field is entered again, and m_saindo stops a
 * second leaving while the slots of the first still run.
 */
#include "ui/saidacampo.h"

#include "acao/acaoguardada.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

SaidaCampo::SaidaCampo(QLineEdit *campo)
    : QObject(campo)
    , m_campo(campo)
{
    campo->installEventFilter(this);
    Conecta(campo, &QLineEdit::textChanged, this, [this] { m_saiu = false; });
}

namespace {
bool outraJanela(const QFocusEvent *e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}
} // namespace

bool SaidaCampo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_campo)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!outraJanela(static_cast<QFocusEvent *>(event)))
            m_saiu = false;
        break;
    case QEvent::FocusOut:
        if (!outraJanela(static_cast<QFocusEvent *>(event)))
            sai();
        break;
    case QEvent::KeyPress: {
        // Enter is the field's leaving and nothing else: the dialog's default button (a look-up, a
        // run) does not take it too.
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            sai();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void SaidaCampo::sai()
{
    // Enter followed by Tab emits once: the FocusOut finds m_saiu set. A disabled or read-only
    // field emits nothing.
    if (m_saiu || m_saindo || !m_campo->isEnabled() || m_campo->isReadOnly())
        return;
    // Both flags are set before the signal. A slot that rewrites the text clears m_saiu through
    // textChanged, and m_saindo alone then holds back a nested leaving.
    m_saiu = true;
    m_saindo = true;
    Q_EMIT saiu();
    m_saindo = false;
}
