// The monthly bank-reconciliation document: stores the month's reconciliation of every selected bank
// account, writes one Conciliacao per bank domicile and marks the domiciles that reconcile as sent.
#pragma once

#include "db/money.h"

#include <QString>

class TdmMensais;

namespace conciliacao {

// Installs the builder in the run's set and the accounts form behind the monthly form's button.
void Registra();

// The run's reconciliation step; `data` is the month's last day "DD.MM.YYYY". True when the file
// was written (also with logged errors); a cancel or a failed save writes no file.
bool Conciliacao(TdmMensais &dm, const QString &data);

// A procedure group (1 to 4) as a kind of item and the item's signed amount from its credit and
// debit sums; a negative amount turns the kind into its counterpart and is made positive. Kind 0
// for a group that has none.
struct Item
{
    int tipo = 0;
    db::Money valor;
};
Item TipoItem(int grupo, db::Money credito, db::Money debito);

// The shortest decimal text of an amount with a point: 12.5, -3, 0.0001.
QString DecimalCurto(db::Money valor);

} // namespace conciliacao
