/*
 * Splits dotted expense codes into parts and joins them back, and cuts revenue codes to the length
 * a state and year keep; only the revenue form depends on the exercise.
 */
#include "balance/chart/tcatec.h"

#include <QStringList>

TCatec::TCatec(const QString &Value)
{
    if (Value.isEmpty())
        return;
    const QStringList p = Value.split(QLatin1Char('.'));
    // The order follows the points of the code: "3.3.90.30.01.02.03" fills the five parts and
    // leaves "0203" in Subdesdobro.
    QString *const partes[] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (int i = 0; i < p.size(); ++i) {
        if (i < 5)
            *partes[i] = p.at(i);
        else
            Subdesdobro += p.at(i);
    }
}

QString TCatec::ToString() const
{
    // The three points stay even when parts are empty, so an empty value gives "...".
    QString r = Categoria + QLatin1Char('.') + Grupo + QLatin1Char('.') + Modalidade + QLatin1Char('.') + Elemento;
    if (!Desdobro.isEmpty())
        r += QLatin1Char('.') + Desdobro;
    if (!Subdesdobro.isEmpty())
        r += QLatin1Char('.') + Subdesdobro;
    return r;
}

QString TCatec::ToString(TPCASPUF Uf, const QString &) const
{
    return Categoria + Grupo + Modalidade + Elemento + Desdobro + (Subdesdobro.isEmpty() ? ZerosSubdesdobro(Uf) : Subdesdobro);
}

QString TCodre::ToString(TPCASPUF Uf, const QString &_Exerc) const
{
    // A non-numeric exercise counts as before 2018, like any other year outside the later eras.
    const int ano = _Exerc.trimmed().toInt();
    return QString(Codre).remove(QLatin1Char('.')).left(TamanhoCodre(EraCodre(ano), Uf));
}
