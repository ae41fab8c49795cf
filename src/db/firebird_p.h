// Private to src/db: the Firebird OO API objects behind Connection and Query.
#pragma once

#include "db/error.h"
#include "db/field.h"

#include <firebird/Interface.h>

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <list>
#include <optional>
#include <set>
#include <vector>

namespace db {

class Connection;

Firebird::IMaster *fbMaster();
Firebird::IUtil *fbUtil();
Firebird::IProvider *fbProvider();

// A status object for one call chain; the wrapper throws FbException on any error.
struct FbStatus
{
    Firebird::IStatus *status;
    Firebird::ThrowStatusWrapper wrapper;
    FbStatus() : status(fbMaster()->getStatus()), wrapper(status) { }
    ~FbStatus() { status->dispose(); }
    Firebird::ThrowStatusWrapper *operator&() { return &wrapper; }
};

// The same for clean-up paths, which must not throw.
struct FbQuietStatus
{
    Firebird::IStatus *status;
    Firebird::CheckStatusWrapper wrapper;
    FbQuietStatus() : status(fbMaster()->getStatus()), wrapper(status) { }
    ~FbQuietStatus() { status->dispose(); }
    Firebird::CheckStatusWrapper *operator&() { return &wrapper; }
};

// Frees a prepared statement on a clean-up path; one the engine would not free is released.
inline void freeStatementQuietly(Firebird::IStatement *statement) noexcept
{
    FbQuietStatus st;
    statement->free(&st);
    if (st.status->getState() & Firebird::IStatus::STATE_ERRORS)
        statement->release();
}

// Every commit and rollback the layer sends goes through these, so that Connection::transacoesEncerradas
// counts them.
void countTransactionEnd() noexcept;
template <class Status>
void commitTransaction(Firebird::ITransaction *tra, Status *st)
{
    countTransactionEnd();
    tra->commit(st);
}
template <class Status>
void rollbackTransaction(Firebird::ITransaction *tra, Status *st)
{
    countTransactionEnd();
    tra->rollback(st);
}

// The one quiet end of a transaction, for clean-up paths: rolled back, or only let go when the engine
// would not roll it back (a lost attachment).
inline void rollbackQuietly(Firebird::ITransaction *tra) noexcept
{
    FbQuietStatus st;
    rollbackTransaction(tra, &st);
    if (st.status->getState() & Firebird::IStatus::STATE_ERRORS)
        tra->release();
}

Error toError(const Firebird::FbException &e, const QString &sql);
// windows-1252 bytes of a text, or Error(Conversion) naming it.
QByteArray encodeText(const QString &text);

struct QueryPrivate;

struct ConnectionPrivate
{
    Connection *q = nullptr;
    Firebird::IAttachment *attachment = nullptr;
    Firebird::ITransaction *transaction = nullptr; // the explicit one
    QString database;
    QString user;
    QString password;
    int lockTimeout = Connection::DefaultLockTimeout;
    int connectTimeout = Connection::DefaultConnectTimeout;
    // The attachment was lost and could not be made again yet: the next use tries once more.
    bool lost = false;
    std::set<QueryPrivate *> queries;
    // Statements of this attachment that no query holds now, most recently left first: a query of the
    // same text takes one instead of preparing it again (a round trip to a server).
    struct KeptStatement
    {
        QByteArray text;
        Firebird::IStatement *statement;
    };
    std::list<KeptStatement> keptStatements;
    int reuseScopes = 0; // StatementReuse guards alive: statements are kept only inside one
    static constexpr size_t MaxKeptStatements = 64;
    // Inside a StatementReuse, reads outside an explicit transaction share one read-only transaction
    // rather than each starting and committing its own (two round trips to a server). It ends with
    // the last scope (endReuse), or with the attachment.
    Firebird::ITransaction *sharedRead = nullptr;
    Firebird::ITransaction *sharedReadTransaction(); // begun at its first use
    void endSharedRead() noexcept;
    Firebird::IStatement *takeStatement(const QByteArray &text);
    void keepStatement(const QByteArray &text, Firebird::IStatement *statement) noexcept;
    // Before DDL, before detaching and when the last StatementReuse ends: a kept statement holds its
    // tables in use (another station's DDL waits for it) and keeps their triggers as they were.
    void freeKeptStatements() noexcept;

    Firebird::IAttachment *checkedAttachment();
    // The attachment met a loss: nothing more is said to the server on it. A server that ended it may
    // answer no later request (a transaction let go waits for ever), so its connection is cut on this
    // side and every later call on its handles fails at once, leaving only their release.
    void abandonAttachment() noexcept;
    bool abandoned = false;
    // Read-only read-committed for reads outside an explicit transaction: the engine counts such a
    // transaction as committed from its start, so an idle cursor holds back no garbage collection.
    Firebird::ITransaction *startTransaction(bool readOnly = false);
    void attach(bool create, int pageSize, bool forcedWrites = true);
    // Nothing is lost by attaching again: no explicit transaction, and no open cursor but those in
    // their own transactions left open by an earlier user action (a station keeps its entity row so
    // between runs, a form its data sets); a cursor of the action under way is its work in progress.
    bool idle() const;
    // Drops what is left of the attachment and attaches again; on failure `lost` stays set.
    void reattach();
    // Closes the cursors that run in `tra` before it ends.
    void closeCursorsOf(Firebird::ITransaction *tra) noexcept;
    // The last reuse scope ended: cursors still reading in the shared read move to transactions of
    // their own (see QueryPrivate::leaveSharedReadOpen), so that the shared read ends with the scope.
    void endReuse() noexcept;
};

struct QueryPrivate
{
    Connection *connection = nullptr;
    QString sql;
    QString preparedText; // after ":name" became "?"
    QByteArray preparedBytes; // the same as sent, the key of the connection's kept statements
    QStringList paramNames;
    QHash<QString, QVariant> bindings;
    std::vector<std::optional<QVariant>> positional; // bind(int): by parameter mark, before the names

    // The input message of the last run, reused while the slots keep their types and lengths.
    Firebird::IMessageMetadata *inDescribed = nullptr;
    Firebird::IMessageMetadata *inMeta = nullptr;
    std::vector<std::array<int, 4>> inShape; // type, length, scale, character set per slot

    Firebird::IStatement *statement = nullptr;
    Firebird::IAttachment *preparedOn = nullptr;
    unsigned statementType = 0;
    Firebird::IMessageMetadata *outMeta = nullptr;
    // Where each column lies in the output message, read once: asking the metadata per value costs
    // more than decoding it.
    struct Coluna
    {
        unsigned nullOffset = 0, offset = 0, type = 0, length = 0, charSet = 0;
        int scale = 0, subType = 0;
    };
    std::vector<Coluna> colunas;
    // A text column's characters in a fetched row (a CHAR with its padding).
    static QByteArrayView texto(const Coluna &c, const unsigned char *data);
    QList<FieldDef> fields;
    QHash<QString, int> fieldIndex; // upper-case name -> column

    Firebird::IResultSet *cursor = nullptr;
    Firebird::ITransaction *cursorTransaction = nullptr;
    // Where the transaction of the open cursor (or of the statement being run) comes from, which
    // tells who ends it.
    enum class Source {
        None,
        Explicit,   // the connection's explicit transaction: its owner ends it
        Own,        // begun for this query, committed when the cursor closes
        OwnRead,    // the same, read-only: a close that meets a lost attachment loses nothing
        SharedRead, // the reuse scope's shared read: the connection ends it
    };
    Source source = Source::None;
    bool ownsTransaction() const { return source == Source::Own || source == Source::OwnRead; }
    enum class State {
        Closed,
        Open,
        // The last exec() ran; its count of changed rows is asked of the engine only when read.
        Executed,
        // The cursor was open when the connection attached again: reading on is an error, not an end.
        Dropped,
    };
    State state = State::Closed;
    bool isOpen() const { return state == State::Open; }
    quint64 openedInAction = 0; // Connection::userAction() when the cursor was opened
    bool atEnd = true;
    std::optional<qint64> affected;
    qint64 position = 0; // rows fetched so far
    std::vector<unsigned char> outBuffer;
    std::optional<FbStatus> fetchStatus; // one for every row's fetch
    mutable QList<QVariant> cache;
    mutable std::vector<bool> cached;

    // Outside an explicit transaction a statement new to the connection is prepared in a short
    // transaction of its own; with `spare` that one is handed back (read-only as `spareReadOnly` says)
    // for the run that follows instead of being committed, so that a lone statement costs one.
    void prepare(Firebird::ITransaction **spare = nullptr, bool spareReadOnly = true);
    void describeOutput();
    // `keep`: the statement goes to the connection's kept statements instead of being freed.
    void releaseStatement(bool keep = false) noexcept;
    void closeCursor();
    void closeQuietly() noexcept;
    void releaseCursorQuietly() noexcept; // the cursor's handle only, its transaction left as it is
    // The cursor reads in the shared read as the last reuse scope ends. The rows it has left, a few
    // as a kept data set has, are read now and served from memory, so that it holds no transaction;
    // past MaxRowsAhead it is opened again in a read-only transaction of its own and brought back to
    // the row it stood on. When that fails it is dropped, as by attaching again.
    void leaveSharedReadOpen() noexcept;
    static constexpr size_t MaxRowsAhead = 1000;
    // Reads the rows after the current one into rowsAhead, blobs included, until the cursor ends
    // (true) or more than `most` were read (false: the cursor goes on after them).
    bool readAhead(size_t most);
    // A read-only transaction of the query's own ends once its cursor has nothing left to give: the
    // current row (blobs read) and the rows ahead are served from memory, so that a read the caller
    // keeps open (a form's one-row look-up) holds nothing on the server.
    void endOwnReadAtItsEnd();
    struct RowAhead
    {
        std::vector<unsigned char> buffer;
        QList<QVariant> blobs; // the blob columns' values, read while their transaction lived
    };
    std::list<RowAhead> rowsAhead;
    // Reads the current row's blobs into the cache while the cursor's transaction lives.
    void readBlobs() const;
    void reopenAtRow(qint64 row) noexcept;
    // Builds the input message from the bindings; returns its metadata (caller releases) or null.
    Firebird::IMessageMetadata *buildInput(Firebird::ITransaction *tra, std::vector<unsigned char> &buffer);
    // A parameter on its way into the input message: its value, its bytes (text or blob) and the type
    // it travels as.
    struct InputSlot
    {
        QVariant value;
        QByteArray bytes;
        unsigned type;
    };
    const QVariant *boundValue(qsizetype i) const;
    void checkEveryParameterBound() const;
    void checkTextLength(const QByteArray &bytes) const;
    void encodeParameter(FbStatus &st, unsigned i, InputSlot &s, std::array<int, 4> &shape);
    void buildInputMetadata(FbStatus &st, std::vector<std::array<int, 4>> &&shape);
    void layOutInput(FbStatus &st, Firebird::ITransaction *tra, Firebird::IMessageMetadata *meta,
        const std::vector<InputSlot> &slots, std::vector<unsigned char> &buffer);
    void writeValue(
        FbStatus &st, Firebird::ITransaction *tra, unsigned i, const InputSlot &s, unsigned char *data);
    void writeBlob(FbStatus &st, Firebird::ITransaction *tra, const QByteArray &bytes, unsigned char *data);
    QVariant decode(int column) const;
    // The explicit transaction, `spare` (see prepare) or a new one of the query's own.
    Firebird::ITransaction *transactionForRun(bool readOnly = false, Firebird::ITransaction *spare = nullptr);
    // Prepares again when the connection was attached anew while the run's transaction began.
    void prepareAgainIfReattached(Firebird::ITransaction *tra);
    // Ends the transaction of `source` quietly (a shared read is left to the connection) and forgets it.
    void endTransactionQuietly() noexcept;
    void openCursor(bool readOnly, Firebird::ITransaction *spare = nullptr); // the body of Query::open

    // `waitedMs`: how long the failed call ran, so that a conflict that came only when the lock
    // timeout ran out is told apart from one that came at once (the engine reports both alike).
    // True for a lost attachment, which is then abandoned: before the clean-up that talks to it.
    bool abandonIfLost(const Firebird::FbException &e) const;
    // `ownTransaction`: a transaction of the query's own that the failure ends, rolled back only once
    // a lost attachment was abandoned.
    [[noreturn]] void fail(const Firebird::FbException &e, qint64 waitedMs = -1,
        Firebird::ITransaction *ownTransaction = nullptr);
};

} // namespace db
