// The commitment look-up's search: the check of the typed numbers and dates, the conditions of the
// filled filters over commitments, suppliers, dotations and accountability rows, the list and its
// totals (totals without the type condition), and the reads of the look-up's fields. Every typed value
// is bound.
#pragma once

#include "import/pesquisasregistros.h"

#include <QStringList>

#include <optional>

namespace db {
class Connection;
} // namespace db

// The filters as typed ("  /  /    " a blank date).
struct FiltrosEmpenho
{
    QStringList tipos; // checked LC101 items
    QString empenho, pedido, reserva, historico, balco, processo, vinculoGrupo, vinculoCodigo;
    QString data;
    QString empresa, ficha, local, funcional, categoria, fornecedor, codif, tpem;
    bool pagos = false, aPagar = false;
    bool orcamentaria = false, restos = false, extras = false;
};

namespace LocalizaEmpenho {

// An order number shorter than "99999/99": its number with five digits and the exercise's two last
// digits; empty when only the year part was typed; none when the number part is not a number.
std::optional<QString> CompletaPedido(const QString &texto, const QString &exercicio);

// The filters whose typed value a column of whole numbers or of dates takes.
enum class Filtro { Empenho, Pedido, Data, Ficha, Fornecedor, Entidade };
// A typed value its column cannot take: the search stops before any query.
struct FiltroRecusado
{
    Filtro filtro;
    PesquisasRegistros::Recusa recusa;
    QString valor; // as typed, trimmed
};
// Completes the order number (the caller writes it back to its field) and checks the number and date
// filters: the first refusal in the form's order, or none.
std::optional<FiltroRecusado> Prepara(FiltrosEmpenho &f, const QString &exercicio);

struct Consultas
{
    ConsultaPesquisa lista;
    ConsultaPesquisa totais;
};
// The filters as Prepara left them. Typed texts are bound as long texts: a value longer than its
// column finds nothing instead of failing.
Consultas Monta(const FiltrosEmpenho &f);

// The totals under the grid: count, committed and paid values.
struct Totais
{
    QString quantidade;
    double empenhado = 0;
    double pago = 0;
};
Totais LeTotais(db::Connection &conexao, const ConsultaPesquisa &totais);

// The LC 101 kinds ("PE", "DJ", …) the commitments use, in the order the database gives them.
QStringList TiposUsados(db::Connection &conexao);

// The codes a field takes before it opens its look-up: an application-code group or code beginning
// with the typed texts, an entity.
bool ExisteGrupoVinculo(db::Connection &conexao, const QString &grupo);
bool ExisteCodigoVinculo(db::Connection &conexao, const QString &grupo, const QString &codigo);
bool ExisteEntidade(db::Connection &conexao, int empresa);

// The text of a listed commitment, the later rule winning: extra-budget red (account 3211...) or
// navy, an accounted advance green, a "RD" purple; bold with a reinforcement.
struct Estilo
{
    QString cor; // "#rrggbb", empty for black
    bool negrito = false;
};
Estilo EstiloLinha(const QString &extra, const QString &balco, const QString &tpem, bool prestouConta,
                   const QString &reforco);

} // namespace LocalizaEmpenho
