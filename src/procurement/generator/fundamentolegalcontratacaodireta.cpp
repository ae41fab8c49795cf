/*
 * Looks the stated legal basis up in a table of exact texts, built once on first use, and gives
 * its element family and code. The keys are lower case without outer blanks, because the lookup
 * brings the given text to that form and no further.
 */
#include "procurement/generator/fundamentolegalcontratacaodireta.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The code comes first here but second in FundamentoContratacaoDireta, so their brace lists are
// not interchangeable.
struct Linha
{
    QString codigo;
    QString elemento;
};

const QHash<QString, Linha> &tabela()
{
    static const QHash<QString, Linha> t = [] {
        static const char *const romanos[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi", "xii",
            "xiii", "xiv", "xv", "xvi", "xvii", "xviii", "xix", "xx", "xxi", "xxii", "xxiii", "xxiv", "xxv", "xxvi",
            "xxvii", "xxviii", "xxix", "xxx", "xxxi", "xxxii", "xxxiii"};
        const QString art24 = u"FundamentoLei8666_Art24"_s;
        const QString art25 = u"FundamentoLei8666_Art25"_s;
        QHash<QString, Linha> h;
        // Article 24 by inciso number; the court has no code for VI, IX, XIX, XXVIII, XXIX (nor XXXIV,
        // XXXV); XXX takes 39, the code the court gives it, as 38 is the public call.
        for (int n = 1; n <= 33; ++n) {
            if (n == 6 || n == 9 || n == 19 || n == 28 || n == 29)
                continue;
            h.insert(u"art. 24, "_s + QLatin1String(romanos[n - 1]) + u", lei 8666/93"_s,
                {QString::number(n == 30 ? 39 : n), art24});
        }
        // The two blanks belong to the key: trimmed() leaves inner spacing alone, so it must match
        // exactly.
        h.insert(u"art. 25.  caput"_s, {u"34"_s, art25});
        for (int n = 1; n <= 3; ++n)
            h.insert(u"art. 25, "_s + QLatin1String(romanos[n - 1]) + u", lei 8666/93"_s, {QString::number(34 + n), art25});
        h.insert(u"chamada publica - lei federal 11.947/2009"_s, {u"38"_s, art24});
        // The codes run on from 40: inciso iii gives 39 + 3 = 42, and xv gives 54, just before
        // those of article 30.
        for (int n = 1; n <= 15; ++n)
            h.insert(u"art. 29, "_s + QLatin1String(romanos[n - 1]) + u", lei 13.303/2016"_s,
                {QString::number(39 + n), u"FundamentoLei13303_Art29"_s});
        h.insert(u"art. 30, i, lei 13.303/2016"_s, {u"55"_s, u"FundamentoLei13303_Art30"_s});
        h.insert(u"art. 30, ii, lei 13.303/2016"_s, {u"56"_s, u"FundamentoLei13303_Art30"_s});
        return h;
    }();
    return t;
}

} // namespace

FundamentoContratacaoDireta FundamentoLegalContratacaoDireta(const QString &texto)
{
    const auto it = tabela().constFind(texto.toLower().trimmed());
    // An unknown text still gets the article 24 family; only the empty code tells the caller.
    if (it == tabela().constEnd())
        return {u"FundamentoLei8666_Art24"_s, QString()};
    return {it->elemento, it->codigo};
}
