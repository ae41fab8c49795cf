/*
 * Turns data set fields into the text and integers the procurement documents carry. The field
 * overloads read the value and pass it to the numeric ones, where amounts and quantities share one
 * rounding step. Lenient integers go through the digits alone, while the strict one rejects bad
 * text.
 */
#include "procurement/generator/valoreslicitacao.h"

#include "shell/generalfunctions.h"

#include <cmath>
#include <stdexcept>

namespace valorlic {

QString texto(const db::Field &campo)
{
    return campo.asString();
}

QString aparado(const db::Field &campo)
{
    return campo.asString().trimmed();
}

QString digitos(const db::Field &campo)
{
    return SoNumeros(campo.asString()).trimmed();
}

qint32 inteiro(const db::Field &campo)
{
    // A number too large for qint32 gives 0, as toInt does on failure.
    return QString(QLatin1Char('0') + digitos(campo)).toInt();
}

qint64 inteiro64(const db::Field &campo)
{
    return QString(QLatin1Char('0') + digitos(campo)).toLongLong();
}

qint32 inteiroEstrito(const QString &texto)
{
    bool ok = false;
    // Empty text becomes "0" and passes; "-5" becomes "0-5" and throws.
    const QString t = QLatin1Char('0') + texto;
    const qint32 v = t.toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + t + "' não é um valor inteiro válido").toStdString());
    return v;
}

QString data(const db::Field &campo)
{
    return campo.asDate().toString(QStringLiteral("yyyy-MM-dd"));
}

namespace {
double quatroCasas(double numero)
{
    return std::nearbyint(numero * 10000.0) / 10000.0;
}
} // namespace

QString valor(double numero)
{
    return QString::number(quatroCasas(numero), 'f', 2);
}

QString valor(const db::Field &campo)
{
    return valor(campo.asDouble());
}

QString quantidade(double numero)
{
    // The fifth decimal is an appended zero: 2.34567 gives "2.34570".
    return QString::number(quatroCasas(numero), 'f', 4) + QLatin1Char('0');
}

QString quantidade(const db::Field &campo)
{
    return quantidade(campo.asDouble());
}

bool vazio(const db::Field &campo)
{
    return campo.asString().trimmed().isEmpty();
}

QString corta(const QString &texto, int n)
{
    return texto.trimmed().left(n).trimmed();
}

} // namespace valorlic
