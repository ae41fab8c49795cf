/*
 * Converts between the masked text and a QDate through one day-first format, which must keep
 * matching the mask's layout.
 */
#include "ui/evdateedit.h"

TEvDateEdit::TEvDateEdit(QWidget *parent) : MaskEdit(Mascara, parent) {}

QDate TEvDateEdit::Date() const
{
    return QDate::fromString(Text(), QStringLiteral("dd/MM/yyyy"));
}

void TEvDateEdit::setDate(const QDate &date)
{
    if (date.isValid())
        setValue(date.toString(QStringLiteral("dd/MM/yyyy")));
    else
        Clear();
}
