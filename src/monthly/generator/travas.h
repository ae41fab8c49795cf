// The journal lock move of a good run, on a connection of the caller's choice: two workstations that
// finish together must both end with their lock moved.
#pragma once

#include <QDate>
#include <QString>

namespace db {
class Connection;
} // namespace db

struct MovimentoTravaDiario
{
    QDate data;      // the new lock (invalid for month 14)
    bool movida = false; // the lock moved
    bool avisa = false;  // a stored lock moved: the user is told
    QString erro;    // why it could not be moved, in the user's words; empty when done
};

// Moves TABEMPRESA.TRAVADIARIO of the entity (or of every generating entity in a joint package) to
// the month's lock date, never backwards, and clears the master row's locks (CADCLI is written only
// when one is set), in one short transaction of its own with the connection's lock timeout. An update
// conflict is tried again up to `tentativas` times; a row held past the lock timeout or any other
// error ends with `erro`, nothing changed.
MovimentoTravaDiario MoveTravaDiario(
    db::Connection &conexao, int entidade, int mes, int exercicio, bool conjunto, int tentativas = 5);
