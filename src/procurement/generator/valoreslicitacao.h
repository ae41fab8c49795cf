// The value forms of the procurement documents: digits, integers of digits, dates, amounts and
// quantities, always written with a point and never through the locale.
#pragma once

#include "db/field.h"

#include <QString>

namespace valorlic {

// The field's text as stored; trimmed.
QString texto(const db::Field &campo);
QString aparado(const db::Field &campo);
// The digits of the field's text.
QString digitos(const db::Field &campo);
// "0" followed by the digits, as an integer: 0 when there are none.
qint32 inteiro(const db::Field &campo);
qint64 inteiro64(const db::Field &campo);
// "0" followed by the text, as an integer; raises when that is not a whole number.
qint32 inteiroEstrito(const QString &texto);
// "YYYY-MM-DD"; empty for a null date.
QString data(const db::Field &campo);
// The number rounded to four decimals (ties to even), written with two decimals ("0.00").
QString valor(const db::Field &campo);
QString valor(double numero);
// The same four-decimal amount written with five decimals ("0.00000").
QString quantidade(const db::Field &campo);
QString quantidade(double numero);
// Blank: the trimmed text is empty.
bool vazio(const db::Field &campo);
// The trimmed text cut to `n` characters and trimmed again.
QString corta(const QString &texto, int n);

} // namespace valorlic
