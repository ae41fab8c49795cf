// The journal lock move of a good run, on a connection of the caller's choice: two workstations that
// finish together must both end with their lock moved.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace db {
class Connection;
} // namespace db

struct MovimentoTravaDiario
{
    QDate data;      // the new lock (invalid for month 14)
    bool movida = false; // the lock moved
    bool avisa = false;  // a stored lock moved to a later date: the user is told
    QString erro;    // why it could not be moved, in the user's words; empty when done
};

// Moves TABEMPRESA.TRAVADIARIO of the entity (or of every generating entity in a joint package) to
// the month's lock date, never backwards, and clears the master row's locks (CADCLI is written only
// when one is set), in one short transaction of its own with the connection's lock timeout. An update
// conflict is tried again up to `tentativas` times; a row held past the lock timeout or any other
// error ends with `erro`, nothing changed.
MovimentoTravaDiario MoveTravaDiario(
    db::Connection &conexao, int entidade, int mes, int exercicio, bool conjunto, int tentativas = 5);

// Runs `trabalho` in one transaction of its own on `conexao`, which waits for a row another user
// holds up to the connection's lock timeout; an update conflict (the other writer committed) runs it
// again from the start, up to `tentativas` times. Inside a transaction already open it joins it once.
// Any other error, or a row held past the lock timeout, rolls back and reaches the caller.
void ComNovaTentativa(db::Connection &conexao, const std::function<void()> &trabalho, int tentativas = 5);
// The journal lock of the entity (of every generating entity with `todas`) lifted, `trabalho` run and
// the lock restored, all in that one transaction: no other user sees the journal unlocked, and a
// crash at any moment leaves the lock as it was.
void SemTravaDiario(db::Connection &conexao, int entidade, bool todas, const std::function<void()> &trabalho,
    int tentativas = 5);
