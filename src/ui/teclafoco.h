// The keys that move the focus out of a form's search edits, as the enter key of the old forms did:
// Enter and Down go to the next field, Up to the previous one.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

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

// A run hides and disables the form's controls, and the focus goes on to the main window's buttons;
// after the run it comes back to the form, on `alvo` (its Gerar button).
inline void FocoDeVoltaAoForm(QWidget *form, QWidget *alvo)
{
    const QWidget *atual = QApplication::focusWidget();
    if ((!atual || !form->isAncestorOf(atual)) && alvo->isVisible() && alvo->isEnabled())
        alvo->setFocus(Qt::OtherFocusReason);
}

// Gives `botao` the role of its form's cancel button, by which FocoNoCancelar knows it whatever its caption.
inline QPushButton *ComoCancelar(QPushButton *botao)
{
    botao->setProperty("treskaCancelar", true);
    return botao;
}

// True while the focus leaves a field for a cancel button (ComoCancelar): a field's exit check steps
// aside then, as the cancel drops what it would stop and its message would swallow the click. A save
// checks again.
inline bool FocoNoCancelar()
{
    const auto *b = qobject_cast<const QAbstractButton *>(QApplication::focusWidget());
    return b && b->property("treskaCancelar").toBool();
}
