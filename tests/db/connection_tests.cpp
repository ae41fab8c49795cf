// Transactions on real fixture databases: explicit and automatic commits, the guard, read-committed
// visibility between two connections, reconnecting.
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"
#include "support/fixturedatabase.h"
#include "support/prazo.h"
#include "support/relemudo.h"
#include "support/servidormudo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <thread>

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
    } catch (const db::ConnectionLost &e) {
        EXPECT_EQ(e.error().kind(), db::Error::Kind::Usage);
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

namespace {

qint64 attachmentOf(db::Connection &c)
{
    return fixture::AnexoDe(c);
}

// Ends another connection's attachment the way a server that stops does, and waits until the engine
// has let it go (it does so in the background).
void endAttachment(db::Connection &by, qint64 attachment)
{
    EXPECT_TRUE(fixture::EncerraAnexo(by, attachment));
}

// Active read-write transactions of the connection's attachment besides the one this look runs in.
qint64 readWriteTransactionsOf(db::Connection &c)
{
    db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION "
                                  "AND MON$TRANSACTION_ID <> CURRENT_TRANSACTION AND MON$STATE = 1 "
                                  "AND MON$READ_ONLY = 0"));
    q.open();
    return q.field(0).asInt64();
}

// A cursor left open outside a transaction (a form's list) must not hold the oldest active
// transaction back, and a selectable procedure that writes still runs outside one.
TEST(Connection, ReadsOutsideATransactionHoldNoReadWriteTransaction)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    fx.insert(QStringLiteral("TABEMPRESA"), entity(2, "Câmara"));
    db::Connection &c = fx.connection();

    db::Query lista(c, QStringLiteral("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    lista.open();
    EXPECT_EQ(readWriteTransactionsOf(c), 0);
    ASSERT_TRUE(lista.next());
    EXPECT_EQ(lista.field(0).asString(), QStringLiteral("Câmara"));
    lista.close();

    c.exec(QStringLiteral("CREATE PROCEDURE GRAVA_FUNDO RETURNS (N INTEGER) AS BEGIN "
                          "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'Fundo'); N = 1; SUSPEND; END"));
    db::Query procedimento(c, QStringLiteral("SELECT N FROM GRAVA_FUNDO"));
    procedimento.open();
    EXPECT_EQ(procedimento.field(0).asInt(), 1);
    procedimento.close();
    EXPECT_EQ(fx.count(QStringLiteral("TABEMPRESA")), 3);
    EXPECT_EQ(readWriteTransactionsOf(c), 0);
}

// A run reads inside a reuse scope: its reads outside an explicit transaction share one read-only
// transaction, which sees every commit as a short one would and ends with the scope, as another
// attachment sees it (MON$TRANSACTIONS): also when a cursor opened in it is kept open past the scope
// (a form's data set), which reads on from its row holding no transaction, blobs included; one with
// more rows left than are worth keeping in memory reads on in a read-only transaction of its own.
TEST(Connection, ReadsInsideAReuseScopeShareOneTransactionThatEndsWithIt)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    fx.insert(QStringLiteral("TABEMPRESA"), entity(2, "Câmara"));
    db::Connection &c = fx.connection();
    auto outro = fx.connectAgain();
    const auto transacao = [&c] {
        db::Query q(c, QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"));
        q.open();
        return q.field(0).asInt64();
    };
    // Not ended yet, as the server tells another attachment.
    const auto ativa = [&outro](qint64 transacao) {
        db::Query q(*outro, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = :T"));
        q.bind(QStringLiteral("T"), transacao);
        q.open();
        return q.field(0).asInt64() == 1;
    };
    const auto empresas = [&c] {
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
        q.open();
        return q.field(0).asInt64();
    };

    EXPECT_NE(transacao(), transacao());
    qint64 daExecucao = 0;
    // Every cursor closed inside the scope.
    {
        db::StatementReuse reuso(c);
        daExecucao = transacao();
        EXPECT_EQ(transacao(), daExecucao);
        EXPECT_TRUE(ativa(daExecucao));
        outro->exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'Fundo')"));
        EXPECT_EQ(empresas(), 3);
        c.begin();
        EXPECT_NE(transacao(), daExecucao);
        c.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (4, 'Autarquia')"));
        c.commit();
        EXPECT_EQ(transacao(), daExecucao);
        EXPECT_EQ(empresas(), 4);
    }
    EXPECT_FALSE(ativa(daExecucao));

    // Cursors kept past the scope: one on a later row with a blob to read, one already at its end.
    db::Query lista(c, QStringLiteral("SELECT NOME, CAST(NOME AS BLOB SUB_TYPE TEXT) AS TEXTO FROM TABEMPRESA "
                                      "ORDER BY EMPRESA"));
    db::Query fim(c, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"));
    const auto doPrograma = [&outro, &c] {
        db::Query q(*outro, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = :A"));
        q.bind(QStringLiteral("A"), fixture::AnexoDe(c));
        q.open();
        return q.field(0).asInt64();
    };
    {
        db::StatementReuse reuso(c);
        daExecucao = transacao();
        lista.open();
        ASSERT_TRUE(lista.next());
        fim.open();
        EXPECT_FALSE(fim.next());
        EXPECT_EQ(readWriteTransactionsOf(c), 0);
    }
    EXPECT_FALSE(ativa(daExecucao));
    // The look at the attachment's number is a transaction of its own, ended before the count.
    EXPECT_EQ(doPrograma(), 0);
    ASSERT_TRUE(lista.isOpen());
    EXPECT_EQ(lista.field(0).asString(), QStringLiteral("Câmara"));
    EXPECT_EQ(lista.field(1).asString(), QStringLiteral("Câmara"));
    ASSERT_TRUE(lista.next());
    EXPECT_EQ(lista.field(1).asString(), QStringLiteral("Fundo"));
    ASSERT_TRUE(lista.next());
    EXPECT_FALSE(lista.next());
    EXPECT_TRUE(fim.isOpen());
    EXPECT_TRUE(fim.eof());
    lista.close();
    fim.close();

    db::Query longa(c, QStringLiteral("WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL "
                                      "SELECT I + 1 FROM N WHERE I < 40) "
                                      "SELECT A.I * 100 + B.I AS V FROM N A CROSS JOIN N B ORDER BY 1"));
    {
        db::StatementReuse reuso(c);
        daExecucao = transacao();
        longa.open();
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(longa.next());
    }
    EXPECT_FALSE(ativa(daExecucao));
    ASSERT_TRUE(longa.isOpen());
    EXPECT_EQ(longa.field(0).asInt(), 106);
    int linhas = 6;
    while (longa.next())
        ++linhas;
    EXPECT_EQ(linhas, 1600);
    longa.close();

    // A server lost inside the scope ends the run's reads there; the first read after it attaches
    // again. The shared read that met the loss is only let go: the server may answer nothing more on it.
    // A server that ended the attachment answers no request on it, not even the release of the
    // transaction's handle, unless the attachment's connection was cut on this side first (seen only
    // through a server: CI runs this test in its server stage too).
    {
        std::optional<db::StatementReuse> reuso(std::in_place, c);
        transacao();
        db::Connection::startUserAction();
        ASSERT_TRUE(fixture::EncerraAnexo(*outro, fixture::AnexoDe(c)));
        EXPECT_THROW(transacao(), db::ConnectionLost);
        const quint64 encerradas = db::Connection::transacoesEncerradas();
        {
            const fixture::Prazo prazo("o fim do escopo depois da perda do anexo", 60);
            reuso.reset();
        }
        EXPECT_EQ(db::Connection::transacoesEncerradas(), encerradas);
    }
    EXPECT_EQ(empresas(), 4);
}

// A server that ended an attachment may answer nothing more on it: here the attachment is ended while
// a long read of the run waits for its answer, and the relay between them falls silent once that
// answer (the loss) has passed. Once the loss is met, the attachment's connection is cut on this side,
// so that ending the scope, which lets its read go, and closing the connection return at once instead
// of waiting for ever for the server.
TEST(Connection, AnAttachmentTheServerEndedIsCutOnThisSideSoNothingWaitsForItsAnswer)
{
    const QString servidor = fixture::testServer();
    if (servidor.isEmpty())
        GTEST_SKIP() << "only a server ends an attachment and then answers nothing on it";
    fixture::Database fx;
    auto outro = fx.connectAgain();
    fixture::ReleMudo rele(servidor.section(QLatin1Char('/'), 0, 0),
        servidor.contains(QLatin1Char('/')) ? servidor.section(QLatin1Char('/'), 1).toInt() : 3050);
    ASSERT_NE(rele.porta(), 0);
    db::Connection c;
    c.open(QStringLiteral("127.0.0.1/%1:%2").arg(rele.porta()).arg(fx.path()), QLatin1String(fixture::Database::User),
        fixture::testPassword());
    const qint64 anexo = fixture::AnexoDe(c);
    std::optional<db::StatementReuse> reuso(std::in_place, c);
    db::Connection::startUserAction();
    bool cortou = false;
    std::thread corte([&] {
        if (!fixture::EsperaComandoAtivo(*outro, anexo, QStringLiteral("SELECT COUNT")))
            return;
        rele.emudece();
        fixture::PedeFimDoAnexo(*outro, anexo);
        cortou = true;
    });
    db::Query longa(c, QStringLiteral("SELECT COUNT(*) FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B CROSS JOIN RDB$FIELDS C"));
    EXPECT_THROW(longa.open(), db::ConnectionLost);
    corte.join();
    ASSERT_TRUE(cortou);
    EXPECT_TRUE(rele.mudo()) << "the server's answer to the read never came";
    {
        const fixture::Prazo prazo("o fim do escopo e da conexão depois da perda do anexo, com o servidor mudo", 60);
        reuso.reset();
        c.close();
    }
}

// Outside any scope a read has a read-only transaction of its own, which ends as soon as its cursor
// has nothing left to give, as another attachment sees it (MON$TRANSACTIONS): a one-row look-up a
// form keeps open (the entity row) is read whole at its open, blobs included, and a list read to its
// end holds nothing while it stays open. Each open sees what another station committed before it.
TEST(Connection, AReadOutsideAScopeHoldsNoTransactionOnceReadToItsEnd)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    fx.insert(QStringLiteral("TABEMPRESA"), entity(2, "Câmara"));
    fx.insert(QStringLiteral("TABEMPRESA"), entity(3, "Fundo"));
    db::Connection &c = fx.connection();
    auto outro = fx.connectAgain();
    const qint64 anexo = fixture::AnexoDe(c);
    const auto doPrograma = [&outro, anexo] {
        db::Query q(*outro, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = :A"));
        q.bind(QStringLiteral("A"), anexo);
        q.open();
        return q.field(0).asInt64();
    };
    ASSERT_EQ(doPrograma(), 0);

    db::Query entidade(c, QStringLiteral("SELECT NOME, CAST(NOME AS BLOB SUB_TYPE TEXT) AS TEXTO FROM TABEMPRESA "
                                         "WHERE EMPRESA = 1"));
    entidade.open();
    EXPECT_EQ(doPrograma(), 0);
    ASSERT_TRUE(entidade.isOpen());
    ASSERT_FALSE(entidade.eof());
    EXPECT_EQ(entidade.field(0).asString(), QStringLiteral("Prefeitura"));
    EXPECT_EQ(entidade.field(1).asString(), QStringLiteral("Prefeitura"));
    EXPECT_FALSE(entidade.next());
    EXPECT_TRUE(entidade.eof());
    EXPECT_FALSE(entidade.isEmpty());

    // The list holds its transaction while rows are left and reads them in order, a blob each.
    db::Query lista(c, QStringLiteral("SELECT NOME, CAST(NOME AS BLOB SUB_TYPE TEXT) AS TEXTO FROM TABEMPRESA "
                                      "ORDER BY EMPRESA"));
    lista.open();
    EXPECT_EQ(doPrograma(), 1);
    QStringList nomes;
    for (; !lista.eof(); lista.next())
        nomes << lista.field(0).asString() + QLatin1Char('/') + lista.field(1).asString();
    EXPECT_EQ(nomes, QStringList({ QStringLiteral("Prefeitura/Prefeitura"), QStringLiteral("Câmara/Câmara"),
                         QStringLiteral("Fundo/Fundo") }));
    EXPECT_TRUE(lista.isOpen());
    EXPECT_EQ(doPrograma(), 0);

    outro->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Prefeitura Municipal' WHERE EMPRESA = 1"));
    entidade.open();
    EXPECT_EQ(entidade.field(1).asString(), QStringLiteral("Prefeitura Municipal"));
    lista.first();
    EXPECT_EQ(lista.field(0).asString(), QStringLiteral("Prefeitura Municipal"));
    lista.close();
    EXPECT_EQ(doPrograma(), 0);

    db::Query vazia(c, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 9"));
    vazia.open();
    EXPECT_TRUE(vazia.isEmpty());
    EXPECT_EQ(doPrograma(), 0);
}

// A path is opened by the embedded engine alone: a file a server on this machine holds is refused as
// in use, never opened through that server unnoticed (nor tried there slowly when it is missing).
TEST(Connection, APathIsOpenedInProcessOnlyAlsoWhereAServerRuns)
{
    if (fixture::testServer().isEmpty())
        GTEST_SKIP() << "needs TRESKA_TEST_SERVER: a server that holds the file";
    fixture::Database fx; // attached through the server, which now holds the file
    db::Connection local;
    try {
        local.open(fx.path(), QLatin1String(fixture::Database::User), fixture::testPassword());
        FAIL() << "the file the server holds was opened by its path";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Database already opened with engine instance")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(local.isOpen());
}

// The server went away and came back while the connection was idle: its first use attaches again,
// whatever it is, and statements prepared before run again. A station keeps a read open between
// runs (the entity row): a read of an earlier action is no work in progress, the first use works all
// the same, and the read is closed so that its holder opens it again instead of reading on a dead cursor.
TEST(Connection, AConnectionLostWhileIdleWorksAtItsFirstUse)
{
    const struct
    {
        const char *nome;
        std::function<void(db::Connection &, db::Query &)> uso;
    } casos[] = {
        {"a query prepared before", [](db::Connection &, db::Query &q) {
             q.open();
             EXPECT_EQ(q.field(0).asString(), QStringLiteral("Prefeitura"));
         }},
        {"a statement", [](db::Connection &c, db::Query &) {
             db::Query atualiza(c, QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outra' WHERE EMPRESA = 1"));
             atualiza.exec();
             EXPECT_EQ(atualiza.numRowsAffected(), 1);
         }},
        {"an explicit transaction", [](db::Connection &c, db::Query &q) {
             c.begin();
             c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outra' WHERE EMPRESA = 1"));
             q.open();
             EXPECT_EQ(q.field(0).asString(), QStringLiteral("Outra"));
             c.commit();
         }},
    };
    for (const bool leituraAberta : {false, true}) {
        for (const auto &caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + (leituraAberta ? ", a read kept open" : ""));
            fixture::Database fx;
            fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
            fx.insert(QStringLiteral("TABEMPRESA"), entity(2, "Câmara"));
            db::Connection &c = fx.connection();
            db::Query q(c, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"));
            q.open();
            q.close();
            db::Query cliente(c, QStringLiteral("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"));
            if (leituraAberta) {
                cliente.open();
                ASSERT_FALSE(c.inTransaction());
            }
            db::Connection::startUserAction();
            const qint64 antes = fixture::AnexoDe(c);
            auto outro = fx.connectAgain();
            ASSERT_TRUE(fixture::EncerraAnexo(*outro, antes));
            EXPECT_NO_THROW(caso.uso(c, q));
            EXPECT_NE(fixture::AnexoDe(c), antes);
            if (leituraAberta) {
                EXPECT_FALSE(cliente.isOpen());
                try {
                    cliente.next();
                    ADD_FAILURE() << "read on past a new attachment";
                } catch (const db::ConnectionLost &e) {
                    EXPECT_TRUE(e.error().isConnectionLost()) << e.error().message().toStdString();
                }
            }
            cliente.open();
            EXPECT_TRUE(cliente.next());
            EXPECT_EQ(cliente.field(0).asString(), QStringLiteral("Câmara"));
        }
    }
}

// A lost attachment is told by its own exception type, which the catch blocks of a step that logs its
// failure and goes on (std::exception, db::Error) do not take; a rollback, a clean-up, does not fail on it.
TEST(Connection, ALostConnectionIsNoStdExceptionAndRollsBackQuietly)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    db::Connection &c = fx.connection();
    db::Query aberta(c, QStringLiteral("SELECT NOME FROM TABEMPRESA"));
    aberta.open();
    const qint64 anexo = attachmentOf(c);
    c.begin();
    c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outra'"));
    auto outro = fx.connectAgain();
    endAttachment(*outro, anexo);
    bool perdida = false;
    try {
        try {
            c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Mais uma'"));
        } catch (const std::exception &) {
            ADD_FAILURE() << "a step's catch block took the lost connection";
        }
    } catch (const db::ConnectionLost &e) {
        perdida = true;
        EXPECT_TRUE(e.error().isConnectionLost());
        EXPECT_FALSE(e.error().message().isEmpty());
    }
    EXPECT_TRUE(perdida);
    EXPECT_NO_THROW(c.rollback());
    EXPECT_FALSE(c.inTransaction());
    db::Query q(*outro, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE NOME = 'Prefeitura'"));
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 1);
}

// A form keeps its data sets open between actions, reads and reads through a procedure that writes:
// after the server went away while the station was idle, closing one of them loses nothing and the
// first use of the next action attaches again.
TEST(Connection, KeptDataSetsOfEveryKindLeaveTheFirstUseWorking)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    fx.insert(QStringLiteral("TABEMPRESA"), entity(2, "Câmara"));
    db::Connection &c = fx.connection();
    c.exec(QStringLiteral("CREATE PROCEDURE LISTA_GRAVA RETURNS (N INTEGER) AS BEGIN "
                          "UPDATE TABEMPRESA SET NOME = NOME WHERE EMPRESA = 2; N = 1; SUSPEND; N = 2; SUSPEND; END"));
    db::Query leitura(c, QStringLiteral("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    db::Query procedimento(c, QStringLiteral("SELECT N FROM LISTA_GRAVA"));
    leitura.open();
    procedimento.open();
    db::Connection::startUserAction();
    const qint64 antes = attachmentOf(c);
    auto outro = fx.connectAgain();
    endAttachment(*outro, antes);
    // The first thing an action does with a kept read is often to close it and open it again.
    EXPECT_NO_THROW(leitura.close());
    EXPECT_NO_THROW(leitura.open());
    EXPECT_EQ(leitura.field(0).asString(), QStringLiteral("Prefeitura"));
    EXPECT_NE(attachmentOf(c), antes);
    db::Query atualiza(c, QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outra' WHERE EMPRESA = 1"));
    atualiza.exec();
    EXPECT_EQ(atualiza.numRowsAffected(), 1);
}

// An open cursor depends on the lost attachment: nothing is attached behind its back, the error is a
// lost connection. While the server stays away a reconnect fails; once it is back the first use works.
TEST(Connection, AfterTheServerIsBackTheFirstUseAttachesAgain)
{
    fixture::Database fx;
    fx.insert(QStringLiteral("TABEMPRESA"), entity(1, "Prefeitura"));
    db::Connection &c = fx.connection();
    db::Query aberta(c, QStringLiteral("SELECT NOME FROM TABEMPRESA"));
    aberta.open();
    auto outro = fx.connectAgain();
    ASSERT_TRUE(fixture::EncerraAnexo(*outro, fixture::AnexoDe(c)));
    try {
        c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outra'"));
        ADD_FAILURE() << "the lost attachment went unnoticed";
    } catch (const db::ConnectionLost &e) {
        EXPECT_TRUE(e.error().isConnectionLost()) << e.error().message().toStdString();
    }

    // The server stays away: no attachment is left and the file cannot be found.
    outro->close();
    const QString parado = fx.path() + QStringLiteral(".parado");
    ASSERT_TRUE(QFile::rename(fx.path(), parado));
    try {
        c.reconnect();
        ADD_FAILURE() << "attached while the database was away";
    } catch (const db::ConnectionLost &e) {
        EXPECT_TRUE(e.error().isConnectionLost()) << e.error().message().toStdString();
    }
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(aberta.isOpen());
    ASSERT_TRUE(QFile::rename(parado, fx.path()));

    db::Query atualiza(c, QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Outra'"));
    atualiza.exec();
    EXPECT_EQ(atualiza.numRowsAffected(), 1);
    EXPECT_TRUE(c.isOpen());
    // A connection closed on purpose stays closed.
    c.close();
    EXPECT_THROW(c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Mais uma'")), db::ConnectionLost);
    EXPECT_FALSE(c.isOpen());
}

// A server that takes the connection and never answers is given up after the connect timeout, named
// in the user's words; one that refuses at once is not mistaken for it.
TEST(Connection, AServerThatNeverAnswersIsGivenUpAfterTheConnectTimeout)
{
    fixture::ServidorMudo mudo;
    ASSERT_NE(mudo.porta(), 0);
    const QString banco = mudo.servidor() + QStringLiteral(":/srv/treska/PLAV2024.FDB");
    db::Connection c;
    EXPECT_EQ(c.connectTimeout(), db::Connection::DefaultConnectTimeout);
    c.setConnectTimeout(1);
    QElapsedTimer relogio;
    relogio.start();
    try {
        c.open(banco, QLatin1String(fixture::Database::User), QStringLiteral("segredo-da-senha"));
        ADD_FAILURE() << "attached to a server that never answers";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.isServerNotAnswering()) << e.message().toStdString();
        EXPECT_TRUE(e.isServerUnreachable());
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("O servidor de banco de dados em %1 não responde.").arg(mudo.servidor())))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("segredo-da-senha")));
    }
    EXPECT_GE(relogio.elapsed(), 900);
    EXPECT_LT(relogio.elapsed(), 10000);

    mudo.fecha();
    try {
        c.open(banco, QLatin1String(fixture::Database::User), QStringLiteral("x"));
        ADD_FAILURE() << "attached to a closed port";
    } catch (const db::Error &e) {
        EXPECT_FALSE(e.isServerNotAnswering()) << e.message().toStdString();
        EXPECT_TRUE(e.isServerUnreachable()) << e.message().toStdString();
    }
}

} // namespace
