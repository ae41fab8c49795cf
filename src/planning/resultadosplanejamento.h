// The in-memory result sets of the planning data module: their fields (names, types, text sizes) as one
// table, and the few operations the filling methods share.
#pragma once

#include <QString>
#include <QVariant>

class ClientDataSet;
class TdmInicial;

namespace planejamento {

// Declares the fields of every result set of the module.
void declaraResultados(TdmInicial &dm);
// Recreates a result set empty (CdsPrograma gets back its descending index on TIPOPROGRAMA).
void recria(ClientDataSet *cds);
// Assigns a value to a field of the current row; a text longer than its field is cut to the size.
void poe(ClientDataSet *cds, const QString &campo, const QVariant &valor);
// The field as a number, null as 0.
double num(const ClientDataSet *cds, const QString &campo);
// Moves every set to its first row.
void primeiro(ClientDataSet *cds);

} // namespace planejamento
