/*
 * Stateless text helpers; each builds and returns a new string, so the arguments stay as given.
 */
#include "annual/plavutils.h"

#include <QUuid>

// The trims only decide whether a part is blank; the text itself goes in untrimmed. A unit and an
// error without a method give "[U] E", and a unit alone keeps its trailing space.
QString TPLAVUtil::FormatarUnitMetodoErro(const QString &AUnitName, const QString &AMetodo, const QString &AErro)
{
    QString r;
    if (!AUnitName.trimmed().isEmpty())
        r = QStringLiteral("[%1] ").arg(AUnitName);
    if (!AMetodo.trimmed().isEmpty()) {
        r += AMetodo;
        if (!AErro.trimmed().isEmpty())
            r += QStringLiteral(": ");
    }
    if (!AErro.trimmed().isEmpty())
        r += AErro;
    return r;
}

QString TPLAVUtil::RemoverZerosEsquerda(const QString &ANumeroStr)
{
    qsizetype i = 0;
    while (i < ANumeroStr.size() && ANumeroStr.at(i) == QLatin1Char('0'))
        ++i;
    return ANumeroStr.mid(i);
}

QString TPLAVUtil::GerarGUID(bool ARemoverChaves)
{
    QString g = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    if (ARemoverChaves) {
        g.remove(QLatin1Char('{'));
        g.remove(QLatin1Char('}'));
    }
    return g;
}

QString TPLAVUtil::NormalizarNomeArquivo(const QString &ANomeArquivo)
{
    static const QString trocados = QStringLiteral("\t\n\r \"*+/:<>?\\|");
    QString r = ANomeArquivo;
    for (QChar &c : r)
        if (trocados.contains(c))
            c = QLatin1Char('_');
    // Tabs and line breaks have become "_" by now, so this trims only the other control
    // characters.
    qsizetype ini = 0;
    qsizetype fim = r.size();
    while (ini < fim && r.at(ini).unicode() < 32)
        ++ini;
    while (fim > ini && r.at(fim - 1).unicode() < 32)
        --fim;
    return r.mid(ini, fim - ini);
}
