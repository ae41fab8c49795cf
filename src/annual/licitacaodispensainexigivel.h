// The legal grounds of purchasing without a tender: one member per ground, and what each gives:
// its law, reference, group, amendment note and the code and text of a state's audit court.
#pragma once

#include "annual/plavutils.h"

#include <QString>

// The member names carry the reference (law, article, paragraph, inciso, alinea) and are read.
#define TRESKA_FUNDAMENTOS_CONTRATACAO_DIRETA(X) \
    X(Art_Inciso_DispensaInexigivel_Indefinido) /* 0 */ \
    X(Lei8666_93_Art17_IncisoI) /* 1 */ \
    X(Lei8666_93_Art17_IncisoII) /* 2 */ \
    X(Lei8666_93_Art17_Paragrafo2) /* 3 */ \
    X(Lei8666_93_Art17_Paragrafo4) /* 4 */ \
    X(Lei8666_93_Art22_IncisoI) /* 5 */ \
    X(Lei8666_93_Art22_IncisoII) /* 6 */ \
    X(Lei8666_93_Art22_IncisoIII) /* 7 */ \
    X(Lei8666_93_Art24_IncisoI) /* 8 */ \
    X(Lei8666_93_Art24_IncisoII) /* 9 */ \
    X(Lei8666_93_Art24_IncisoIII) /* 10 */ \
    X(Lei8666_93_Art24_IncisoIV) /* 11 */ \
    X(Lei8666_93_Art24_IncisoV) /* 12 */ \
    X(Lei8666_93_Art24_IncisoVI) /* 13 */ \
    X(Lei8666_93_Art24_IncisoVII) /* 14 */ \
    X(Lei8666_93_Art24_IncisoVIII) /* 15 */ \
    X(Lei8666_93_Art24_IncisoIX) /* 16 */ \
    X(Lei8666_93_Art24_IncisoX) /* 17 */ \
    X(Lei8666_93_Art24_IncisoXI) /* 18 */ \
    X(Lei8666_93_Art24_IncisoXII) /* 19 */ \
    X(Lei8666_93_Art24_IncisoXIII) /* 20 */ \
    X(Lei8666_93_Art24_IncisoXIV) /* 21 */ \
    X(Lei8666_93_Art24_IncisoXV) /* 22 */ \
    X(Lei8666_93_Art24_IncisoXVI) /* 23 */ \
    X(Lei8666_93_Art24_IncisoXVII) /* 24 */ \
    X(Lei8666_93_Art24_IncisoXVIII) /* 25 */ \
    X(Lei8666_93_Art24_IncisoXIX) /* 26 */ \
    X(Lei8666_93_Art24_IncisoXX) /* 27 */ \
    X(Lei8666_93_Art24_IncisoXXI) /* 28 */ \
    X(Lei8666_93_Art24_IncisoXXII) /* 29 */ \
    X(Lei8666_93_Art24_IncisoXXIII) /* 30 */ \
    X(Lei8666_93_Art24_IncisoXXIV) /* 31 */ \
    X(Lei8666_93_Art24_IncisoXXV) /* 32 */ \
    X(Lei8666_93_Art24_IncisoXXVI) /* 33 */ \
    X(Lei8666_93_Art24_IncisoXXVII) /* 34 */ \
    X(Lei8666_93_Art24_IncisoXXVIII) /* 35 */ \
    X(Lei8666_93_Art24_IncisoXXIX) /* 36 */ \
    X(Lei8666_93_Art24_IncisoXXX) /* 37 */ \
    X(Lei8666_93_Art24_IncisoXXXI) /* 38 */ \
    X(Lei8666_93_Art24_IncisoXXXII) /* 39 */ \
    X(Lei8666_93_Art24_IncisoXXXIII) /* 40 */ \
    X(Lei8666_93_Art24_IncisoXXXIV) /* 41 */ \
    X(Lei8666_93_Art24_IncisoXXXV) /* 42 */ \
    X(Lei8666_93_Art42_Paragrafo5) /* 43 */ \
    X(Lei8666_93_Art116_Paragrafo1) /* 44 */ \
    X(Lei10520_2002) /* 45 */ \
    X(Lei11947_2009Dispensa) /* 46 */ \
    X(Lei12816_2013_Art6) /* 47 */ \
    X(Lei13019_2014Dispensa) /* 48 */ \
    X(Lei13019_2014_Art29_ChamamentoPublico) /* 49 */ \
    X(Lei13019_2014_Art30) /* 50 */ \
    X(Lei13019_2014_Art30_IncisoI) /* 51 */ \
    X(Lei13019_2014_Art30_IncisoII) /* 52 */ \
    X(Lei13019_2014_Art30_IncisoVI) /* 53 */ \
    X(Lei13303_2016_Art28_Paragrafo3_IncisoI) /* 54 */ \
    X(Lei13303_2016_Art28_Paragrafo3_IncisoII) /* 55 */ \
    X(Lei13303_2016_Art29_IncisoI) /* 56 */ \
    X(Lei13303_2016_Art29_IncisoII) /* 57 */ \
    X(Lei13303_2016_Art29_IncisoIII) /* 58 */ \
    X(Lei13303_2016_Art29_IncisoIV) /* 59 */ \
    X(Lei13303_2016_Art29_IncisoV) /* 60 */ \
    X(Lei13303_2016_Art29_IncisoVI) /* 61 */ \
    X(Lei13303_2016_Art29_IncisoVII) /* 62 */ \
    X(Lei13303_2016_Art29_IncisoVIII) /* 63 */ \
    X(Lei13303_2016_Art29_IncisoIX) /* 64 */ \
    X(Lei13303_2016_Art29_IncisoX) /* 65 */ \
    X(Lei13303_2016_Art29_IncisoXI) /* 66 */ \
    X(Lei13303_2016_Art29_IncisoXII) /* 67 */ \
    X(Lei13303_2016_Art29_IncisoXIII) /* 68 */ \
    X(Lei13303_2016_Art29_IncisoXIV) /* 69 */ \
    X(Lei13303_2016_Art29_IncisoXV) /* 70 */ \
    X(Lei13303_2016_Art29_IncisoXVI) /* 71 */ \
    X(Lei13303_2016_Art29_IncisoXVII) /* 72 */ \
    X(Lei13303_2016_Art29_IncisoXVIII) /* 73 */ \
    X(Lei13979_2020_Art4) /* 74 */ \
    X(Lei14133_2021_Art75_IncisoI) /* 75 */ \
    X(Lei14133_2021_Art75_IncisoII) /* 76 */ \
    X(Lei14133_2021_Art75_IncisoIII) /* 77 */ \
    X(Lei14133_2021_Art75_IncisoIII_AlineaA) /* 78 */ \
    X(Lei14133_2021_Art75_IncisoIII_AlineaB) /* 79 */ \
    X(Lei14133_2021_Art75_IncisoIV) /* 80 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaA) /* 81 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaB) /* 82 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaC) /* 83 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaD) /* 84 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaE) /* 85 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaF) /* 86 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaG) /* 87 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaH) /* 88 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaI) /* 89 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaJ) /* 90 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaK) /* 91 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaL) /* 92 */ \
    X(Lei14133_2021_Art75_IncisoIV_AlineaM) /* 93 */ \
    X(Lei14133_2021_Art75_IncisoV) /* 94 */ \
    X(Lei14133_2021_Art75_IncisoVI) /* 95 */ \
    X(Lei14133_2021_Art75_IncisoVII) /* 96 */ \
    X(Lei14133_2021_Art75_IncisoVIII) /* 97 */ \
    X(Lei14133_2021_Art75_IncisoIX) /* 98 */ \
    X(Lei14133_2021_Art75_IncisoX) /* 99 */ \
    X(Lei14133_2021_Art75_IncisoXI) /* 100 */ \
    X(Lei14133_2021_Art75_IncisoXII) /* 101 */ \
    X(Lei14133_2021_Art75_IncisoXIII) /* 102 */ \
    X(Lei14133_2021_Art75_IncisoXIV) /* 103 */ \
    X(Lei14133_2021_Art75_IncisoXV) /* 104 */ \
    X(Lei14133_2021_Art75_IncisoXVI) /* 105 */ \
    X(ArtigoLegado_2000_Dispensado) /* 106 */ \
    X(ArtigoLegado14_5666_05_DacaoPagamento) /* 107 */ \
    X(DespesaComLicitacao) /* 108 */ \
    X(DespesaSemLicitacaoNaoAplicavelArts_17_24_25) /* 109 */ \
    X(DevolucaoRecursoConvenios) /* 110 */ \
    X(RepassesConsorciosAssociacoes) /* 111 */ \
    X(Lei8666_93_Art25) /* 112 */ \
    X(Lei8666_93_Art25_IncisoI) /* 113 */ \
    X(Lei8666_93_Art25_IncisoII) /* 114 */ \
    X(Lei8666_93_Art25_IncisoIII) /* 115 */ \
    X(Lei8666_93_Art25_Caput) /* 116 */ \
    X(Lei11947_2009Inexigivel) /* 117 */ \
    X(Lei13019_2014Inexigivel) /* 118 */ \
    X(Lei13019_2014_Art31) /* 119 */ \
    X(Lei13019_2014_Art31_IncisoI) /* 120 */ \
    X(Lei13019_2014_Art31_IncisoII) /* 121 */ \
    X(Lei13303_2016_Art30_Caput) /* 122 */ \
    X(Lei13303_2016_Art30) /* 123 */ \
    X(Lei13303_2016_Art30_IncisoI) /* 124 */ \
    X(Lei13303_2016_Art30_IncisoII) /* 125 */ \
    X(Lei13303_2016_Art30_IncisoII_AlineaA) /* 126 */ \
    X(Lei13303_2016_Art30_IncisoII_AlineaB) /* 127 */ \
    X(Lei13303_2016_Art30_IncisoII_AlineaC) /* 128 */ \
    X(Lei13303_2016_Art30_IncisoII_AlineaD) /* 129 */ \
    X(Lei13303_2016_Art30_IncisoII_AlineaE) /* 130 */ \
    X(Lei13303_2016_Art30_IncisoII_AlineaF) /* 131 */ \
    X(Lei13303_2016_Art30_IncisoII_AlineaG) /* 132 */ \
    X(Lei14133_2021_Art74_Caput) /* 133 */ \
    X(Lei14133_2021_Art74_IncisoI) /* 134 */ \
    X(Lei14133_2021_Art74_IncisoII) /* 135 */ \
    X(Lei14133_2021_Art74_IncisoIII) /* 136 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaA) /* 137 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaB) /* 138 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaC) /* 139 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaD) /* 140 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaE) /* 141 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaF) /* 142 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaG) /* 143 */ \
    X(Lei14133_2021_Art74_IncisoIII_AlineaH) /* 144 */ \
    X(Lei14133_2021_Art74_IncisoIV) /* 145 */ \
    X(Lei14133_2021_Art74_IncisoV) /* 146 */

// A member's value is its position in the list above. The .cpp compares these positions as plain
// numbers to choose groups, wordings and notes, so an entry inserted in the middle shifts every
// later one and those numbers have to move with it. The ranges matter too: exemptions fill 1 to
// 111 and the rest start at 112. The unsigned char type leaves room for ordinals up to 255.
enum class TLicitacaoDispensaInexigivelEnum : unsigned char
{
// Turns each entry into an enumerator. The .cpp expands the same list into strings, which keeps
// names and values in step; the helper macro is undefined again so that it does not reach the
// files that include this one.
#define TRESKA_MEMBRO(n) n,
    TRESKA_FUNDAMENTOS_CONTRATACAO_DIRETA(TRESKA_MEMBRO)
#undef TRESKA_MEMBRO
};

// Ties the enum to its table of names. A specialization has to be visible before anything makes
// the compiler instantiate the template for this enum, so it stays here beside the enum.
template <>
struct NomesEnum<TLicitacaoDispensaInexigivelEnum>
{
    // Declared without a size; the definition in the .cpp takes it from the number of entries in
    // the list. The strings are literals, so they last for the whole run.
    static const char *const Nomes[];
    // Must equal the number of entries in the list, which is the last ordinal plus one: 146 + 1.
    // It is written by hand, so a new entry means raising it here and in the namespace below.
    static constexpr std::size_t Quantidade = 147;
};

namespace fundamentolegal {

using G = TLicitacaoDispensaInexigivelEnum;
// The same count as an int, for comparing with ordinals without mixing signed and unsigned values.
// ObterModalidade uses it as the exclusive upper limit, so 146 is still inside and 147 is not.
constexpr int Quantidade = 147;
// A plain cast with no range test: the caller keeps the ordinal between 0 and 146. The value is
// narrowed to unsigned char, so 256 would become 0, the undefined member, and -1 would become 255.
inline G Membro(int ordinal) { return static_cast<G>(ordinal); }
// Gives the number shown beside the member in the list, so Ordinal(Membro(83)) is 83 again.
inline int Ordinal(G g) { return static_cast<int>(g); }

// The law in its printed form, such as "Lei 8.666/93" for ordinals 1 to 44. Empty for 0 and for
// 106 to 111, whose names contain none of the law numbers searched for.
QString ObterLei(G g);
// "Dispensa" (1 to 111), "Inexigibilidade" (112 to 146), empty for the undefined member.
QString ObterModalidade(G g);
// Just the number as text, without "Art.": "24" for ordinal 8 and "116" for 44. Empty when the
// name has no "_Art" mark, as with 45, which stands for a law as a whole.
QString ObterArtigo(G g);
// The number without the "§" sign, "3" for ordinal 54. Only 3, 4, 43, 44, 54 and 55 have one; the
// other members give an empty string.
QString ObterParagrafo(G g);
// The Roman numeral from the name, or "Caput" for ordinals 116, 122 and 133. Empty for a ground
// that cites an article without either, such as 74.
QString ObterInciso(G g);
// The letter in upper case, as the member name has it: "C" for ordinal 83. ObterReferencia lowers
// it when it builds the citation, so a caller using this directly gets the other case.
QString ObterAlinea(G g);
// Joins the parts that exist with commas, from article to law, and skips the empty ones. Ordinal
// 54 gives "Art. 28, § 3º, inciso I, Lei 13.303/2016" and 74 gives "Art. 4, Lei 13.979/2020".
// Empty for the undefined member and for 106 to 111.
QString ObterReferencia(G g);
// The wording of the provision; where it is not held here, its reference. Empty for the grounds
// that name no provision.
QString ObterTextoLegal(G g);
// The note on how the provision was amended or added. Some notes, such as those of ordinals 1, 50
// and 119, span several lines separated by carriage return and line feed, so the place that shows
// them must accept line breaks. An empty result means only that no note is held for that ordinal.
QString ObterObservacao(G g);
// The court's code and text of the ground in a state; the text falls back to the reference.
QString ObterCodigoTCE(G g, const QString &sigla, int exercicio);
// Takes the state but no year, unlike the code, so a caller cannot ask for the text of a given
// year.
QString ObterDescricaoTCE(G g, const QString &sigla);

} // namespace fundamentolegal
