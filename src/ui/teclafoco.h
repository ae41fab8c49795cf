// The keys that move the focus out of a form's search edits, as the enter key of the old forms did:
// Enter and Down go to the next field, Up to the previous one.
#pragma once

#include <QEvent>
#include <QKeyEvent>

// 1 for the next field, -1 for the previous one, 0 for any other event.
inline int DirecaoFoco(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return 0;
    const int tecla = static_cast<const QKeyEvent *>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down)
        return 1;
    return tecla == Qt::Key_Up ? -1 : 0;
}
