/*
 * A time edit that shows seconds and starts at 00:00:00.
 */
#include "ui/evtimeedit.h"

TEvTimeEdit::TEvTimeEdit(QWidget *parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setTime(QTime(0, 0));
}
