/*
 * Drives a TFrmAguarde: the constructor shows it, each setter changes one part and calls
 * Atualiza(), and all setters do nothing once the form is gone.
 */
#include "ui/waitbox.h"

#include "ui/frmaguarde.h"

#include <QLabel>
#include <QProgressBar>

WaitBox::WaitBox(const QString &text, QObject *owner) : m_form(new TFrmAguarde(owner))
{
    FrmAguarde = m_form;
    if (!text.isEmpty())
        m_form->Label1->setText(text);
    m_form->Show();
}

WaitBox::~WaitBox()
{
    // Null if the form was already destroyed elsewhere, and deleting null does nothing.
    delete m_form.data();
}

void WaitBox::setText(const QString &text)
{
    if (!m_form)
        return;
    m_form->Label1->setText(text);
    m_form->Atualiza();
}

void WaitBox::setDetail(const QString &text)
{
    if (!m_form)
        return;
    m_form->label_detalhe->setText(text);
    m_form->Atualiza();
}

void WaitBox::setProgress(int percent)
{
    if (!m_form)
        return;
    m_form->progresso->show();
    m_form->progresso->setValue(qBound(0, percent, 100));
    m_form->Atualiza();
}
