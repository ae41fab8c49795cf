#include "db/connection.h"

#include "db/firebird_p.h"
#include "db/query.h"
#include "db/win1252.h"

#include <QElapsedTimer>
#include <atomic>
#include <ibase.h>

using namespace Firebird;

namespace db {

IMaster *fbMaster()
{
    static IMaster *master = fb_get_master_interface();
    return master;
}

IUtil *fbUtil()
{
    static IUtil *util = fbMaster()->getUtilInterface();
    return util;
}

IProvider *fbProvider()
{
    static IProvider *provider = fbMaster()->getDispatcher();
    return provider;
}

Error toError(const FbException &e, const QString &sql)
{
    IStatus *status = e.getStatus();
    char text[2048];
    fbUtil()->formatStatus(text, sizeof text, status);
    const ISC_STATUS *vector = status->getErrors();
    QList<qint64> codes;
    for (const ISC_STATUS *p = vector; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_gds)
            codes << qint64(*p++);
        else if (kind == isc_arg_cstring)
            p += 2;
        else
            ++p;
    }
    // Server messages come in the connection's character set.
    return Error(win1252::decode(text, qsizetype(strlen(text))), sql, int(isc_sqlcode(vector)), codes);
}

QByteArray encodeText(const QString &text)
{
    auto bytes = win1252::encode(text);
    if (!bytes)
        throw Error(Error::Kind::Conversion,
                    QStringLiteral("O texto \"%1\" tem caracteres que a base de dados (WIN1252) não aceita").arg(text));
    return *bytes;
}

IAttachment *ConnectionPrivate::checkedAttachment()
{
    if (!attachment && lost)
        reattach();
    if (!attachment) {
        Error fechada(Error::Kind::Usage, QStringLiteral("A conexão com a base de dados não está aberta"));
        fechada.markConnectionLost();
        raise(std::move(fechada));
    }
    return attachment;
}

IStatement *ConnectionPrivate::takeStatement(const QByteArray &text)
{
    for (auto it = keptStatements.begin(); it != keptStatements.end(); ++it) {
        if (it->text == text) {
            IStatement *statement = it->statement;
            keptStatements.erase(it);
            return statement;
        }
    }
    return nullptr;
}

void ConnectionPrivate::keepStatement(const QByteArray &text, IStatement *statement) noexcept
{
    keptStatements.push_front({ text, statement });
    while (keptStatements.size() > (reuseScopes > 0 ? MaxKeptStatements : 0)) {
        IStatement *oldest = keptStatements.back().statement;
        keptStatements.pop_back();
        freeStatementQuietly(oldest);
    }
}

void ConnectionPrivate::abandonAttachment() noexcept
{
    if (!attachment || abandoned)
        return;
    abandoned = true;
    FbQuietStatus st;
    attachment->cancelOperation(&st, fb_cancel_abort);
}

ITransaction *ConnectionPrivate::sharedReadTransaction()
{
    if (!sharedRead)
        sharedRead = startTransaction(true);
    return sharedRead;
}

void ConnectionPrivate::endSharedRead() noexcept
{
    if (!sharedRead)
        return;
    // It only read: a commit that fails (a lost server) loses nothing. Once its attachment is
    // abandoned, there is nobody to tell: the handle is only let go.
    if (abandoned) {
        sharedRead->release();
    } else {
        FbQuietStatus st;
        commitTransaction(sharedRead, &st);
        if (st.status->getState() & IStatus::STATE_ERRORS)
            sharedRead->release();
    }
    sharedRead = nullptr;
}

void ConnectionPrivate::freeKeptStatements() noexcept
{
    for (const KeptStatement &k : keptStatements)
        freeStatementQuietly(k.statement);
    keptStatements.clear();
}

bool ConnectionPrivate::idle() const
{
    if (transaction)
        return false;
    // Cursors of earlier user actions run in transactions of their own, which the server ended with
    // the attachment: whatever data sets a form keeps open, they hold no work of the action under way.
    for (const QueryPrivate *query : queries) {
        if (query->isOpen()
            && !(query->source != QueryPrivate::Source::Explicit && query->openedInAction != Connection::userAction()))
            return false;
    }
    return true;
}

void ConnectionPrivate::reattach()
{
    const QString keptDatabase = database;
    const QString keptUser = user;
    const QString keptPassword = password;
    for (QueryPrivate *query : queries) {
        if (query->isOpen())
            query->state = QueryPrivate::State::Dropped;
    }
    abandonAttachment();
    q->close();
    database = keptDatabase;
    user = keptUser;
    password = keptPassword;
    try {
        attach(false, 0);
    } catch (Error &e) {
        // Whatever the engine says (a login the server fails while it goes down included), this
        // connection was attached and is still lost.
        lost = true;
        e.markConnectionLost();
        raise(std::move(e));
    }
}

ITransaction *ConnectionPrivate::startTransaction(bool readOnly)
{
    // A row another user holds is waited for a while, never for ever: the wait ends in a lock
    // time-out error and the caller's rollback.
    const unsigned char timeout = lockTimeout > 0 ? isc_tpb_lock_timeout : 0;
    const unsigned char espera = lockTimeout == Connection::NoWait ? isc_tpb_nowait : isc_tpb_wait;
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                 espera, timeout, 4,
                                 static_cast<unsigned char>(lockTimeout & 0xFF),
                                 static_cast<unsigned char>((lockTimeout >> 8) & 0xFF),
                                 static_cast<unsigned char>((lockTimeout >> 16) & 0xFF),
                                 static_cast<unsigned char>((lockTimeout >> 24) & 0xFF)};
    const unsigned length = lockTimeout > 0 ? sizeof tpb : 5;
    static const unsigned char leitura[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
    for (bool again = true;; again = false) {
        IAttachment *att = checkedAttachment();
        FbStatus st;
        try {
            if (readOnly)
                return att->startTransaction(&st, sizeof leitura, leitura);
            return att->startTransaction(&st, length, tpb);
        } catch (const FbException &e) {
            Error error = toError(e, {});
            if (error.isConnectionLost())
                abandonAttachment();
            // The server went away and came back while nothing but idle reads used the attachment:
            // attach again once, so that the user's first action after the restart works.
            if (again && error.isConnectionLost() && idle()) {
                reattach();
                continue;
            }
            raise(std::move(error));
        }
    }
}

namespace {

// "host", "host/port" of "host[/port]:path"; empty for a local path (also "C:\...").
QString hostOf(const QString &database)
{
    const qsizetype colon = database.indexOf(QLatin1Char(':'));
    return colon > 1 ? database.left(colon) : QString();
}

} // namespace

void ConnectionPrivate::attach(bool create, int pageSize, bool forcedWrites)
{
    FbStatus st;
    IXpbBuilder *dpb = nullptr;
    QElapsedTimer relogio;
    try {
        dpb = fbUtil()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
        if (!password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        if (connectTimeout > 0)
            dpb->insertInt(&st, isc_dpb_connect_timeout, connectTimeout);
        // A path is the embedded engine's alone: a file it cannot open would otherwise be tried once
        // more through a server on this machine (the loopback provider), slowly, and opened there
        // unnoticed when that server can.
        if (hostOf(database).isEmpty())
            dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        const QByteArray path = database.toUtf8();
        relogio.start();
        if (create) {
            dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
            dpb->insertInt(&st, isc_dpb_page_size, pageSize);
            if (!forcedWrites)
                dpb->insertInt(&st, isc_dpb_force_write, 0);
            attachment = fbProvider()->createDatabase(&st, path.constData(), dpb->getBufferLength(&st),
                                                      dpb->getBuffer(&st));
        } else {
            attachment = fbProvider()->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st),
                                                      dpb->getBuffer(&st));
        }
        dpb->dispose();
    } catch (const FbException &e) {
        if (dpb)
            dpb->dispose();
        Error error = toError(e, {});
        const QString host = hostOf(database);
        // The engine reports a server that took the connection and never answered with the same
        // network codes as a refused one; only the time it took tells them apart.
        const bool rede = error.hasGdsCode(isc_network_error) || error.hasGdsCode(isc_net_read_err)
            || error.hasGdsCode(isc_connect_reject) || error.hasGdsCode(isc_net_connect_err);
        if (!host.isEmpty() && connectTimeout > 0 && rede && relogio.isValid()
            && relogio.elapsed() >= qint64(connectTimeout) * 1000 - 500) {
            Error semResposta(QStringLiteral("O servidor de banco de dados em %1 não responde.").arg(host)
                                  + QLatin1Char('\r') + error.message(),
                              {}, error.sqlCode(), error.gdsCodes());
            semResposta.markServerNotAnswering();
            throw semResposta;
        }
        throw error;
    }
}

void ConnectionPrivate::closeCursorsOf(ITransaction *tra) noexcept
{
    for (QueryPrivate *query : queries) {
        if (query->isOpen() && query->cursorTransaction == tra && query->source == QueryPrivate::Source::Explicit)
            query->closeQuietly();
    }
}

void ConnectionPrivate::endReuse() noexcept
{
    freeKeptStatements();
    // A data set a form keeps (the entity row) may have been opened again by the run.
    std::vector<QueryPrivate *> lendo;
    for (QueryPrivate *query : queries) {
        if (query->isOpen() && query->source == QueryPrivate::Source::SharedRead)
            lendo.push_back(query);
    }
    for (QueryPrivate *query : lendo) {
        if (queries.count(query) && query->isOpen() && query->source == QueryPrivate::Source::SharedRead)
            query->leaveSharedReadOpen();
    }
    endSharedRead();
}

namespace {

std::atomic<quint64> acaoUsuario{0};
std::atomic<quint64> finsDeTransacao{0};

} // namespace

void countTransactionEnd() noexcept
{
    ++finsDeTransacao;
}

quint64 Connection::transacoesEncerradas()
{
    return finsDeTransacao.load();
}

void Connection::startUserAction()
{
    ++acaoUsuario;
}

quint64 Connection::userAction()
{
    return acaoUsuario.load();
}

Connection::Connection() : d(std::make_unique<ConnectionPrivate>())
{
    d->q = this;
}

Connection::~Connection()
{
    close();
    // Queries that outlive their connection must not reach back into it.
    for (QueryPrivate *query : d->queries)
        query->connection = nullptr;
}

void Connection::open(const QString &database, const QString &user, const QString &password)
{
    close();
    d->database = database;
    d->user = user;
    d->password = password;
    d->attach(false, 0);
}

void Connection::create(const QString &database, const QString &user, const QString &password, int pageSize,
                        Writes writes)
{
    close();
    d->database = database;
    d->user = user;
    d->password = password;
    d->attach(true, pageSize, writes == Writes::Forced);
}

void Connection::close()
{
    for (QueryPrivate *query : d->queries) {
        query->closeQuietly();
        query->releaseStatement();
    }
    d->freeKeptStatements();
    d->endSharedRead();
    d->lost = false;
    if (d->transaction) {
        rollbackQuietly(d->transaction);
        d->transaction = nullptr;
    }
    if (d->attachment) {
        FbQuietStatus st;
        d->attachment->detach(&st);
        if (st.status->getState() & IStatus::STATE_ERRORS)
            d->attachment->release();
        d->attachment = nullptr;
    }
    d->abandoned = false;
}

void Connection::reconnect()
{
    d->reattach();
}

bool Connection::isOpen() const
{
    return d->attachment != nullptr;
}

QString Connection::database() const
{
    return d->database;
}

QString Connection::user() const
{
    return d->user;
}

void Connection::setLockTimeout(int seconds)
{
    d->lockTimeout = seconds < 0 ? NoWait : seconds;
}

int Connection::lockTimeout() const
{
    return d->lockTimeout;
}

void Connection::setConnectTimeout(int seconds)
{
    d->connectTimeout = qMax(0, seconds);
}

int Connection::connectTimeout() const
{
    return d->connectTimeout;
}

bool Connection::inTransaction() const
{
    return d->transaction != nullptr;
}

void Connection::begin()
{
    if (d->transaction)
        throw Error(Error::Kind::Usage, QStringLiteral("Já existe uma transação ativa nesta conexão"));
    d->transaction = d->startTransaction();
}

void Connection::commit()
{
    if (!d->transaction)
        throw Error(Error::Kind::Usage, QStringLiteral("Não há transação ativa para confirmar"));
    d->closeCursorsOf(d->transaction);
    FbStatus st;
    try {
        commitTransaction(d->transaction, &st);
        d->transaction = nullptr;
    } catch (const FbException &e) {
        // The transaction stays active: the caller may still roll it back.
        Error error = toError(e, QStringLiteral("COMMIT"));
        if (error.isConnectionLost())
            d->abandonAttachment();
        raise(std::move(error));
    }
}

void Connection::rollback()
{
    if (!d->transaction)
        return;
    d->closeCursorsOf(d->transaction);
    ITransaction *tra = d->transaction;
    d->transaction = nullptr;
    FbStatus st;
    try {
        rollbackTransaction(tra, &st);
    } catch (const FbException &e) {
        tra->release();
        Error error = toError(e, QStringLiteral("ROLLBACK"));
        // The server ended a lost attachment's transaction itself: nothing is left to undo, and a
        // clean-up path must not fail on it. The next statement meets the loss.
        if (error.isConnectionLost())
            return;
        throw error;
    }
}

void Connection::exec(const QString &sql, const QVariantMap &params)
{
    Query query(*this, sql);
    query.bindAll(params);
    query.exec();
}

StatementReuse::StatementReuse(Connection &connection) : m_connection(connection)
{
    ++m_connection.d_func()->reuseScopes;
}

StatementReuse::~StatementReuse()
{
    ConnectionPrivate *d = m_connection.d_func();
    if (--d->reuseScopes == 0)
        d->endReuse();
}

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    if (!connection.inTransaction()) {
        connection.begin();
        m_owns = true;
    }
}

Transaction::Transaction(Connection &connection, int lockTimeout) : m_connection(connection)
{
    if (connection.inTransaction())
        return;
    const int espera = connection.lockTimeout();
    connection.setLockTimeout(lockTimeout);
    try {
        connection.begin();
    } catch (...) {
        connection.setLockTimeout(espera);
        throw;
    }
    connection.setLockTimeout(espera);
    m_owns = true;
}

Transaction::~Transaction()
{
    if (m_owns && !m_done) {
        try {
            m_connection.rollback();
        } catch (...) {
            // Nothing left to do with a transaction that cannot even roll back (connection gone).
        }
    }
}

void Transaction::commit()
{
    if (m_owns && !m_done) {
        m_connection.commit();
        m_done = true;
    }
}

void Transaction::rollback()
{
    if (m_owns && !m_done) {
        m_done = true;
        m_connection.rollback();
    }
}

bool Transaction::isActive() const
{
    return m_connection.inTransaction() && !(m_owns && m_done);
}

} // namespace db
