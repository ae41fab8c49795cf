// Annex 13A of the financial balance: the revenue and expense of the accounts that make up the title
// "Diversas Contas", per entity or court-code group, computed once when the object is made.
#pragma once

#include "db/money.h"
#include "shell/clientdataset.h"

#include <QVariant>

namespace db {
class Connection;
}

// Whose entries the annex counts: one entity, or every entity that shares a court code.
struct TEntidadeAnexo13A
{
    int ano = 0;               // exercise year
    bool porCodigoTreska = false; // ADP_TIPOBALANC "G"
    int empresa = 0;           // EMPRESA of the entity row
    QVariant codtreska;        // CODTRESKA of the entity row (null when it has none)
};

class TFRMBALANCOFINANCEIRO13A
{
public:
    // Loads the three sets and adjusts the annex lines; database errors pass to the caller.
    TFRMBALANCOFINANCEIRO13A(db::Connection &conexao, const TEntidadeAnexo13A &entidade);

    // The annex lines (indexed on N3): CALCULADO, N1, N2, N3, CREDI, DEBIT, RECEITA, DESPESA,
    // TITCO1 to TITCO3.
    ClientDataSet CDSATIVO;
    // Expense group and account of the carried-over payables: GRUPO_DES, BALCO, SALDO.
    ClientDataSet CdsSaldoFinal;
    // "C38", "D39", "D40" with their SALDO; a code without entries has no line.
    ClientDataSet CdsSaldo3_4;

    // Sums of RECEITA and DESPESA over every line.
    db::Money receita() const { return m_receita; }
    db::Money despesa() const { return m_despesa; }

private:
    void carrega(ClientDataSet &cds, const QString &sql);
    void ajusta();

    const TEntidadeAnexo13A m_entidade;
    db::Money m_receita;
    db::Money m_despesa;
};
