/*
 * Watches one line edit and selects its whole value when a mouse click brought the focus. FocusIn
 * notes how the focus came, and the button release acts on it. The filter returns false
 * throughout, so the edit still handles every event itself.
 */
#include "ui/selecaoaoclique.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

SelecaoAoClique::SelecaoAoClique(QLineEdit *edit) : QObject(edit), m_edit(edit)
{
    edit->installEventFilter(this);
}

bool SelecaoAoClique::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only noted here: the press that follows places the cursor and would undo a selection
        // made now.
        m_entrouPorClique = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        break;
    case QEvent::FocusOut:
        m_entrouPorClique = false;
        break;
    case QEvent::MouseButtonRelease:
        // The line edit has put the cursor where the click landed; the value is selected after it.
        if (m_entrouPorClique && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && !m_edit->hasSelectedText()) {
            m_entrouPorClique = false;
            m_edit->selectAll();
            return false;
        }
        // The first release ends the entry, even after a drag or with another button, so later
        // clicks just place the cursor.
        m_entrouPorClique = false;
        break;
    default:
        break;
    }
    return false;
}
