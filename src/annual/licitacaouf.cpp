/*
 * Maps states to their two-letter siglas and works out which grounds a state offers for a basis
 * and a year. Grounds are handled as sets of ordinals: the states in ComRegras have sets of their
 * own, and an empty result falls back to the common ones. The list filler then takes each ground's
 * code and text from fundamentolegal. Names and siglas are found by enum value, so the enum and
 * both tables have to change together.
 */
#include "annual/licitacaouf.h"

#include <bitset>
#include <initializer_list>
#include <stdexcept>

using namespace Qt::StringLiterals;

const char *const NomesEnum<TLicitacaoUFEnum>::Nomes[] = {"LicitacaoAC", "LicitacaoAL", "LicitacaoAP",
    "LicitacaoAM", "LicitacaoBA", "LicitacaoCE", "LicitacaoDF", "LicitacaoES", "LicitacaoGO", "LicitacaoMA",
    "LicitacaoMS", "LicitacaoMT", "LicitacaoMG", "LicitacaoPA", "LicitacaoPB", "LicitacaoPR", "LicitacaoPE",
    "LicitacaoPI", "LicitacaoRJ", "LicitacaoRN", "LicitacaoRS", "LicitacaoRO", "LicitacaoRR", "LicitacaoSC",
    "LicitacaoSP", "LicitacaoSE", "LicitacaoTO", "LicitacaoPadrao"};

namespace {

// Indexed by the enum value, which is not alphabetical: AP is 2 and AM is 3. LicitacaoPadrao,
// value 27, has no entry, so ObterSigla returns an empty string for it.
const char *const Siglas[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MS", "MT", "MG", "PA",
    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
constexpr int QuantidadeSiglas = 27;

const TLicitacaoUFEnum ComRegras[] = {TLicitacaoUFEnum::LicitacaoGO, TLicitacaoUFEnum::LicitacaoMS,
    TLicitacaoUFEnum::LicitacaoRJ, TLicitacaoUFEnum::LicitacaoRS, TLicitacaoUFEnum::LicitacaoSP};

using Conjunto = std::bitset<fundamentolegal::Quantidade>;

// Ordinal ranges [de, ate]; a single ground is {n, n}.
Conjunto faixas(std::initializer_list<std::pair<int, int>> l)
{
    Conjunto c;
    // Overlapping ranges do no harm, but an ordinal at or beyond Quantidade makes bitset::set
    // throw std::out_of_range.
    for (const auto &[de, ate] : l)
        for (int i = de; i <= ate; ++i)
            c.set(i);
    return c;
}

const Conjunto &comumDispensa()
{
    static const Conjunto c = faixas({{1, 2}, {8, 39}, {49, 49}, {51, 53}, {74, 77}, {81, 105}, {108, 111}});
    return c;
}

const Conjunto &comumInexigibilidade()
{
    static const Conjunto c = faixas({{113, 116}, {120, 121}});
    return c;
}

Conjunto dispensaEstado(TLicitacaoUFEnum u, int ano)
{
    switch (u) {
    case TLicitacaoUFEnum::LicitacaoGO:
        // Both year limits are included. From 2000 to 2020 members 73, 75 to 77 and 81 to 105 are
        // left out; every other year, even one before 2000, gets the longer list.
        return ano >= 2000 && ano <= 2020 ? faixas({{8, 42}, {56, 72}, {74, 74}}) : faixas({{8, 42}, {56, 77}, {81, 105}});
    case TLicitacaoUFEnum::LicitacaoMS: {
        Conjunto c = faixas({{8, 12}, {14, 15}, {17, 19}, {21, 25}, {27, 34}, {37, 38}, {75, 77}, {80, 80}, {94, 105}});
        if (ano >= 2018)
            c.set(20);
        return c;
    }
    case TLicitacaoUFEnum::LicitacaoRJ: return faixas({{3, 34}, {43, 45}, {106, 107}});
    case TLicitacaoUFEnum::LicitacaoRS:
        return faixas({{8, 12}, {14, 15}, {17, 20}, {23, 24}, {27, 27}, {29, 31}, {33, 34}, {37, 37}, {41, 41}, {46, 46},
            {48, 48}, {50, 50}, {54, 76}, {78, 79}, {81, 81}, {85, 85}, {90, 93}, {96, 98}, {100, 100}, {102, 105}});
    case TLicitacaoUFEnum::LicitacaoSP:
        return faixas({{8, 12}, {14, 15}, {17, 25}, {27, 34}, {37, 42}, {46, 47}, {56, 70}, {74, 77}, {80, 80},
            {94, 105}});
    // The empty set makes ObterArtigosIncisos use the common grounds.
    default: return {};
    }
}

Conjunto inexigibilidadeEstado(TLicitacaoUFEnum u, int ano)
{
    switch (u) {
    case TLicitacaoUFEnum::LicitacaoGO:
        // The same year limits as for dispensa: 2020 offers 113 to 116 and 123, while 2021
        // replaces 113 to 116 with 112 and adds the Art. 74 members.
        return ano >= 2000 && ano <= 2020 ? faixas({{113, 116}, {123, 123}})
                                          : faixas({{112, 112}, {123, 123}, {134, 135}, {137, 146}});
    case TLicitacaoUFEnum::LicitacaoMS: return faixas({{113, 116}, {134, 136}, {145, 146}});
    case TLicitacaoUFEnum::LicitacaoRJ: return faixas({{113, 116}});
    case TLicitacaoUFEnum::LicitacaoRS: return faixas({{113, 119}, {122, 122}, {124, 124}, {126, 135}, {137, 146}});
    case TLicitacaoUFEnum::LicitacaoSP: return faixas({{113, 116}, {124, 125}, {134, 136}, {145, 146}});
    default: return {};
    }
}

} // namespace

TLicitacaoUFEnum TLicitacaoUFUtil::ConverterLicitacaoUFEnum(const QString &ASigla)
{
    const QString s = ASigla.trimmed().toUpper();
    if (s.size() != 2)
        return TLicitacaoUFEnum::LicitacaoPadrao;
    for (int i = 0; i < QuantidadeSiglas; ++i) {
        if (s != QLatin1String(Siglas[i]))
            continue;
        const auto u = static_cast<TLicitacaoUFEnum>(i);
        // Converts back as a check. ObterSigla reads the same table, so this throws only if the
        // two stop agreeing on the index.
        if (licitacaouf::ObterSigla(u).toUpper() != s)
            throw std::logic_error(QStringLiteral("Pós validação detectou um problema na conversão parâmetro ASigla "
                                                  "(\"%1\") para TLicitacaoUFEnum (\"%2\"): não batem.")
                                       .arg(ASigla, TEnumConverter<TLicitacaoUFEnum>::Nome(u))
                                       .toStdString());
        return u;
    }
    return TLicitacaoUFEnum::LicitacaoPadrao;
}

bool TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(TLicitacaoUFEnum ALicitacaoUFBuscar)
{
    // LicitacaoPadrao has no sigla and leaves here as a state without rules.
    const QString sigla = licitacaouf::ObterSigla(ALicitacaoUFBuscar);
    if (sigla.isEmpty())
        return false;
    for (TLicitacaoUFEnum u : ComRegras)
        if (licitacaouf::ObterSigla(u) == sigla)
            return true;
    return false;
}

bool TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(const QString &ASigla)
{
    const QString s = ASigla.trimmed().toUpper();
    if (s.size() != 2)
        return false;
    const TLicitacaoUFEnum u = ConverterLicitacaoUFEnum(s);
    return u != TLicitacaoUFEnum::LicitacaoPadrao && VerificarLicitacaoUFEnumComRegras(u);
}

namespace licitacaouf {

QString ObterSigla(TLicitacaoUFEnum u)
{
    const int i = static_cast<int>(u);
    return i < QuantidadeSiglas ? QString::fromLatin1(Siglas[i]) : QString();
}

QList<TLicitacaoDispensaInexigivelEnum> ObterArtigosIncisos(TLicitacaoUFEnum u, const QString &fundamento,
    int exercicio)
{
    const QString b = fundamento.trimmed().toLower();
    const bool dispensa = b.contains(u"dispensa"_s);
    const bool inexig = b.contains(u"inexig"_s);
    Conjunto c;
    // The basis is matched by part of a word in any case. If it holds both words, a state with
    // rules gets its dispensa set alone.
    if (TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(u)) {
        if (dispensa)
            c = dispensaEstado(u, exercicio);
        else if (inexig)
            c = inexigibilidadeEstado(u, exercicio);
    }
    // Reached by states without rules, and also by a state with rules when the basis holds neither
    // word.
    if (c.none()) {
        // One word selects its own common set; both words or neither select the two sets together.
        if (dispensa || !inexig)
            c |= comumDispensa();
        if (inexig || !dispensa)
            c |= comumInexigibilidade();
    }
    QList<TLicitacaoDispensaInexigivelEnum> r;
    for (int i = 0; i < fundamentolegal::Quantidade; ++i)
        if (c.test(i))
            r.append(fundamentolegal::Membro(i));
    return r;
}

void PreencherListaArtigosIncisos(TLicitacaoUFEnum u, ListaArtigosIncisos *lista, const QString &fundamento,
    int exercicio)
{
    // Lines are added after those already in the list, which is not cleared.
    if (!lista)
        return;
    const QString sigla = ObterSigla(u);
    for (TLicitacaoDispensaInexigivelEnum g : ObterArtigosIncisos(u, fundamento, exercicio)) {
        const QString codigo = fundamentolegal::ObterCodigoTCE(g, sigla, exercicio);
        const QString texto = fundamentolegal::ObterDescricaoTCE(g, sigla);
        if (codigo.isEmpty())
            lista->append({texto, std::nullopt});
        else
            lista->append({texto, TStringObject(codigo)});
    }
}

} // namespace licitacaouf
