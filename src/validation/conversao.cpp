#include "validation/conversao.h"

#include <limits>

ErroConversao::ErroConversao(const QString &texto)
    : std::invalid_argument(("'" + texto + "' não é um valor inteiro válido").toStdString())
{
}

namespace {

qint64 converte(const QString &texto, qint64 minimo, qint64 maximo)
{
    int i = 0;
    const int n = int(texto.size());
    while (i < n && texto.at(i) == QLatin1Char(' '))
        ++i;
    bool negativo = false;
    if (i < n && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+'))) {
        negativo = texto.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        throw ErroConversao(texto);
    // Accumulated as a negative number so the lowest value of the range fits.
    qint64 valor = 0;
    for (; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw ErroConversao(texto);
        const int d = c.unicode() - '0';
        if (valor < (std::numeric_limits<qint64>::min() + d) / 10)
            throw ErroConversao(texto);
        valor = valor * 10 - d;
    }
    if (!negativo) {
        if (valor < -maximo)
            throw ErroConversao(texto);
        return -valor;
    }
    if (valor < minimo)
        throw ErroConversao(texto);
    return valor;
}

} // namespace

int StrToInt(const QString &texto)
{
    return int(converte(texto, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

qint64 StrToInt64(const QString &texto)
{
    return converte(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

QString Trim(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32)
        --fim;
    return texto.mid(inicio, fim - inicio);
}
