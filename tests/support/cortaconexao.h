// A connection lost in the middle of a run, as when the server stops or an administrator drops a
// session: another attachment ends it (DELETE FROM MON$ATTACHMENTS by its number), and the engine lets
// it go in the background.
#pragma once

#include "db/connection.h"
#include "db/query.h"
#include "support/comandoativo.h"
#include "support/fixturedatabase.h"

namespace fixture {

// The server's number of the attachment of `c`.
inline qint64 AnexoDe(db::Connection &c)
{
    db::Query q(c, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    q.open();
    return q.field(0).asInt64();
}

// Ends attachment `anexo` from the connection `por`, without waiting for the engine to let it go.
inline void PedeFimDoAnexo(db::Connection &por, qint64 anexo)
{
    por.exec(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A"), { { QStringLiteral("A"), anexo } });
}

// Ends attachment `anexo` from `por` and waits until the server lists it no more; false when it still
// does after `segundos`.
inline bool EncerraAnexo(db::Connection &por, qint64 anexo, int segundos = 60)
{
    PedeFimDoAnexo(por, anexo);
    return EsperaFimDoAnexo(por, anexo, segundos);
}

// The cut under a cursor of the connection's own (so the data layer may not quietly attach again):
// its next statement fails as a builder's would, with the lost connection's error.
inline void cortaConexao(Database &outra, db::Connection &conexao)
{
    db::Query aberta(conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    aberta.open();
    PedeFimDoAnexo(outra.connection(), aberta.field(0).asInt64());
    conexao.exec(QStringLiteral("UPDATE CADCLI SET EMPRESA = EMPRESA"));
}

} // namespace fixture
