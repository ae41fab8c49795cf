// Transactions on real fixture databases: explicit and automatic commits, the guard, read-committed
// visibility between two connections, reconnecting.
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "support/fixturedatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QVariantMap entity(int code, const char *name)
{
    return {{QStringLiteral("EMPRESA"), code}, {QStringLiteral("NOME"), QString::fromUtf8(name)}};
}

TEST(Connection, ExplicitTransactionCommitsOrRollsBack)
{
    fixture::Database fx;
    db::Connection &c = fx.connection();
    EXPECT_FALSE(c.inTransaction());

    c.begin();
    EXPECT_TRUE(c.inTransaction());
    EXPECT_THROW(c.begin(), db::Error);
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    c.rollback();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(fx.count(QStringLiteral("TABEMPRESA")), 0);

    c.begin();
    fx.insert(QStringLiteral("TABEMPRESA"), entity(2, "Câmara"));
    c.commit();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(fx.count(QStringLiteral("TABEMPRESA")), 1);
    EXPECT_THROW(c.commit(), db::Error);
}

// The program's own databases are made with forced writes; only throw-away files buffer them.
TEST(Connection, ANewDatabaseFlushesEveryCommitUnlessAskedToBuffer)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const auto forcadas = [](db::Connection &c) {
        db::Query q(c, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
        q.open();
        return q.field(0).asInt();
    };
    db::Connection c;
    c.create(pasta.filePath(QStringLiteral("forcada.fdb")), QLatin1String(fixture::Database::User));
    EXPECT_EQ(forcadas(c), 1);
    c.create(pasta.filePath(QStringLiteral("temporaria.fdb")), QLatin1String(fixture::Database::User), {}, 8192,
             db::Connection::Writes::Buffered);
    EXPECT_EQ(forcadas(c), 0);
    c.close();
    fixture::Database fx;
    EXPECT_EQ(forcadas(fx.connection()), 0) << "fixture copies keep the template's setting";
}

TEST(Connection, StatementOutsideTransactionCommitsAtOnce)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    auto other = fx.connectAgain();
    db::Query q(*other, QStringLiteral("SELECT COUNT(*) AS N FROM TABEMPRESA"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("n")).asInt(), 1);
}

TEST(Connection, ReadCommittedSeesAnotherConnectionsCommitInsideOpenTransaction)
{
    fixture::Database fx;
    db::Connection &c = fx.connection();
    auto other = fx.connectAgain();

    c.begin();
    db::Query count(c, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
    count.open();
    EXPECT_EQ(count.field(0).asInt(), 0);

    other->begin();
    other->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (:e, :n)"),
                {{QStringLiteral("e"), 7}, {QStringLiteral("n"), QStringLiteral("Fundo")}});
    count.open();
    EXPECT_EQ(count.field(0).asInt(), 0) << "uncommitted rows of another transaction must not show";
    other->commit();

    count.open();
    EXPECT_EQ(count.field(0).asInt(), 1);
    c.commit();
}

TEST(Connection, GuardRollsBackUnlessCommittedAndJoinsAnActiveTransaction)
{
    fixture::Database fx;
    db::Connection &c = fx.connection();
    {
        db::Transaction t(c);
        EXPECT_TRUE(t.owns());
        fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(fx.count(QStringLiteral("TABEMPRESA")), 0);

    {
        db::Transaction t(c);
        fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
        t.commit();
        EXPECT_FALSE(t.isActive());
    }
    EXPECT_EQ(fx.count(QStringLiteral("TABEMPRESA")), 1);

    // A joined guard never ends someone else's unit of work.
    c.begin();
    {
        db::Transaction inner(c);
        EXPECT_FALSE(inner.owns());
        fx.insert(QStringLiteral("TABEMPRESA"), entity(2, "Câmara"));
        inner.commit();
    }
    EXPECT_TRUE(c.inTransaction());
    c.rollback();
    EXPECT_EQ(fx.count(QStringLiteral("TABEMPRESA")), 1);
}

TEST(Connection, EndingTheTransactionClosesItsCursors)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    db::Connection &c = fx.connection();
    c.begin();
    db::Query q(c, QStringLiteral("SELECT * FROM TABEMPRESA"));
    q.open();
    EXPECT_TRUE(q.isOpen());
    c.commit();
    EXPECT_FALSE(q.isOpen());
    EXPECT_TRUE(q.eof());
    q.open(); // a new autocommit cursor works again
    EXPECT_EQ(q.field(QStringLiteral("NOME")).asString(), QStringLiteral("Prefeitura"));
}

TEST(Connection, ReconnectKeepsQueriesUsable)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    db::Connection &c = fx.connection();
    db::Query q(c, QStringLiteral("SELECT NOME FROM TABEMPRESA"));
    q.open();
    c.begin();
    c.reconnect();
    EXPECT_TRUE(c.isOpen());
    EXPECT_FALSE(c.inTransaction());
    EXPECT_FALSE(q.isOpen());
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("Prefeitura"));
    EXPECT_EQ(c.database(), fx.connectionText());
}

TEST(Connection, ClosedConnectionReportsUsageError)
{
    fixture::Database fx;
    fx.connection().close();
    try {
        fx.connection().exec(QStringLiteral("DELETE FROM TABEMPRESA"));
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Usage);
    }
}

TEST(Connection, OpeningAMissingFileFailsWithTheFirebirdCode)
{
    db::Connection c;
    try {
        c.open(QStringLiteral("/nonexistent/folder/PLAV2024.FDB"), QStringLiteral("SYSDBA"), QStringLiteral("secret-pw"));
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Database);
        EXPECT_NE(e.gdsCode(), 0);
        EXPECT_FALSE(e.message().contains(QStringLiteral("secret-pw")));
    }
    EXPECT_FALSE(c.isOpen());
}

} // namespace

namespace {

TEST(Connection, ARowHeldByAnotherConnectionIsWaitedForOnlyUntilTheLockTimeout)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    db::Connection &c = fx.connection();
    EXPECT_EQ(c.lockTimeout(), db::Connection::DefaultLockTimeout);
    c.setLockTimeout(2);
    auto outro = fx.connectAgain();
    outro->begin();
    outro->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outro' WHERE EMPRESA = 1"));
    for (const bool explicita : {false, true}) {
        if (explicita)
            c.begin();
        try {
            c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Eu' WHERE EMPRESA = 1"));
            ADD_FAILURE() << "no lock time-out";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.isLockTimeout()) << e.message().toStdString();
            EXPECT_FALSE(e.isDeadlock()) << e.message().toStdString();
        }
        c.rollback();
    }
    outro->rollback();
}

} // namespace
