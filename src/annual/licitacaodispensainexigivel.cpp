/*
 * Derives the legal reference of a direct purchase from the name of its enum member: the law,
 * article, paragraph, inciso and alínea are cut out of the name by searching for fixed marks.
 * ObterReferencia joins those parts, and ObterTextoLegal falls back on it when no wording is held
 * here. The group, the own wordings and the amendment notes go by the member's ordinal instead. So
 * renaming a member changes the references, and moving one changes what the ordinal tests select.
 * The functions keep no state and may be called in any order.
 */
#include "annual/licitacaodispensainexigivel.h"

using namespace Qt::StringLiterals;

// Expanded from the same list as the enum, so the string at index n is the name of ordinal n.
const char *const NomesEnum<TLicitacaoDispensaInexigivelEnum>::Nomes[] = {
#define TRESKA_NOME(n) #n,
    TRESKA_FUNDAMENTOS_CONTRATACAO_DIRETA(TRESKA_NOME)
#undef TRESKA_NOME
};

namespace fundamentolegal {

namespace {

QString nome(G g)
{
    return TEnumConverter<G>::Nome(g);
}

// Up to `n` characters after the first occurrence of `marca`, empty when the name does not hold it.
QString depois(const QString &nome, const QString &marca, int n)
{
    const qsizetype i = nome.indexOf(marca);
    return i < 0 ? QString() : nome.mid(i + marca.size(), n);
}

void tiraFinal(QString &s, QChar c)
{
    // Removes one character at most, so the order of calls matters where several endings are
    // stacked.
    if (s.endsWith(c))
        s.chop(1);
}

// The wordings held here: only those the system states itself. Every other provision that has a
// wording is answered with its reference (see ObterTextoLegal).
QString textoProprio(G g)
{
    switch (Ordinal(g)) {
    case 5: return u"concorrência"_s;
    case 6: return u"tomada de preços"_s;
    case 7: return u"convite"_s;
    case 10: return u"nos casos de guerra ou grave perturbação da ordem"_s;
    case 46: return u"Chamada Publica"_s;
    default: return {};
    }
}

// Grounds that name no provision, so have no wording at all.
bool semTexto(G g)
{
    // Besides the undefined member, these are the ones named after a whole law (45, 48, 117, 118)
    // and those whose names cite no listed law (106 to 111).
    const int o = Ordinal(g);
    return o == 0 || o == 45 || o == 48 || (o >= 106 && o <= 111) || o == 117 || o == 118;
}

} // namespace

QString ObterLei(G g)
{
    static const std::pair<const char *, const char *> leis[] = {{"8666", "Lei 8.666/93"}, {"10520", "Lei 10.520/2002"},
        {"11947", "Lei 11.947/2009"}, {"12816", "Lei 12.816/2013"}, {"13019", "Lei 13.019/2014"},
        {"13303", "Lei 13.303/2016"}, {"13979", "Lei 13.979/2020"}, {"14133", "Lei 14.133/2021"}};
    const QString n = nome(g);
    // The first number found in the name decides. Ordinal 107 holds "5666", not "8666", so it
    // matches none and gives an empty string.
    for (const auto &[marca, lei] : leis)
        if (n.contains(QLatin1String(marca)))
            return QString::fromLatin1(lei);
    return {};
}

QString ObterModalidade(G g)
{
    const int o = Ordinal(g);
    if (o >= 1 && o <= 111)
        return u"Dispensa"_s;
    if (o >= 112 && o < Quantidade)
        return u"Inexigibilidade"_s;
    return {};
}

QString ObterArtigo(G g)
{
    // Three characters cover an article such as 116, but a shorter number brings along what
    // follows: "17_" from "_Art17_IncisoI". A one-digit article before a paragraph would give
    // "4_P", which is why the letter is removed before the underscore.
    QString a = depois(nome(g), u"_Art"_s, 3).trimmed();
    tiraFinal(a, u'P');
    tiraFinal(a, u'I');
    tiraFinal(a, u'_');
    return a;
}

QString ObterParagrafo(G g)
{
    // Two characters are taken, so "_Paragrafo3_IncisoI" yields "3_" and then "3".
    QString p = depois(nome(g), u"_Paragrafo"_s, 2).trimmed();
    tiraFinal(p, u'I');
    tiraFinal(p, u'_');
    return p;
}

QString ObterInciso(G g)
{
    const QString n = nome(g);
    if (n.contains(u"_Caput"_s))
        return u"Caput"_s;
    QString i = depois(n, u"_Inciso"_s, 99);
    // The inciso runs to the end of the name unless an alínea follows: "IV_AlineaC" is cut to
    // "IV".
    const qsizetype a = i.indexOf(u"_Alinea"_s);
    if (a >= 0)
        i.truncate(a);
    return i;
}

QString ObterAlinea(G g)
{
    return depois(nome(g), u"_Alinea"_s, 99);
}

// A caput is written "caput" (no "inciso" before it) and an alínea letter in lower case, as the laws
// write them.
QString ObterReferencia(G g)
{
    // The undefined member's own name contains "_Inciso", so it has to leave before the parts are
    // read.
    if (Ordinal(g) == 0)
        return {};
    QString r;
    const auto junta = [&r](const QString &parte) {
        if (!r.isEmpty())
            r += u", "_s;
        r += parte;
    };
    if (const QString a = ObterArtigo(g); !a.isEmpty())
        junta(u"Art. "_s + a);
    if (const QString p = ObterParagrafo(g); !p.isEmpty())
        junta(u"§ "_s + p + u'º');
    if (const QString i = ObterInciso(g); !i.isEmpty())
        junta(i == u"Caput"_s ? u"caput"_s : u"inciso "_s + i);
    if (const QString l = ObterAlinea(g); !l.isEmpty())
        junta(u"alínea \""_s + l.toLower() + u'"');
    const QString lei = ObterLei(g);
    if (lei.isEmpty())
        return r;
    // Only the law was found. Ordinal 46 becomes "Chamada Publica, Lei 11.947/2009", while 45,
    // which has no wording, is just "Lei 10.520/2002".
    if (r.isEmpty()) {
        if (const QString t = textoProprio(g); !t.isEmpty())
            r = t + u", "_s;
    } else {
        r += u", "_s;
    }
    return r + lei;
}

QString ObterTextoLegal(G g)
{
    // Tested first, because the fallback would otherwise answer ordinal 45 with the name of its
    // law.
    if (semTexto(g))
        return {};
    const QString t = textoProprio(g);
    return t.isEmpty() ? ObterReferencia(g) : t;
}

QString ObterObservacao(G g)
{
    const int o = Ordinal(g);
    const auto incluido = [](const char *lei) { return u"Incluído pela Lei nº "_s + QString::fromLatin1(lei); };
    const QString r8883 = u"Redação dada pela Lei nº 8.883, de 1994"_s;
    // Keyed by ordinal, so these cases must follow any change in the order of the header list.
    // Ordinal 23 gives "Incluído pela Lei nº 8.883, de 1994".
    switch (o) {
    case 1:
        return u"alínea \"b\": redação dada pela Lei nº 11.952, de 2009\r\nalínea \"f\": redação dada pela Lei nº "
               u"11.481, de 2007\r\nalínea \"g\": incluída pela Lei nº 11.196, de 2005\r\nalínea \"i\": redação dada "
               u"pela Lei nº 13.465, de 2017"_s;
    case 3: return u"Redação dada pela Lei nº 11.196, de 2005"_s;
    case 4: case 15: case 17: case 19: case 20: case 21: return r8883;
    case 8: case 9: return u"Redação dada pela Lei nº 9.648, de 1998"_s;
    case 14: return u"Vide § 3º do art. 48"_s;
    case 23: case 24: case 25: case 26: case 27: return incluido("8.883, de 1994");
    case 28: return incluido("13.243, de 2016");
    case 29: case 30: case 31: return incluido("9.648, de 1998");
    case 32: return incluido("10.973, de 2004");
    case 33: return incluido("11.107, de 2005");
    case 34: return u"Redação dada pela Lei nº 11.445, de 2007"_s;
    case 35: return incluido("11.484, de 2007");
    case 36: return incluido("11.783, de 2008");
    case 37: return incluido("12.188, de 2010");
    case 38: return incluido("12.349, de 2010");
    case 39: return incluido("12.715, de 2012");
    case 40: return incluido("12.873, de 2013");
    case 41: return incluido("13.204, de 2015");
    case 42: return incluido("13.500, de 2017");
    case 49: case 51: case 52: case 53: return u"Redação dada pela Lei nº 13.204, de 14/12/2015"_s;
    case 50:
        return u"Inciso I: redação dada pela Lei nº 13.204, de 14/12/2015;\r\nInciso II: redação dada pela Lei nº "
               u"13.204, de 14/12/2015;\r\nInciso III: redação dada pela Lei nº 13.204, de 14/12/2015;\r\nInciso V: "
               u"vetado pela Lei nº 13.204, de 14/12/2015;\r\nInciso VI: redação dada pela Lei nº 13.204, de "
               u"14/12/2015."_s;
    case 119:
        return u"“Caput” do artigo com redação dada pela Lei nº 13.204, de 14/12/2015;\r\nInciso I: redação dada "
               u"pela Lei nº 13.204, de 14/12/2015;\r\nInciso II: redação dada pela Lei nº 13.204, de 14/12/2015."_s;
    default: return {};
    }
}

} // namespace fundamentolegal
