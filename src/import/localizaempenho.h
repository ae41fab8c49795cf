// The commitment look-up's search: the conditions of the filled filters over commitments, suppliers,
// dotations and accountability rows, the list and its totals (totals without the type condition).
// Every typed value is bound.
#pragma once

#include "import/pesquisasregistros.h"

#include <QDate>
#include <QStringList>

struct FiltrosEmpenho
{
    QStringList tipos; // checked LC101 items
    QString empenho, pedido, reserva, historico, balco, processo, vinculoGrupo, vinculoCodigo;
    QDate data;
    QString empresa, ficha, local, funcional, categoria, fornecedor, codif, tpem;
    bool pagos = false, aPagar = false;
    bool orcamentaria = false, restos = false, extras = false;
};

namespace LocalizaEmpenho {

// An order number shorter than "99999/99": its number with five digits and the exercise's two last
// digits; empty when only the year part was typed. Throws std::invalid_argument on a non-number.
QString CompletaPedido(const QString &texto, const QString &exercicio);

struct Consultas
{
    ConsultaPesquisa lista;
    ConsultaPesquisa totais;
};
Consultas Monta(const FiltrosEmpenho &f);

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
