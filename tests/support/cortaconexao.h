// A connection lost in the middle of a run, as when the server stops: another attachment ends it
// while it holds a cursor of its own (so the data layer may not quietly attach again), and its next
// statement fails as a builder's would, with the lost connection's error.
#pragma once

#include "db/connection.h"
#include "db/query.h"
#include "support/fixturedatabase.h"

namespace fixture {

inline void cortaConexao(Database &outra, db::Connection &conexao)
{
    db::Query aberta(conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    aberta.open();
    outra.connection().exec(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A"),
        { { QStringLiteral("A"), aberta.field(0).asInt64() } });
    conexao.exec(QStringLiteral("UPDATE CADCLI SET EMPRESA = EMPRESA"));
}

} // namespace fixture
