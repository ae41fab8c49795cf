// What the balance-sheet module reads of the entity master row, and the entity code as a number.
#pragma once

#include <QDate>
#include <QList>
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

// Current-account tags of the printed detail for a state and exercise.
struct TagsCredor
{
    QList<int> credor;
    QList<int> banco;
    int contrato = 25;
    int receita = 4;
};
TagsCredor TagsDoEstado(const QString &estado, int exercicio);

// The four statements of the current-account detail: the distinct current accounts up to :E and the
// sums before :S, from :S to :E and up to :E. `ug` is the UG column of the scope, `escopo` its ledger
// condition (" AND ..."), `ie` the entry-kind condition; without `detalha` they select no row.
// `prefixosConta` account prefixes bound as :CONTA, :CONTA1, ... keep the accounts beginning with any.
struct SqlsCredor
{
    QString lista, inicial, movimento, saldo;
};
SqlsCredor MontaSqlCredor(const QString &estado, int exercicio, const QString &ug, const QString &escopo,
    const QString &ie, bool detalha, int prefixosConta);

// The message of a group without entities (the view and the detail drop the group filter after it).
QString MensagemGrupoVazio();

// Start and end of a period 0 to 12 as the roll-up takes them (period 1 starts on 2 January).
QPair<QDate, QDate> PeriodoMensal(int mes, int ano);

} // namespace balancete
