/*
 * Searches every descendant, not just direct children; only connections whose receiver is the form
 * go.
 */
#include "ui/desligasinais.h"

#include <QWidget>

void DesligaSinais(QWidget *form)
{
    for (QObject *o : form->findChildren<QObject *>())
        QObject::disconnect(o, nullptr, form, nullptr);
}
