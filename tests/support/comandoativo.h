// What one attachment is doing, as the server's monitoring tables show it to another connection: tests
// that watch or cut a station in the middle of its work wait for that work, never for a fixed time.
#pragma once

#include "db/connection.h"
#include "db/query.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <thread>

namespace fixture {

// True once attachment `anexo` runs a statement whose text starts with `inicio` (a statement waiting
// for a row another user holds is running); false when none came within `segundos`. Each look is a
// transaction of its own, so each sees the monitoring tables anew.
inline bool EsperaComandoAtivo(db::Connection &c, qint64 anexo, const QString &inicio, int segundos = 60)
{
    QElapsedTimer relogio;
    relogio.start();
    do {
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = :A "
                                      "AND MON$STATE = 1 AND UPPER(MON$SQL_TEXT) STARTING WITH :I"));
        q.bind(QStringLiteral("A"), anexo);
        q.bind(QStringLiteral("I"), inicio.toUpper());
        q.open();
        if (q.field(0).asInt() > 0)
            return true;
        q.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (relogio.elapsed() < segundos * 1000);
    return false;
}

// True once the server no longer lists attachment `anexo` (after a DELETE FROM MON$ATTACHMENTS).
inline bool EsperaFimDoAnexo(db::Connection &c, qint64 anexo, int segundos = 60)
{
    QElapsedTimer relogio;
    relogio.start();
    do {
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A"));
        q.bind(QStringLiteral("A"), anexo);
        q.open();
        if (q.field(0).asInt() == 0)
            return true;
        q.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (relogio.elapsed() < segundos * 1000);
    return false;
}

// The read-write transactions open on the database, but those of `c`'s own attachment: what holds the
// server's garbage collection back ("T<transaction> do anexo <attachment>"). A transaction of its own,
// so it sees the monitoring tables anew.
inline QStringList TransacoesDeEscrita(db::Connection &c)
{
    db::Query q(c,
        QStringLiteral("SELECT MON$TRANSACTION_ID, MON$ATTACHMENT_ID FROM MON$TRANSACTIONS "
                       "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                       "AND MON$READ_ONLY = 0 ORDER BY 1"));
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("T%1 do anexo %2").arg(q.field(0).asInt64()).arg(q.field(1).asInt64());
    return r;
}

// Every transaction the users' attachments hold open, read-only ones included, but those of `c`'s own
// attachment: what a station that holds nothing must not show ("T<transaction> do anexo <attachment>",
// " ro" for a read-only one, then the text of each statement running in it). The engine's own
// attachments (the garbage collector reads in one) are no station's. A transaction of its own, so it
// sees the monitoring tables anew.
inline QStringList TransacoesAbertas(db::Connection &c)
{
    db::Query q(c,
        QStringLiteral("SELECT T.MON$TRANSACTION_ID, T.MON$ATTACHMENT_ID, T.MON$READ_ONLY, S.MON$SQL_TEXT "
                       "FROM MON$TRANSACTIONS T JOIN MON$ATTACHMENTS A "
                       "ON A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID AND A.MON$SYSTEM_FLAG = 0 "
                       "LEFT JOIN MON$STATEMENTS S ON S.MON$TRANSACTION_ID = T.MON$TRANSACTION_ID "
                       "WHERE T.MON$ATTACHMENT_ID <> CURRENT_CONNECTION ORDER BY 1"));
    QStringList r;
    qint64 anterior = -1;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 t = q.field(0).asInt64();
        const QString comando = q.field(3).asString().simplified();
        if (t != anterior) {
            r << QStringLiteral("T%1 do anexo %2").arg(t).arg(q.field(1).asInt64());
            if (q.field(2).asInt() != 0)
                r.last() += QStringLiteral(" ro");
            anterior = t;
        }
        if (!comando.isEmpty())
            r.last() += QStringLiteral(" [%1]").arg(comando);
    }
    return r;
}

} // namespace fixture
