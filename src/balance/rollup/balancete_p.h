// What the balance-sheet module reads of the entity master row, and the entity code as a number.
#pragma once

#include <QString>

namespace balancete {

struct DadosCliente
{
    QString estado;       // EST
    int exercicio = 0;    // MEXER
    int empresa = 0;      // EMPRESA, the installation's own entity
    QString tipoBalanc;   // ADP_TIPOBALANC
};

// Reopens DM->QrCliente and reads the row.
DadosCliente LeCliente();

// The entity code typed or passed as text; throws std::invalid_argument with a Portuguese message
// when it is no whole number, so that it never reaches SQL as text.
int NumeroEntidade(const QString &entidade);

} // namespace balancete
