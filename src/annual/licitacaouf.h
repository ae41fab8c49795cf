// The states whose audit courts code direct contracting in their own way, and the grounds a state
// offers for a basis ("dispensa" or "inexigibilidade") and a fiscal year.
#pragma once

#include "annual/licitacaodispensainexigivel.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

enum class TLicitacaoUFEnum : unsigned char
{
    LicitacaoAC, LicitacaoAL, LicitacaoAP, LicitacaoAM, LicitacaoBA, LicitacaoCE, LicitacaoDF, LicitacaoES,
    LicitacaoGO, LicitacaoMA, LicitacaoMS, LicitacaoMT, LicitacaoMG, LicitacaoPA, LicitacaoPB, LicitacaoPR,
    LicitacaoPE, LicitacaoPI, LicitacaoRJ, LicitacaoRN, LicitacaoRS, LicitacaoRO, LicitacaoRR, LicitacaoSC,
    LicitacaoSP, LicitacaoSE, LicitacaoTO, LicitacaoPadrao
};

template <>
struct NomesEnum<TLicitacaoUFEnum>
{
    static const char *const Nomes[];
    static constexpr std::size_t Quantidade = 28;
};

// One line of a list of grounds: its text and, when the court codes it, the code.
using LinhaArtigoInciso = QPair<QString, std::optional<TStringObject>>;
using ListaArtigosIncisos = QList<LinhaArtigoInciso>;

class TLicitacaoUFUtil
{
public:
    // The state of a sigla (trimmed, any case); LicitacaoPadrao for anything else.
    static TLicitacaoUFEnum ConverterLicitacaoUFEnum(const QString &ASigla);
    static bool VerificarLicitacaoUFEnumComRegras(TLicitacaoUFEnum ALicitacaoUFBuscar);
    static bool VerificarLicitacaoUFEnumComRegras(const QString &ASigla);
};

namespace licitacaouf {

// Empty for LicitacaoPadrao.
QString ObterSigla(TLicitacaoUFEnum u);
// The grounds in ordinal order.
QList<TLicitacaoDispensaInexigivelEnum> ObterArtigosIncisos(TLicitacaoUFEnum u, const QString &fundamento,
    int exercicio);
// One line per ground: the state's text, with its court code when there is one. Nothing without a list.
void PreencherListaArtigosIncisos(TLicitacaoUFEnum u, ListaArtigosIncisos *lista, const QString &fundamento,
    int exercicio);

} // namespace licitacaouf
