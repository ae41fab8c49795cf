// A connection to one Firebird database: a file opened by the embedded engine in this process, or
// "host:path" / "host/port:path" on a server. Dialect 3, WIN1252, read-committed transactions.
#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

namespace db {

struct ConnectionPrivate;

// At most one explicit transaction per connection (begin/commit/rollback, or a db::Transaction guard).
// A statement run while none is active runs in its own short transaction and is committed at once
// (reads inside a StatementReuse share one instead, until the scope ends); a cursor opened that way
// keeps its transaction until it is closed.
// Ending the explicit transaction closes the cursors that were opened inside it.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // The password is kept in memory only, for reconnect(); it is never part of an error text.
    void open(const QString &database, const QString &user, const QString &password = {});
    // Creates a new database (dialect 3, default character set WIN1252) and leaves it open. Without
    // forced writes the file is not flushed at every commit: only for files that are thrown away.
    enum class Writes { Forced, Buffered };
    void create(const QString &database, const QString &user, const QString &password = {}, int pageSize = 8192,
                Writes writes = Writes::Forced);
    // Closes cursors and statements of every query on this connection and detaches; never throws.
    void close();
    // Closes whatever is left of the attachment (say, after a lost connection) and opens it again.
    // When that fails the connection stays closed but is attached again at its next use; the same
    // happens at the start of a transaction on a connection whose server went away while it was idle,
    // also while reads of earlier user actions, outside an explicit transaction, kept their cursors
    // open: those cursors are closed, and reading on with one of them fails as a lost connection.
    void reconnect();
    bool isOpen() const;
    // The application calls this as each user action (an event from the top of the event loop)
    // begins: cursors opened before it are no work of the action under way.
    static void startUserAction();
    static quint64 userAction();
    // The database text as given to open() ("DataBase" parameter of the platform's connection).
    QString database() const;
    QString user() const;

    // Seconds a transaction waits for a row another transaction holds before it fails with a lock
    // time-out (Error::isLockTimeout); 0 waits without end, NoWait fails at once (Error::isDeadlock).
    // Applies to transactions begun afterwards.
    static constexpr int DefaultLockTimeout = 15;
    static constexpr int NoWait = -1;
    void setLockTimeout(int seconds);
    int lockTimeout() const;

    // Seconds an attachment through a server waits for the server's answer; past it the attach fails
    // with Error::isServerNotAnswering ("O servidor de banco de dados em HOST não responde.").
    // 0 leaves the client's own default. Applies to attachments made afterwards.
    static constexpr int DefaultConnectTimeout = 15;
    void setConnectTimeout(int seconds);
    int connectTimeout() const;

    bool inTransaction() const;
    void begin();    // throws Error(Usage) when a transaction is already active
    void commit();   // throws Error(Usage) when none is active
    void rollback(); // does nothing when none is active

    // Runs one statement (values bound by name, see Query); Query::numRowsAffected() tells the rows it changed.
    void exec(const QString &sql, const QVariantMap &params = {});

    // Commits and rollbacks every connection of the process has sent (with Query::executados, what a
    // step costs).
    static quint64 transacoesEncerradas();

    ConnectionPrivate *d_func() const { return d.get(); }

private:
    std::unique_ptr<ConnectionPrivate> d;
};

// While one lives, a query that lets go of its statement leaves it to the connection, and a later
// query of the same text takes it instead of preparing it again (a round trip to a server): for a run
// that reads the same rows over and over. Reads outside an explicit transaction then also share one
// read-only transaction instead of a short one each. Its end frees the statements, so that no idle
// station keeps tables in use (DDL of another station would wait for them) or their triggers as they
// were, and ends that transaction: a cursor still open in it (a data set a form keeps) is opened again
// in a read-only transaction of its own and reads on from the row it stood on.
class StatementReuse
{
public:
    explicit StatementReuse(Connection &connection);
    ~StatementReuse();
    StatementReuse(const StatementReuse &) = delete;
    StatementReuse &operator=(const StatementReuse &) = delete;

private:
    Connection &m_connection;
};

// Transaction guard: begins on construction and commits only through commit(); a guard that is
// destroyed without commit() rolls back. When the connection already has an active transaction the
// guard joins it and leaves commit and rollback to that transaction's owner.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    // Begins with its own lock time-out (Connection::NoWait: a row another transaction holds fails at
    // once), leaving the connection's for the transactions after it.
    Transaction(Connection &connection, int lockTimeout);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool owns() const { return m_owns; }
    bool isActive() const;

private:
    Connection &m_connection;
    bool m_owns = false;
    bool m_done = false;
};

} // namespace db
