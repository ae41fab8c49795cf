// The law registry of the planning files (LEGIS_TRESKA) as its editor keeps it: the rows in memory,
// the checks before a row is saved and the save of every pending change (rows and deletions) in one
// transaction.
#pragma once

#include "shell/clientdataset.h"

#include <QStringList>

class LegislacaoPlanejamento
{
public:
    explicit LegislacaoPlanejamento(db::Connection &conexao);

    // "03 - LEI" and "06 - DECRETO": the re-send registry reads the first two characters.
    static const QStringList &TiposLei();

    ClientDataSet &dados() { return m_dados; }
    void abre();

    // The first check the row in editing fails, in the editor's order, or empty when it may be saved.
    static QString Valida(const db::DataSet &linha);
    // Applies every pending change in the connection's transaction (one of its own when none is
    // active) and commits. A change the database rejects rolls everything back and keeps the pending
    // changes; returns false then.
    bool grava();
    bool temPendencias() const { return m_dados.changeCount() > 0; }

private:
    ClientDataSet m_dados;
};
