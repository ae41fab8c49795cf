// The codes and texts of the grounds in each state's audit court: GO, MS, RJ, RS and SP keep tables of
// their own, every other state the common one. Ranges of members run in member order.
#include "annual/licitacaodispensainexigivel.h"
#include "annual/licitacaouf.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace fundamentolegal {

namespace {

// What a state's table holds for one ground. A default Entrada, which a table returns for a member
// it does not cover, has an empty code and descrita false, and ObterDescricaoTCE then takes the
// text from ObterReferencia. The flag makes that choice, not an empty descricao.
struct Entrada
{
    QString codigo;
    QString descricao;
    bool descrita = false;
};

Entrada com(const QString &codigo, const QString &descricao)
{
    return {codigo, descricao, true};
}

// A ground known by its text alone. PreencherListaArtigosIncisos turns the empty code into
// std::nullopt, so the line still appears, without a code.
Entrada semCodigo(const QString &descricao)
{
    return {QString(), descricao, true};
}

// The opposite case: descrita stays false, so the code comes from here and the text from
// ObterReferencia.
Entrada soCodigo(const QString &codigo)
{
    return {codigo, QString(), false};
}

bool em(int o, int de, int ate)
{
    return o >= de && o <= ate;
}

QString num(int n)
{
    return QString::number(n);
}

// Pads with a zero to two digits: member 8 gives 8 - 7 = 1 and so "01".
QString dois(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The Roman numeral of the member (the inciso of the alínea members) and its alínea letter in lower case.
QString inc(int o)
{
    return ObterInciso(Membro(o));
}

QString letra(int o)
{
    return ObterAlinea(Membro(o)).toLower();
}

QString cita(const QString &s)
{
    return u'"' + s + u'"';
}

// Each range subtracts its first member and adds its first code. Codes are not unique here:
// members 112 to 116 all give "2", so a code cannot be turned back into a ground.
Entrada tabelaGO(int o)
{
    // Art. 24 starts at code 5: member 8 gives 8 - 7 + 4 = 5 and member 42 gives 39.
    if (em(o, 8, 42))
        return com(num(o - 7 + 4), u"Art. 24, inciso "_s + inc(o));
    if (em(o, 56, 73))
        return com(num(o - 56 + 101), u"Art. 29, inciso "_s + inc(o));
    if (o == 74)
        return com(u"200"_s, u"Art. 4, Lei 13.979/2020"_s);
    // The Art. 75 codes form one unbroken run over the three ranges below: members 75 to 77 give
    // 400 to 402, 81 to 93 give 403 to 415 and 94 to 105 give 416 to 427. A new member inside a
    // range would shift the codes after it.
    const QString art75 = u"Art. 75, inciso "_s;
    if (em(o, 75, 77))
        return com(num(o - 75 + 400), art75 + inc(o) + u", Lei 14.133/2021"_s);
    if (em(o, 94, 105))
        return com(num(o - 94 + 416), art75 + inc(o) + u", Lei 14.133/2021"_s);
    if (em(o, 81, 93))
        return com(num(o - 81 + 403), u"Art. 75, inciso IV, alínea "_s + cita(letra(o)) + u", Lei 14.133/2021"_s);
    if (o == 112)
        return com(u"2"_s, u"Art. 25, Lei 8666/93"_s);
    if (em(o, 113, 115))
        return com(u"2"_s, u"Art. 25, inciso "_s + inc(o));
    if (o == 116)
        return com(u"2"_s, u"Art. 25, Caput"_s);
    if (o == 123)
        return com(u"100"_s, u"Art. 30, Lei 13303/16"_s);
    // Art. 74 is numbered the same way: 134 and 135 give 300 and 301, 137 to 144 give 302 to 309,
    // 145 and 146 give 310 and 311.
    const QString art74 = u"Art. 74, inciso "_s;
    if (em(o, 134, 135))
        return com(num(o - 134 + 300), art74 + inc(o) + u", Lei 14.133/2021"_s);
    if (em(o, 145, 146))
        return com(num(o - 145 + 310), art74 + inc(o) + u", Lei 14.133/2021"_s);
    if (em(o, 137, 144))
        return com(num(o - 137 + 302), u"Art. 74, inciso III, alínea "_s + cita(letra(o)) + u", Lei 14.133/2021"_s);
    return {};
}

Entrada tabelaMS(int o, int exercicio)
{
    // Art. 24 but VI, IX, XIII, XIX, XXVIII and XXIX: the inciso number in two digits.
    if (em(o, 8, 12) || em(o, 14, 15) || em(o, 17, 19) || em(o, 21, 25) || em(o, 27, 34) || em(o, 37, 38)) {
        const QString codigo = dois(o - 7);
        return com(codigo, codigo + u"- Art. 24, inciso "_s + inc(o));
    }
    // The code exists from 2018 on; for earlier years the text is the same and the code is empty.
    // dispensaEstado adds member 20 from the same year, so the two limits have to move together.
    if (o == 20)
        return com(exercicio >= 2018 ? u"13"_s : QString(), u"13- Art. 24, inciso XIII"_s);
    // These two must stay out of the ranges above, which would build a text for them. Here they
    // give "28" and "29" and leave the text to ObterReferencia.
    if (o == 35 || o == 36)
        return soCodigo(num(o - 7));
    if (em(o, 75, 77) || o == 80 || em(o, 94, 105))
        return semCodigo(u"Art. 75, inciso "_s + inc(o) + u", Lei 14.133/2021"_s);
    if (em(o, 113, 115)) {
        const QString codigo = num(o - 113 + 71);
        return com(codigo, codigo + u"- Art. 25, inciso "_s + inc(o));
    }
    if (o == 116)
        return com(u"79"_s, u"79- Art. 25, Caput"_s);
    return {};
}

// Codes 01 to 24 go to members 8 to 31. Art. 24 then resumes at 39 for member 32, because 26 to 38
// belong to the other grounds below.
Entrada tabelaRJ(int o)
{
    const auto dispensavel = [](const QString &codigo, int o) {
        return com(codigo, codigo + u" - DISPENSAVEL, ART. 24, INCISO "_s + inc(o) + u", LEI 8.666/93"_s);
    };
    if (em(o, 8, 31))
        return dispensavel(dois(o - 7), o);
    if (em(o, 32, 34))
        return dispensavel(num(o - 32 + 39), o);
    if (em(o, 113, 115)) {
        const QString codigo = num(o - 113 + 29);
        return com(codigo, codigo + u" - INEXIGIVEL, ART. 25, INCISO "_s + inc(o) + u", LEI 8.666/93"_s);
    }
    switch (o) {
    case 3: return com(u"26"_s, u"26 - DISPENSAVEL, ART. 17, PARAGRAFO 2º, LEI 8.666/93"_s);
    case 4: return com(u"27"_s, u"27 - DISPENSAVEL, ART. 17, PARAGRAFO 4º, LEI 8.666/93"_s);
    case 5: return com(u"33"_s, u"33 - CONCORRENCIA, ART.22, INCISO I, LEI 8.666/93"_s);
    case 6: return com(u"34"_s, u"34 - TOMADA PREÇOS, ART.22 INCISO II, LEI 8.666/93"_s);
    case 7: return com(u"35"_s, u"35 - CONVITE, ART. 22 INCISO III LEI 8.666/93"_s);
    case 43: return com(u"36"_s, u"36 - ART.42 PARAGRAFO 5º, LEI 8.666/93"_s);
    case 44: return com(u"37"_s, u"37 - ART.116 PARAGAFO 1º LEI 8.666/93"_s);
    case 45: return com(u"38"_s, u"38 - PREGÃO - LEI 10520 de 17.07.2002"_s);
    case 106: return com(u"32"_s, u"32 - DISPENSADO\t2000"_s);
    case 107: return com(u"42"_s, u"42 - DACAO EM PAGAMENTO, ARTIGO 14, LEI 5666/05"_s);
    case 116: return com(u"28"_s, u"28 - INEXIGIVEL, ART. 25, CAPUT LEI 8.666/93"_s);
    default: return {};
    }
}

// The codes are built from the citation instead of being counted: article, inciso and, where there
// is one, the alínea in upper case, as in A24XIII for member 20. The members handled here are
// those of the RS sets in dispensaEstado and inexigibilidadeEstado, so a ground added there needs
// an entry here to get its code.
Entrada tabelaRS(int o)
{
    const auto proprio = [](const QString &codigo, const QString &referencia) {
        return com(codigo, codigo + u'(' + referencia + u')');
    };
    // The incisos of Art. 24 with a code in RS. Gaps such as 13 and 16 rule out a single range.
    static const int art24[] = {8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 23, 24, 27, 29, 30, 31, 33, 34, 37, 41};
    if (std::find(std::begin(art24), std::end(art24), o) != std::end(art24))
        return proprio(u"A24"_s + inc(o), u"Art. 24, inc. "_s + inc(o) + u", da Lei nº 8.666/93"_s);
    if (o == 54 || o == 55)
        return proprio(u"A28"_s + inc(o), u"Art. 28, § 3º, inc. "_s + inc(o) + u", da Lei n° 13.303/2016"_s);
    // Must come before the range 56 to 73, which also takes member 70: the code would be the same,
    // but the text would read "inc. XV" with a space.
    if (o == 70)
        return com(u"A29XV"_s, u"A29XV(Art. 29, inc.XV, da Lei n° 13.303/2016)"_s);
    if (em(o, 56, 73))
        return proprio(u"A29"_s + inc(o), u"Art. 29, inc. "_s + inc(o) + u", da Lei n° 13.303/2016"_s);
    if (o == 75 || o == 76 || em(o, 96, 98) || o == 100 || em(o, 102, 105))
        return proprio(u"A75"_s + inc(o), u"Art. 75, inc. "_s + inc(o) + u", da Lei nº 14.133/21"_s);
    if (o == 78 || o == 79 || o == 81 || o == 85 || em(o, 90, 93))
        return proprio(u"A75"_s + inc(o) + letra(o).toUpper(),
            u"Art. 75, inc. "_s + inc(o) + u", alínea "_s + cita(letra(o)) + u" da Lei n° 14.133/21"_s);
    if (em(o, 113, 115))
        return proprio(u"A25"_s + inc(o), u"Art. 25, "_s + cita(u"inc. "_s + inc(o)) + u", da Lei nº 8.666/93"_s);
    if (em(o, 126, 132))
        return proprio(u"A30II"_s + letra(o).toUpper(),
            u"Art. 30, inc. II, alínea "_s + cita(letra(o)) + u" da Lei n° 13.303/2016"_s);
    if (o == 134 || o == 135 || o == 145 || o == 146)
        return proprio(u"A74"_s + inc(o), u"Art. 74, inc. "_s + inc(o) + u", da Lei nº 14.133/21"_s);
    if (em(o, 137, 144))
        return proprio(u"A74III"_s + letra(o).toUpper(),
            u"Art. 74, inc. III, alínea "_s + cita(letra(o)) + u" da Lei n° 14.133/21"_s);
    switch (o) {
    case 46: return com(u"OUTC"_s, u"Chamada Publica - Lei Federal 11.947/2009"_s);
    case 48: return com(u"LF13019"_s, u"LF13019(Lei Federal n° 13.019/14)"_s);
    case 50: return com(u"A30"_s, u"A30(Art. 30 da Lei nº 13.019/14)"_s);
    case 74: return com(u"OUTD"_s, u"Lei 13.979/2020(Art. 4º)"_s);
    case 116: return com(u"A25CAPT"_s, u"A25CAPT(Art. 25, \"caput\", da Lei nº 8.666/93)"_s);
    // Members 117 and 118 repeat the texts of 46 and 48 for the inexigibilidade list, without the
    // codes OUTC and LF13019.
    case 117: return semCodigo(u"Chamada Publica - Lei Federal 11.947/2009"_s);
    case 118: return semCodigo(u"LF13019(Lei Federal n° 13.019/14)"_s);
    case 119: return com(u"A31"_s, u"A31(Art.31 da Lei nº 13.019/14)"_s);
    case 122: return com(u"A30CAPT"_s, u"A30CAPT(Art. 30, \"caput\", da Lei n° 13.303/2016)"_s);
    case 124: return com(u"A30I"_s, u"A30I(Art. 30, inc. I da Lei n° 13.303/2016)"_s);
    case 133: return com(u"A74CAPT"_s, u"A74CAPT(Art. 74, \"caput\", da Lei nº 14.133/21)"_s);
    default: return {};
    }
}

Entrada tabelaSP(int o)
{
    // The code is the inciso number without padding, so member 8 gives "1". Member 37 is the
    // exception: "39", where the subtraction would give 30.
    if (em(o, 8, 42) && o != 13 && o != 16 && o != 26 && o != 35 && o != 36)
        return com(o == 37 ? u"39"_s : num(o - 7), u"Art. 24, "_s + inc(o) + u", Lei 8666/93"_s);
    if (em(o, 56, 70))
        return com(num(o - 56 + 40), u"Art. 29, "_s + inc(o) + u", Lei 13.303/2016"_s);
    if (em(o, 75, 77) || o == 80 || em(o, 94, 105))
        return semCodigo(u"Art. 75, "_s + inc(o) + u", Lei 14.133/2021"_s);
    if (em(o, 113, 115))
        return com(num(o - 113 + 35), u"Art. 25, "_s + inc(o) + u", Lei 8666/93"_s);
    if (o == 124 || o == 125)
        return com(num(o - 124 + 55), u"Art. 30, "_s + inc(o) + u", Lei 13.303/2016"_s);
    if (em(o, 134, 136) || o == 145 || o == 146)
        return semCodigo(u"Art. 74, "_s + inc(o) + u", Lei 14.133/2021"_s);
    switch (o) {
    case 46: return com(u"38"_s, u"Chamada Publica - Lei Federal 11.947/2009"_s);
    case 47: return semCodigo(u"Art. 6º, Lei Federal 12.816/2013"_s);
    case 74: return semCodigo(u"Art. 4º, Lei 13.979/2020"_s);
    case 116: return com(u"34"_s, u"Art. 25.  Caput"_s);
    default: return {};
    }
}

// The codes fill 1 to 31 and 40 to 85, each for one ground. The members with an entry here are
// exactly those of comumDispensa and comumInexigibilidade, so a state that uses this table gets a
// code on every line.
Entrada tabelaComum(int o)
{
    if (o == 1 || o == 2)
        return com(num(o + 29), u"Art. 17, inciso "_s + inc(o));
    // Members 8 to 34 give 3 to 29. Member 35 jumps to 43, since 30 and 31 are taken by Art. 17
    // and 40 to 42 by Art. 25, hence the second range.
    if (em(o, 8, 34))
        return com(num(o - 7 + 2), u"Art. 24, inciso "_s + inc(o));
    if (em(o, 35, 39))
        return com(num(o - 35 + 43), u"Art. 24, inciso "_s + inc(o));
    if (em(o, 51, 53))
        return com(num(o - 51 + 52), u"Art. 30, inciso "_s + inc(o) + u", Lei 13.019/2014"_s);
    if (em(o, 75, 77))
        return com(num(o - 75 + 58), u"Art. 75, "_s + inc(o) + u", da Lei 14.133/2021"_s);
    if (em(o, 94, 105))
        return com(num(o - 94 + 74), u"Art. 75, "_s + inc(o) + u", da Lei 14.133/2021"_s);
    if (em(o, 81, 93))
        return com(num(o - 81 + 61), u"Art. 75, IV, "_s + letra(o) + u", da Lei 14.133/2021"_s);
    if (em(o, 113, 115))
        return com(num(o - 113 + 40), u"Art. 25 inciso "_s + inc(o));
    if (o == 120 || o == 121)
        return com(num(o - 120 + 55), u"Art. 31, inciso "_s + inc(o) + u", Lei 13.019/2014"_s);
    switch (o) {
    case 49: return com(u"51"_s, u"Art. 29, Lei 13.019/2014"_s);
    case 74: return com(u"57"_s, u"Art. 4º da Lei 13.979/2020"_s);
    case 108: return com(u"1"_s, u"Despesa com licitação"_s);
    case 109:
        return com(u"2"_s, u"Despesa sem licitação, mas não se aplica os artigos 17,24 e 25 da Lei Federal nº 8.666/63. "
                           u"Ex.: tarifas bancárias"_s);
    case 110: return com(u"49"_s, u"Devolução de recursos de convênio"_s);
    case 111: return com(u"50"_s, u"Repasses a consórcios / associações"_s);
    case 116: return com(u"48"_s, u"Art. 25, caput"_s);
    default: return {};
    }
}

// A state's own table is final: a member it lacks is not looked up in the common one. The siglas
// tested here go with ComRegras in licitacaouf.cpp. A state added there without a branch here
// still ends in tabelaComum, and a branch for a state not listed there is never reached.
Entrada entrada(G g, const QString &sigla, int exercicio)
{
    const QString s = sigla.trimmed().toUpper();
    const int o = Ordinal(g);
    if (TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(s)) {
        if (s == u"GO"_s)
            return tabelaGO(o);
        if (s == u"MS"_s)
            return tabelaMS(o, exercicio);
        if (s == u"RJ"_s)
            return tabelaRJ(o);
        if (s == u"RS"_s)
            return tabelaRS(o);
        if (s == u"SP"_s)
            return tabelaSP(o);
    }
    return tabelaComum(o);
}

} // namespace

QString ObterCodigoTCE(G g, const QString &sigla, int exercicio)
{
    return entrada(g, sigla, exercicio).codigo;
}

QString ObterDescricaoTCE(G g, const QString &sigla)
{
    // Without this exit the blank entry of member 0 would send it to ObterReferencia.
    if (Ordinal(g) == 0)
        return {};
    // The texts do not depend on the year (only MS member 20's code does).
    const Entrada e = entrada(g, sigla, 2018);
    return e.descrita ? e.descricao : ObterReferencia(g);
}

} // namespace fundamentolegal
