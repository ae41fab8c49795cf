/*
 * Runs SQL statements on Firebird through its object API: it prepares the text, packs bound values
 * into an input message, and reads rows out of an output message described by column offsets.
 * open() fetches the first row at once, next() moves on, and field(), rowValues() and bruto() read
 * the current row from the same buffer. A run uses the connection's explicit transaction, its
 * shared read or one of the query's own, and source records which, since that decides who ends it.
 * Beginning a transaction may attach anew, so statements are checked against the current
 * attachment before they run. Ordinary closing commits an own transaction, while the quiet paths
 * roll it back.
 */
#include "db/query.h"

#include "db/connection.h"
#include "db/firebird_p.h"
#include "db/sqltext.h"
#include "db/win1252.h"

#include <atomic>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <ibase.h>

#include <cstring>

using namespace Firebird;

namespace db {

namespace {

// Character set numbers as the message metadata gives them. Columns in the first are handed on as
// raw bytes; other text is decoded as Windows-1252.
constexpr unsigned CharsetOctets = 1;
constexpr unsigned CharsetWin1252 = 53;
// Firebird counts dates from 17 November 1858 (Modified Julian Day 0).
constexpr qint64 JulianDayOfFirebirdZero = 2400001;
constexpr qint64 TimeUnitsPerMs = 10; // ISC_TIME is in 1/10 000 s
// A varying field's length is 16 bits; Firebird takes at most this many bytes in one.
constexpr qsizetype MaxVarying = 32765;
// A slot of the input message that keeps the type the statement described.
constexpr int Unchanged = -1;

ISC_DATE toIscDate(const QDate &d)
{
    // 17 November 1858 is Julian day 2400001 and so becomes 0; earlier dates become negative.
    return ISC_DATE(d.toJulianDay() - JulianDayOfFirebirdZero);
}

QDate fromIscDate(ISC_DATE d)
{
    return QDate::fromJulianDay(qint64(d) + JulianDayOfFirebirdZero);
}

ISC_TIME toIscTime(const QTime &t)
{
    // One second is 1000 ms and becomes 10000 units.
    return ISC_TIME(t.msecsSinceStartOfDay()) * TimeUnitsPerMs;
}

QTime fromIscTime(ISC_TIME t)
{
    // The division drops what is finer than a millisecond, so such a time does not survive a round
    // trip through QTime.
    return QTime::fromMSecsSinceStartOfDay(int(t / TimeUnitsPerMs));
}

FieldType fieldTypeOf(unsigned type, int scale, int subType)
{
    switch (type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return FieldType::String;
    case SQL_SHORT:
    case SQL_LONG:
        // Firebird states decimals as a negative scale: a NUMERIC with two decimals is an integer
        // with scale -2, and one with scale 0 counts as a plain integer.
        return scale < 0 ? FieldType::Decimal : FieldType::Integer;
    case SQL_INT64:
        return scale < 0 ? FieldType::Decimal : FieldType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FieldType::Double;
    case SQL_TYPE_DATE:
        return FieldType::Date;
    case SQL_TYPE_TIME:
        return FieldType::Time;
    case SQL_TIMESTAMP:
        return FieldType::DateTime;
    case SQL_BLOB:
        return subType == 1 ? FieldType::Memo : FieldType::Blob;
    case SQL_BOOLEAN:
        return FieldType::Boolean;
    default:
        return FieldType::String;
    }
}

int metaType(const QVariant &v)
{
    return v.metaType().id();
}

} // namespace

void QueryPrivate::fail(const FbException &e, qint64 waitedMs, ITransaction *ownTransaction)
{
    // Raises the Firebird failure as an Error, after marking a lock wait that ran out, letting go
    // of a lost attachment and rolling back the transaction passed in. A caller that has already
    // ended its transaction passes none.
    Error error = toError(e, sql);
    const int timeout = connection ? connection->d_func()->lockTimeout : 0;
    // The engine counts the wait in whole seconds and may end it up to one early; a conflict with a
    // transaction that ended comes at once.
    const qint64 limite = timeout > 1 ? qint64(timeout - 1) * 1000 - 100 : 500;
    // With a timeout of 10 s the limit is 9 * 1000 - 100 = 8900 ms, and with 1 s it is 500 ms. A
    // waitedMs of -1 stays under both, so failures that were not timed are not taken for a lock
    // timeout.
    if (timeout > 0 && waitedMs >= limite && error.isDeadlock())
        error.markLockTimeout();
    if (connection && error.isConnectionLost())
        connection->d_func()->abandonAttachment();
    if (ownTransaction)
        rollbackQuietly(ownTransaction);
    raise(std::move(error));
}

bool QueryPrivate::abandonIfLost(const FbException &e) const
{
    // The Error is built here just to classify the failure, so it carries no SQL; the caller
    // raises its own. The result is true for a lost connection even when the query has no
    // connection left to abandon.
    if (!toError(e, {}).isConnectionLost())
        return false;
    if (connection)
        connection->d_func()->abandonAttachment();
    return true;
}

void QueryPrivate::releaseStatement(bool keep) noexcept
{
    if (inMeta) {
        inMeta->release();
        inMeta = nullptr;
    }
    if (inDescribed) {
        inDescribed->release();
        inDescribed = nullptr;
    }
    inShape.clear();
    if (outMeta) {
        outMeta->release();
        outMeta = nullptr;
    }
    // The affected count is asked of the statement, so an executed state cannot outlast it.
    if (state == State::Executed)
        state = State::Closed;
    affected.reset();
    // The connection keeps the statement under preparedBytes, so those bytes must still be the
    // ones it was prepared from: release before changing them. A statement of an earlier
    // attachment or a DDL command is freed instead.
    if (statement && keep && connection && preparedOn && preparedOn == connection->d_func()->attachment
        && statementType != isc_info_sql_stmt_ddl) {
        connection->d_func()->keepStatement(preparedBytes, statement);
        statement = nullptr;
    }
    if (statement) {
        freeStatementQuietly(statement);
        statement = nullptr;
    }
    preparedOn = nullptr;
}

void QueryPrivate::prepare(ITransaction **spare, bool spareReadOnly)
{
    // Makes statement, paramNames and the column layout fit sql on the current attachment. When a
    // new statement is prepared in a transaction begun here and spare is given, that transaction
    // is handed over through spare for the caller to run in and end. In the other cases spare is
    // left as it was.
    if (!connection)
        throw Error(Error::Kind::Usage, QStringLiteral("A conexão desta consulta não existe mais"), sql);
    ConnectionPrivate *c = connection->d_func();
    IAttachment *att = c->checkedAttachment();
    // Repeated runs stop here, which keeps the fields, the input metadata and its shape from one
    // run to the next.
    if (statement && preparedOn == att)
        return;
    // Comes before preparedBytes is overwritten, because a kept statement is filed under the old
    // bytes.
    releaseStatement();
    if (sql.trimmed().isEmpty())
        throw Error(Error::Kind::Usage, QStringLiteral("Comando SQL vazio"));
    const ParsedSql parsed = parseNamedParameters(sql);
    preparedText = parsed.text;
    paramNames = parsed.names;
    preparedBytes = encodeText(preparedText);
    fields.clear();
    fieldIndex.clear();
    colunas.clear();

    FbStatus st;
    if (IStatement *kept = c->takeStatement(preparedBytes)) {
        // No transaction is begun on this path, so spare stays null and transactionForRun picks
        // one later.
        statement = kept;
        preparedOn = att;
        try {
            // Both were fetched with the statement: no round trip.
            statementType = statement->getType(&st);
            outMeta = statement->getOutputMetadata(&st);
            describeOutput();
        } catch (const FbException &e) {
            releaseStatement();
            fail(e);
        }
        return;
    }

    // Preparing needs a transaction; use the explicit one, the shared read of a reuse scope (but
    // for a statement that will write in the one it was prepared in) or a short one of our own.
    ITransaction *tra = c->transaction;
    bool own = tra == nullptr;
    // open() passes a read-only spare and may prepare in the shared read; exec() passes a writable
    // one and gets a transaction in which it can also run.
    if (own && c->reuseScopes > 0 && (!spare || spareReadOnly)) {
        tra = c->sharedReadTransaction();
        own = false;
    } else if (own) {
        // Without a spare the transaction serves the preparation alone, so read-only is enough and
        // it is committed below.
        tra = c->startTransaction(spare ? spareReadOnly : true);
    }
    att = c->attachment; // beginning may have attached anew
    try {
        statement = att->prepare(&st, tra, unsigned(preparedBytes.size()), preparedBytes.constData(), 3,
                                 IStatement::PREPARE_PREFETCH_METADATA);
        preparedOn = att;
        statementType = statement->getType(&st);
        outMeta = statement->getOutputMetadata(&st);
        describeOutput();
        // Handing over is the last step that can matter to the catch below: until then a failure
        // rolls back the transaction begun here.
        if (own && spare)
            *spare = tra;
        else if (own)
            commitTransaction(tra, &st);
    } catch (const FbException &e) {
        releaseStatement();
        fail(e, -1, own ? tra : nullptr);
    }
}

void QueryPrivate::describeOutput()
{
    // Fills fields, fieldIndex and colunas, which share one column index and must be empty on
    // entry; prepare() clears them. Offsets and types are copied out of the metadata so that
    // reading a row needs no call for them.
    FbStatus ms;
    const unsigned count = outMeta->getCount(&ms);
    for (unsigned i = 0; i < count; ++i) {
        FieldDef def;
        // The alias comes first, and a column without one goes by its field name.
        def.name = win1252::decode(QByteArray(outMeta->getAlias(&ms, i)));
        if (def.name.isEmpty())
            def.name = win1252::decode(QByteArray(outMeta->getField(&ms, i)));
        QString key = def.name.toUpper();
        // Repeated names get a suffix, as the platform's data sets do.
        for (int n = 1; fieldIndex.contains(key); ++n)
            key = def.name.toUpper() + QLatin1Char('_') + QString::number(n);
        if (key != def.name.toUpper())
            def.name = key;
        const unsigned type = outMeta->getType(&ms, i);
        const int scale = outMeta->getScale(&ms, i);
        def.type = fieldTypeOf(type, scale, outMeta->getSubType(&ms, i));
        def.scale = scale < 0 ? -scale : 0;
        def.size = (type == SQL_TEXT || type == SQL_VARYING) ? int(outMeta->getLength(&ms, i)) : 0;
        def.required = !outMeta->isNullable(&ms, i);
        // Taken before the append, so the size is the index the new field is about to get.
        fieldIndex.insert(key, int(fields.size()));
        fields << def;
        colunas.push_back({ outMeta->getNullOffset(&ms, i), outMeta->getOffset(&ms, i), type, outMeta->getLength(&ms, i),
            outMeta->getCharSet(&ms, i), scale, outMeta->getSubType(&ms, i) });
    }
    // The buffer has the exact length of one output message; fetches write a whole row into it.
    outBuffer.assign(outMeta->getMessageLength(&ms), 0);
}

const QVariant *QueryPrivate::boundValue(qsizetype i) const
{
    // A value bound by position wins over one bound by name. The result is a null pointer just
    // when nothing was bound: a bound NULL gives a pointer to a null QVariant and so passes
    // checkEveryParameterBound.
    if (i < qsizetype(positional.size()) && positional[size_t(i)])
        return &*positional[size_t(i)];
    const auto it = bindings.constFind(paramNames[i]);
    return it == bindings.constEnd() ? nullptr : &*it;
}

void QueryPrivate::checkEveryParameterBound() const
{
    for (qsizetype i = 0; i < paramNames.size(); ++i) {
        if (!boundValue(i))
            throw Error(Error::Kind::Usage, QStringLiteral("O parâmetro :%1 não recebeu valor").arg(paramNames[i]), sql);
    }
}

void QueryPrivate::checkTextLength(const QByteArray &bytes) const
{
    // writeValue stores the length in 16 bits, so a longer text has to stop before it gets there.
    if (bytes.size() > MaxVarying)
        throw Error(Error::Kind::Conversion,
            QStringLiteral("Um parâmetro de texto aceita no máximo %1 bytes; este tem %2")
                .arg(MaxVarying)
                .arg(bytes.size()),
            sql);
}

// Each value travels as its own type; Firebird converts it to the column's. A text slot is as long as
// the parameter's own text type when the value fits, so the message keeps its shape from run to run.
void QueryPrivate::encodeParameter(FbStatus &st, unsigned i, InputSlot &s, std::array<int, 4> &shape)
{
    IMessageMetadata *described = inDescribed;
    // Slots beyond the named parameters keep an invalid value and travel as NULL.
    if (i < unsigned(paramNames.size()))
        s.value = *boundValue(qsizetype(i));
    const unsigned describedType = described->getType(&st, i);
    const bool null = !s.value.isValid() || s.value.isNull();
    const int t = metaType(s.value);
    const auto varying = [&](int charset) {
        // A slot described as 40 bytes keeps 40 for a 3-byte value and grows to 50 for a 50-byte
        // one. An empty text in a slot that is not text still gets length 1.
        checkTextLength(s.bytes);
        const bool text = describedType == SQL_VARYING || describedType == SQL_TEXT;
        const int own = text ? int(described->getLength(&st, i)) : 0;
        s.type = SQL_VARYING;
        shape = { SQL_VARYING, int(std::max<qsizetype>({ 1, s.bytes.size(), own })), 0, charset };
    };
    // A NULL keeps the described type and leaves shape at Unchanged. Going from a value to NULL or
    // back therefore alters the shape and has the metadata built again.
    if (null) {
        s.type = describedType;
    } else if (describedType == SQL_BLOB) {
        // Tested before the text types, so a string bound to a blob slot travels as a blob and
        // does not meet the varying length limit. The shape stays Unchanged because the described
        // slot already fits.
        s.type = SQL_BLOB;
        s.bytes = t == QMetaType::QByteArray ? s.value.toByteArray()
                                             : encodeText(Field({}, {}, s.value).asString());
    } else if (t == QMetaType::QString) {
        s.bytes = encodeText(s.value.toString());
        varying(CharsetWin1252);
    } else if (t == QMetaType::QByteArray) {
        s.bytes = s.value.toByteArray();
        varying(CharsetOctets);
    } else if (t == QMetaType::Double || t == QMetaType::Float) {
        s.type = SQL_DOUBLE;
        shape = { SQL_DOUBLE, int(sizeof(double)), 0, Unchanged };
    } else if (t == qMetaTypeId<Money>() || t == qMetaTypeId<Decimal>()) {
        s.type = SQL_INT64;
        // The scale goes into the metadata and the bare units into the message: {-1050, 2} travels
        // as -1050 with scale -2. Values with different scales thus need different metadata.
        shape = { SQL_INT64, int(sizeof(ISC_INT64)), -Field({}, {}, s.value).asDecimal().scale, Unchanged };
    } else if (t == QMetaType::QDate) {
        s.type = SQL_TYPE_DATE;
        shape = { SQL_TYPE_DATE, int(sizeof(ISC_DATE)), 0, Unchanged };
    } else if (t == QMetaType::QTime) {
        s.type = SQL_TYPE_TIME;
        shape = { SQL_TYPE_TIME, int(sizeof(ISC_TIME)), 0, Unchanged };
    } else if (t == QMetaType::QDateTime) {
        s.type = SQL_TIMESTAMP;
        // A boolean for a slot of another type falls through to the integer case below.
        shape = { SQL_TIMESTAMP, int(sizeof(ISC_TIMESTAMP)), 0, Unchanged };
    } else if (t == QMetaType::Bool && describedType == SQL_BOOLEAN) {
        s.type = SQL_BOOLEAN;
    } else {
        // Integers, and booleans for the suite's numeric flags.
        s.type = SQL_INT64;
        shape = { SQL_INT64, int(sizeof(ISC_INT64)), 0, Unchanged };
    }
}

void QueryPrivate::buildInputMetadata(FbStatus &st, std::vector<std::array<int, 4>> &&shape)
{
    // The builder starts from the described metadata, so a slot marked Unchanged needs no call at
    // all.
    IMetadataBuilder *builder = inDescribed->getBuilder(&st);
    const auto release = qScopeGuard([&] { builder->release(); });
    for (unsigned i = 0; i < unsigned(shape.size()); ++i) {
        const auto &[type, length, scale, charset] = shape[i];
        if (type == Unchanged)
            continue;
        builder->setType(&st, i, unsigned(type));
        builder->setLength(&st, i, unsigned(length));
        if (type == SQL_INT64)
            builder->setScale(&st, i, scale);
        if (charset != Unchanged)
            builder->setCharSet(&st, i, unsigned(charset));
    }
    // The new metadata is obtained before the old is released; if this throws, inMeta and inShape
    // still belong together.
    IMessageMetadata *built = builder->getMetadata(&st);
    if (inMeta)
        inMeta->release();
    inMeta = built;
    inShape = std::move(shape);
}

void QueryPrivate::writeBlob(FbStatus &st, ITransaction *tra, const QByteArray &bytes, unsigned char *data)
{
    ISC_QUAD id;
    // The blob id belongs to the transaction the blob is created in, so tra must be the one the
    // statement runs in.
    IBlob *blob = connection->d_func()->attachment->createBlob(&st, tra, &id, 0, nullptr);
    constexpr qsizetype Chunk = 32768;
    // 70000 bytes go out as segments of 32768, 32768 and 4464. Empty bytes write no segment and
    // still leave a valid, empty blob.
    for (qsizetype off = 0; off < bytes.size(); off += Chunk) {
        const qsizetype n = std::min(Chunk, bytes.size() - off);
        blob->putSegment(&st, unsigned(n), bytes.constData() + off);
    }
    blob->close(&st);
    std::memcpy(data, &id, sizeof id);
}

void QueryPrivate::writeValue(
    FbStatus &st, ITransaction *tra, unsigned i, const InputSlot &s, unsigned char *data)
{
    const Field value({}, {}, s.value);
    switch (s.type) {
    case SQL_VARYING: {
        // A varying value is a 16-bit length followed by its bytes. The slot may be longer than
        // the value; the rest stays zero from layOutInput.
        const auto length = static_cast<unsigned short>(s.bytes.size());
        std::memcpy(data, &length, sizeof length);
        std::memcpy(data + sizeof length, s.bytes.constData(), size_t(s.bytes.size()));
        break;
    }
    case SQL_DOUBLE: {
        const double v = value.asDouble();
        std::memcpy(data, &v, sizeof v);
        break;
    }
    case SQL_INT64: {
        // For amounts the units alone are written, because encodeParameter has already put their
        // scale into the metadata.
        const qint64 v
            = (metaType(s.value) == qMetaTypeId<Money>() || metaType(s.value) == qMetaTypeId<Decimal>())
            ? value.asDecimal().units
            : value.asInt64();
        std::memcpy(data, &v, sizeof v);
        break;
    }
    case SQL_TYPE_DATE: {
        const ISC_DATE v = toIscDate(value.asDate());
        std::memcpy(data, &v, sizeof v);
        break;
    }
    case SQL_TYPE_TIME: {
        const ISC_TIME v = toIscTime(value.asTime());
        std::memcpy(data, &v, sizeof v);
        break;
    }
    case SQL_TIMESTAMP: {
        const QDateTime dt = value.asDateTime();
        ISC_TIMESTAMP v { toIscDate(dt.date()), toIscTime(dt.time()) };
        std::memcpy(data, &v, sizeof v);
        break;
    }
    case SQL_BOOLEAN:
        *data = value.asBool() ? 1 : 0;
        break;
    case SQL_BLOB:
        writeBlob(st, tra, s.bytes, data);
        break;
    default:
        throw Error(Error::Kind::Conversion,
            QStringLiteral("Valor de tipo não suportado para o parâmetro :%1").arg(paramNames.value(int(i))),
            sql);
    }
}

void QueryPrivate::layOutInput(FbStatus &st, ITransaction *tra, IMessageMetadata *meta,
    const std::vector<InputSlot> &slots, std::vector<unsigned char> &buffer)
{
    // Offsets and message length come from the final metadata, not the described one, since
    // changed types and lengths move the slots. Zeroing clears the unused tail of texts and the
    // data of NULL slots.
    buffer.assign(meta->getMessageLength(&st), 0);
    unsigned char *base = buffer.data();
    for (unsigned i = 0; i < unsigned(slots.size()); ++i) {
        const InputSlot &s = slots[i];
        auto *nullFlag = reinterpret_cast<short *>(base + meta->getNullOffset(&st, i));
        unsigned char *data = base + meta->getOffset(&st, i);
        // A NULL is told by the flag alone, so writeValue is not reached with one.
        if (!s.value.isValid() || s.value.isNull()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        writeValue(st, tra, i, s, data);
    }
}

IMessageMetadata *QueryPrivate::buildInput(ITransaction *tra, std::vector<unsigned char> &buffer)
{
    // Turns the bound values into an input message and returns the metadata that describes it, or
    // null with an untouched buffer when there are no parameters. It first settles the shape of
    // the slots and then writes the data, because the offsets depend on the shape. Blobs are
    // created along the way, so it needs the transaction of the run.
    if (paramNames.isEmpty())
        return nullptr;
    checkEveryParameterBound();
    FbStatus st;
    // Asked for once per prepared statement; releaseStatement drops it.
    if (!inDescribed)
        inDescribed = statement->getInputMetadata(&st);
    const unsigned count = inDescribed->getCount(&st);
    std::vector<InputSlot> slots(count);
    std::vector<std::array<int, 4>> shape(count, { Unchanged, 0, 0, 0 });
    for (unsigned i = 0; i < count; ++i)
        encodeParameter(st, i, slots[i], shape[i]);
    // Runs whose values have the same types, lengths and scales reuse the metadata of the last
    // run.
    if (!inMeta || shape != inShape)
        buildInputMetadata(st, std::move(shape));
    // The caller releases its reference; the query keeps its own for the next run.
    IMessageMetadata *meta = inMeta;
    meta->addRef();
    layOutInput(st, tra, meta, slots, buffer);
    return meta;
}

ITransaction *QueryPrivate::transactionForRun(bool readOnly, ITransaction *spare)
{
    // Picks the transaction in this order: the explicit one, the spare left by prepare(), the
    // shared read of a reuse scope, a new one. source is set along with it and must match, as
    // closing commits or rolls back by it. A spare must have been begun with the same readOnly.
    ConnectionPrivate *c = connection->d_func();
    if (c->transaction) {
        source = Source::Explicit;
        return c->transaction;
    }
    if (spare) {
        source = readOnly ? Source::OwnRead : Source::Own;
        return spare;
    }
    if (readOnly && c->reuseScopes > 0) {
        ITransaction *tra = c->sharedReadTransaction();
        source = Source::SharedRead;
        return tra;
    }
    ITransaction *tra = c->startTransaction(readOnly);
    source = readOnly ? Source::OwnRead : Source::Own;
    return tra;
}

void QueryPrivate::endTransactionQuietly() noexcept
{
    // The shared read is the connection's to end.
    if (cursorTransaction && ownsTransaction())
        rollbackQuietly(cursorTransaction);
    cursorTransaction = nullptr;
    source = Source::None;
}

void QueryPrivate::prepareAgainIfReattached(ITransaction *tra)
{
    // transactionForRun may have attached anew, which leaves the statement on an attachment that
    // is gone.
    if (statement && preparedOn == connection->d_func()->attachment)
        return;
    try {
        prepare();
    } catch (...) {
        // The transaction is stored first so that the quiet end can find it and, going by source,
        // roll it back if it is the query's own.
        cursorTransaction = tra;
        endTransactionQuietly();
        throw;
    }
}

void QueryPrivate::closeCursor()
{
    FbStatus st;
    // Taken now, because closeQuietly resets source before the test in the catch.
    const bool soLeitura = source == Source::OwnRead;
    try {
        // Each handle is let go once it ended; one that failed to end is released by closeQuietly.
        if (cursor) {
            // The cursor closes before its transaction is committed. An explicit transaction or
            // the shared read stays open.
            cursor->close(&st);
            cursor = nullptr;
        }
        if (cursorTransaction && ownsTransaction()) {
            commitTransaction(cursorTransaction, &st);
            cursorTransaction = nullptr;
        }
    } catch (const FbException &e) {
        // Asked before closeQuietly and fail, since it decides whether the failure is told at all.
        const bool perdida = abandonIfLost(e);
        closeQuietly();
        // A read whose attachment went with the server loses nothing by closing: a form that kept it
        // open can read again once attached anew. A write that may not have been committed is told.
        if (!(soLeitura && perdida))
            fail(e);
    }
    cursorTransaction = nullptr;
    source = Source::None;
    if (state == State::Open)
        state = State::Closed;
    atEnd = true;
    rowsAhead.clear();
}

void QueryPrivate::releaseCursorQuietly() noexcept
{
    if (!cursor)
        return;
    FbQuietStatus st;
    // This status does not throw, which a noexcept method needs. A successful close also gives up
    // the handle; after a failed one it must be released by hand.
    cursor->close(&st);
    if (st.status->getState() & IStatus::STATE_ERRORS)
        cursor->release();
    cursor = nullptr;
}

void QueryPrivate::closeQuietly() noexcept
{
    // Leaves the query closed without raising, for failure paths and the destructor. The cursor
    // goes before the transaction it reads in.
    releaseCursorQuietly();
    endTransactionQuietly();
    if (state == State::Open)
        state = State::Closed;
    atEnd = true;
    rowsAhead.clear();
}

void QueryPrivate::readBlobs() const
{
    // Brings the current row's blobs into the cache while their transaction still lives; the row
    // buffer holds just their ids.
    for (int i = 0; i < int(colunas.size()); ++i) {
        if (colunas[size_t(i)].type == SQL_BLOB)
            decode(i);
    }
}

bool QueryPrivate::readAhead(size_t most)
{
    // Fetches the following rows into rowsAhead and gives true when the end came with at most
    // `most` rows queued. On false the extra row is queued as well, so none is lost: with most = 0
    // a second row is read and next() serves it. The fetches and decode() work on the current
    // row's members, so these are saved and put back on leaving.
    const std::vector<unsigned char> atual = outBuffer;
    const QList<QVariant> valores = cache;
    const std::vector<bool> lidos = cached;
    const auto volta = qScopeGuard([&] {
        outBuffer = atual;
        cache = valores;
        cached = lidos;
    });
    FbStatus st;
    while (cursor->fetchNext(&st, outBuffer.data()) == IStatus::RESULT_OK) {
        RowAhead r { outBuffer, {} };
        for (int i = 0; i < int(colunas.size()); ++i) {
            if (colunas[size_t(i)].type == SQL_BLOB) {
                // Without this decode() would return the blob cached for the previous row.
                cached[size_t(i)] = false;
                r.blobs << decode(i);
            }
        }
        rowsAhead.push_back(std::move(r));
        if (rowsAhead.size() > most)
            return false;
    }
    return true;
}

void QueryPrivate::endOwnReadAtItsEnd()
{
    // Ends the query's own read early while leaving it open to its user. closeCursor() marks the
    // query closed, at its end and without queued rows, so these three are put back after it. The
    // current row stays readable from outBuffer, its blobs from the cache.
    readBlobs();
    const bool fim = atEnd;
    std::list<RowAhead> linhas = std::move(rowsAhead);
    closeCursor();
    state = State::Open;
    atEnd = fim;
    rowsAhead = std::move(linhas);
}

void QueryPrivate::leaveSharedReadOpen() noexcept
{
    // Detaches an open query from the shared read so that the connection can end it. What is left
    // is read into memory, or, when it exceeds MaxRowsAhead, read again through a cursor in a
    // transaction of its own. If that fails the query becomes Dropped, which next() reports.
    if (atEnd || !cursor) {
        closeQuietly();
        state = State::Open; // at its end: nothing left to read, nothing held
        atEnd = true;
        return;
    }
    bool cabe = true;
    try {
        readBlobs();
        cabe = readAhead(MaxRowsAhead);
        // The reopened cursor will deliver these rows itself; keeping them would serve them twice.
        if (!cabe)
            rowsAhead.clear();
    } catch (const FbException &e) {
        abandonIfLost(e);
        closeQuietly();
        state = State::Dropped;
        return;
    } catch (...) {
        closeQuietly();
        state = State::Dropped;
        return;
    }
    // Closing the cursor ends nothing: the shared read is the connection's.
    releaseCursorQuietly();
    cursorTransaction = nullptr;
    source = Source::None;
    // Comes after the old cursor and transaction are let go, since reopening fills the same
    // members.
    if (!cabe)
        reopenAtRow(position);
}

void QueryPrivate::reopenAtRow(qint64 linha) noexcept
{
    // Runs the statement again in a new read-only transaction and goes forward to row linha,
    // counted from 0. The row is found by its count in the result, not by its contents. Failures
    // do not leave this method: they make the query Dropped.
    ConnectionPrivate *c = connection->d_func();
    ITransaction *tra = nullptr;
    IMessageMetadata *in = nullptr;
    const auto dropCursor = [&]() noexcept {
        if (in)
            in->release();
        // Covers a failure before the transaction was stored in cursorTransaction; afterwards
        // closeQuietly rolls it back, and doing both would end it twice.
        if (tra && !cursorTransaction)
            rollbackQuietly(tra);
        closeQuietly();
        state = State::Dropped;
    };
    try {
        tra = c->startTransaction(true);
        // Beginning it may have attached anew, which dropped this cursor with every other.
        if (state != State::Open || !statement || preparedOn != c->attachment) {
            rollbackQuietly(tra);
            state = State::Dropped;
            atEnd = true;
            return;
        }
        cursorTransaction = tra;
        source = Source::OwnRead;
        std::vector<unsigned char> inBuffer;
        in = buildInput(tra, inBuffer);
        FbStatus st;
        cursor = statement->openCursor(&st, tra, in, in ? inBuffer.data() : nullptr, outMeta, 0);
        if (in)
            in->release();
        in = nullptr;
        // Row 2 takes three fetches: rows 0, 1 and 2. A result that has become shorter leaves the
        // query at its end.
        for (qint64 i = 0; i <= linha && !atEnd; ++i)
            atEnd = cursor->fetchNext(&st, outBuffer.data()) != IStatus::RESULT_OK;
        // Cached values came from the earlier run, so they are decoded afresh from the new buffer.
        cached.assign(cached.size(), false);
    } catch (const FbException &e) {
        abandonIfLost(e);
        dropCursor();
    } catch (...) {
        dropCursor();
    }
}

QByteArrayView QueryPrivate::texto(const Coluna &c, const unsigned char *data)
{
    const char *chars = reinterpret_cast<const char *>(data);
    // A fixed text fills its whole declared length, blanks included, while a varying one begins
    // with its 16-bit length. The view points into the row buffer and holds until that is
    // overwritten by the next row.
    if (c.type != SQL_VARYING)
        return QByteArrayView(chars, c.length);
    unsigned short n;
    std::memcpy(&n, data, sizeof n);
    return QByteArrayView(chars + sizeof n, n);
}

QVariant QueryPrivate::decode(int column) const
{
    // Turns one column of the current row into a QVariant and caches it, so a blob is fetched once
    // per row. NULL gives an invalid QVariant, as does a query that is closed or at its end. The
    // column must be in range; the public methods check it.
    if (!isOpen() || atEnd)
        return {};
    if (cached[size_t(column)])
        return cache[column];
    const Coluna &c = colunas[size_t(column)];
    const unsigned char *base = outBuffer.data();
    QVariant v;
    if (*reinterpret_cast<const short *>(base + c.nullOffset) == 0) {
        const unsigned char *data = base + c.offset;
        const unsigned type = c.type;
        const int scale = c.scale;
        auto integer = [&](qint64 raw) {
            // 1050 with scale -2 becomes Decimal {1050, 2}, that is 10.50.
            return scale < 0 ? QVariant::fromValue(Decimal{raw, -scale}) : QVariant::fromValue<qint64>(raw);
        };
        switch (type) {
        case SQL_TEXT:
        case SQL_VARYING: {
            QByteArrayView t = texto(c, data);
            if (c.charSet == CharsetOctets) {
                v = t.toByteArray();
            } else {
                if (type == SQL_TEXT) {
                    // Fixed texts are padded with blanks by the database, and these are cut.
                    // Trailing blanks of a varying text are data and stay, as do those of raw
                    // bytes.
                    while (!t.empty() && t.back() == ' ')
                        t.chop(1);
                }
                v = win1252::decode(t.data(), t.size());
            }
            break;
        }
        case SQL_SHORT: {
            short n;
            std::memcpy(&n, data, sizeof n);
            v = integer(n);
            break;
        }
        case SQL_LONG: {
            ISC_LONG n;
            std::memcpy(&n, data, sizeof n);
            v = integer(n);
            break;
        }
        case SQL_INT64: {
            ISC_INT64 n;
            std::memcpy(&n, data, sizeof n);
            v = integer(n);
            break;
        }
        case SQL_FLOAT: {
            float f;
            std::memcpy(&f, data, sizeof f);
            v = double(f);
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double f;
            std::memcpy(&f, data, sizeof f);
            v = f;
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE n;
            std::memcpy(&n, data, sizeof n);
            v = fromIscDate(n);
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME n;
            std::memcpy(&n, data, sizeof n);
            v = fromIscTime(n);
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP n;
            std::memcpy(&n, data, sizeof n);
            v = QDateTime(fromIscDate(n.timestamp_date), fromIscTime(n.timestamp_time));
            break;
        }
        case SQL_BOOLEAN:
            v = *data != 0;
            break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, data, sizeof id);
            QByteArray bytes;
            FbStatus st;
            try {
                // The id can be read while cursorTransaction lives, which is why readBlobs() runs
                // before that transaction is ended.
                IBlob *blob = connection->d_func()->attachment->openBlob(&st, cursorTransaction, &id, 0, nullptr);
                char chunk[32768];
                for (;;) {
                    unsigned got = 0;
                    const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
                    // A segment longer than the chunk comes in parts with another result code, so
                    // only the lack of data ends the loop.
                    if (rc == IStatus::RESULT_NO_DATA)
                        break;
                    bytes.append(chunk, got);
                }
                blob->close(&st);
            } catch (const FbException &e) {
                abandonIfLost(e);
                raise(toError(e, sql));
            }
            v = c.subType == 1 ? QVariant(win1252::decode(bytes)) : QVariant(bytes);
            break;
        }
        default:
            break;
        }
    }
    // NULLs and types without a case are cached too, as an invalid value.
    cache[column] = v;
    cached[size_t(column)] = true;
    return v;
}

Query::Query(Connection &connection, const QString &sql) : d(std::make_unique<QueryPrivate>())
{
    d->connection = &connection;
    d->sql = sql;
    // Registers with the connection, which is not owned and may go first; hence the tests for a
    // null connection elsewhere.
    connection.d_func()->queries.insert(d.get());
}

Query::~Query()
{
    if (d->connection) {
        // The cursor must end before its statement is handed back for reuse. Being quiet, this
        // rolls back an own transaction: work done by a procedure opened with open() is committed
        // by close(), not by destroying the query.
        d->closeQuietly();
        d->releaseStatement(true);
        d->connection->d_func()->queries.erase(d.get());
    }
}

void Query::setSql(const QString &sql)
{
    // Closing can raise; the old SQL and bindings are then still in place.
    close();
    if (d->connection)
        d->releaseStatement(true);
    d->sql = sql;
    d->bindings.clear();
    d->positional.clear();
}

const QString &Query::sql() const
{
    return d->sql;
}

void Query::bind(const QString &name, const QVariant &value)
{
    // ":Codigo" and "codigo" both become CODIGO, and binding a name again replaces its value.
    QString key = name.toUpper();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    d->bindings.insert(key, value);
}

void Query::bindAll(const QVariantMap &values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        bind(it.key(), it.value());
}

void Query::bind(int position, const QVariant &value)
{
    if (position < 0)
        throw Error(Error::Kind::Usage, QStringLiteral("Posição de parâmetro inválida: %1").arg(position), d->sql);
    // Positions count from 0. Binding position 2 first leaves 0 and 1 unset, and those fall back
    // to the values bound by name.
    if (size_t(position) >= d->positional.size())
        d->positional.resize(size_t(position) + 1);
    d->positional[size_t(position)] = value;
}

void Query::clearBindings()
{
    d->bindings.clear();
    d->positional.clear();
}

namespace {
// Counters shared by all queries of the process, atomic so that threads can raise them together.
std::atomic<quint64> comandosExecutados{0};
std::atomic<quint64> contagensPedidasAoBanco{0};
} // namespace

quint64 Query::executados()
{
    return comandosExecutados.load();
}

quint64 Query::contagensPedidas()
{
    return contagensPedidasAoBanco.load();
}

void Query::open()
{
    close();
    // Leaves the Executed state as well, so a count from an earlier exec() is no longer offered.
    d->state = QueryPrivate::State::Closed;
    // Counted before preparing, so a command that fails counts too.
    ++comandosExecutados;
    ITransaction *spare = nullptr;
    d->prepare(&spare, true);
    // A plain SELECT outside an explicit transaction reads in a read-only one (the one it was prepared
    // in, when it was); a selectable procedure that turns out to write gets a read-write one instead.
    const bool leitura = d->statementType == isc_info_sql_stmt_select;
    // The spare was begun read-only, which does not suit a procedure or a SELECT FOR UPDATE;
    // openCursor then begins a writable one.
    if (spare && !leitura) {
        FbStatus st;
        try {
            commitTransaction(spare, &st);
        } catch (const FbException &e) {
            d->fail(e, -1, spare);
        }
        spare = nullptr;
    }
    try {
        d->openCursor(leitura, spare);
    } catch (const Error &e) {
        // The second try helps just when the read-only transaction was chosen here; an explicit
        // one would be used again and fail the same way. The failed openCursor has already closed
        // its cursor and transaction.
        if (!leitura || !e.hasGdsCode(isc_read_only_trans) || !d->connection
            || d->connection->d_func()->transaction)
            throw;
        d->openCursor(false);
    }
}

void QueryPrivate::openCursor(bool readOnly, ITransaction *spare)
{
    QueryPrivate *d = this;
    // Starts the run and stops on the first row. The order matters: the transaction comes first
    // because it may attach anew, then the check of the statement, then the input, whose blobs are
    // created in that transaction.
    ITransaction *tra = d->transactionForRun(readOnly, spare);
    d->cursorTransaction = tra;
    d->openedInAction = Connection::userAction();
    d->prepareAgainIfReattached(tra);
    FbStatus st;
    IMessageMetadata *inMeta = nullptr;
    std::vector<unsigned char> inBuffer;
    QElapsedTimer espera;
    // Timed from here so that preparing does not count as waiting for a lock.
    espera.start();
    try {
        inMeta = d->buildInput(tra, inBuffer);
        const unsigned char *in = inMeta ? inBuffer.data() : nullptr;
        d->cache = QList<QVariant>(d->fields.size());
        d->cached.assign(size_t(d->fields.size()), false);
        d->position = 0;
        if (d->statementType == isc_info_sql_stmt_exec_procedure) {
            // A procedure's output parameters form the one row of the result.
            d->statement->execute(&st, tra, inMeta, const_cast<unsigned char *>(in), d->outMeta, d->outBuffer.data());
            d->state = State::Open;
            d->atEnd = d->fields.isEmpty();
        } else if (d->statementType == isc_info_sql_stmt_select || d->statementType == isc_info_sql_stmt_select_for_upd) {
            d->cursor = d->statement->openCursor(&st, tra, inMeta, const_cast<unsigned char *>(in), d->outMeta, 0);
            // Set before the fetch, because decode() gives nothing for a query that is not open
            // and readAhead() depends on it.
            d->state = State::Open;
            d->atEnd = d->cursor->fetchNext(&st, d->outBuffer.data()) != IStatus::RESULT_OK;
            // A look-up of one row is read whole here and holds nothing past its open.
            if (d->source == Source::OwnRead && (d->atEnd || d->readAhead(0)))
                d->endOwnReadAtItsEnd();
        } else {
            throw Error(Error::Kind::Usage, QStringLiteral("O comando não devolve registros; use exec()"), d->sql);
        }
        if (inMeta)
            inMeta->release();
    } catch (const FbException &e) {
        if (inMeta)
            inMeta->release();
        d->abandonIfLost(e);
        // Ends the transaction before the error is raised, so fail() is given none to roll back.
        d->closeQuietly();
        d->fail(e, espera.elapsed());
    } catch (...) {
        if (inMeta)
            inMeta->release();
        d->closeQuietly();
        throw;
    }
}

void Query::exec()
{
    close();
    ++comandosExecutados;
    d->state = QueryPrivate::State::Closed;
    d->affected.reset();
    ITransaction *spare = nullptr;
    // A writable spare lets a new statement run in the transaction it was prepared in.
    d->prepare(&spare, false);
    ITransaction *tra = d->transactionForRun(false, spare);
    // No cursor keeps it: a transaction of its own ends here, whatever happens.
    const bool own = d->ownsTransaction();
    d->prepareAgainIfReattached(tra);
    // Must follow prepareAgainIfReattached, which uses source to decide whether to roll back when
    // it fails.
    d->source = QueryPrivate::Source::None;
    ConnectionPrivate *c = d->connection->d_func();
    // Statements kept prepared can hold on to the objects they use, and their descriptions may no
    // longer fit once DDL changes those.
    if (d->statementType == isc_info_sql_stmt_ddl)
        c->freeKeptStatements();
    FbStatus st;
    IMessageMetadata *inMeta = nullptr;
    std::vector<unsigned char> inBuffer;
    QElapsedTimer espera;
    espera.start();
    try {
        inMeta = d->buildInput(tra, inBuffer);
        // Output such as that of RETURNING needs somewhere to go; it lands in this local buffer
        // and is not offered to the caller.
        std::vector<unsigned char> out(d->outBuffer.size());
        d->statement->execute(&st, tra, inMeta, inMeta ? inBuffer.data() : nullptr,
                              d->fields.isEmpty() ? nullptr : d->outMeta, d->fields.isEmpty() ? nullptr : out.data());
        if (inMeta)
            inMeta->release();
        // Cleared before the commit, so that a failing commit does not release it a second time in
        // the handlers.
        inMeta = nullptr;
        if (own)
            commitTransaction(tra, &st);
        // Reached after the commit succeeded: a command whose own commit fails does not count as
        // executed.
        d->state = QueryPrivate::State::Executed;
    } catch (const FbException &e) {
        if (inMeta)
            inMeta->release();
        d->fail(e, espera.elapsed(), own ? tra : nullptr);
    } catch (...) {
        if (inMeta)
            inMeta->release();
        if (own)
            rollbackQuietly(tra);
        throw;
    }
}

qint64 Query::numRowsAffected() const
{
    if (d->state != QueryPrivate::State::Executed || !d->statement)
        throw Error(Error::Kind::Usage, QStringLiteral("O comando não foi executado"), d->sql);
    // The database is asked on the first call after a run, and the answer is kept until the next
    // run or the release of the statement.
    if (!d->affected) {
        ++contagensPedidasAoBanco;
        FbStatus st;
        try {
            d->affected = qint64(d->statement->getAffectedRecords(&st));
        } catch (const FbException &e) {
            d->fail(e);
        }
    }
    return *d->affected;
}

void Query::close()
{
    // Commits a transaction of the query's own. The prepared statement and the bindings stay for
    // the next run, and an Executed state is left alone, so its count can still be read.
    if (d->state == QueryPrivate::State::Open)
        d->closeCursor();
    else if (d->state == QueryPrivate::State::Dropped)
        d->state = QueryPrivate::State::Closed;
}

bool Query::isOpen() const
{
    return d->isOpen();
}

bool Query::droppedOnFirstRow() const
{
    return d->state == QueryPrivate::State::Dropped && d->position == 0;
}

bool Query::eof() const
{
    return !d->isOpen() || d->atEnd;
}

bool Query::isEmpty() const
{
    // open() already fetched the first row, so being at the end on position 0 means there was
    // none. Passing the last row raises position and does not make the result look empty.
    return !d->isOpen() || (d->atEnd && d->position == 0);
}

void Query::first()
{
    if (!d->isOpen())
        throw Error(Error::Kind::Usage, QStringLiteral("A consulta não está aberta"), d->sql);
    // There is no way back on the cursor: beyond the first row the statement is run again, which
    // counts as another command and may show changed data.
    if (d->position > 0)
        open();
}

bool Query::next()
{
    // Raised instead of returning false, so that an interrupted read is not taken for the end of
    // the rows.
    if (d->state == QueryPrivate::State::Dropped) {
        Error refeita(Error::Kind::Usage,
            QStringLiteral("A leitura foi interrompida: a conexão com a base de dados foi refeita"), d->sql);
        refeita.markConnectionLost();
        raise(std::move(refeita));
    }
    if (!d->isOpen() || d->atEnd)
        return false;
    // Moves before the fetch, so position also goes past the last row; isEmpty() relies on this.
    ++d->position;
    d->cached.assign(d->cached.size(), false);
    // Queued rows were fetched before anything the cursor still holds, so they come first.
    if (!d->rowsAhead.empty()) {
        QueryPrivate::RowAhead &r = d->rowsAhead.front();
        d->outBuffer = std::move(r.buffer);
        qsizetype blob = 0;
        for (int i = 0; i < int(d->colunas.size()); ++i) {
            if (d->colunas[size_t(i)].type == SQL_BLOB) {
                // readAhead() queued the blobs in column order, skipping the other columns, so one
                // counter pairs them again. Their transaction may be gone by now, and the cache is
                // what keeps them readable.
                d->cache[i] = r.blobs[blob++];
                d->cached[size_t(i)] = true;
            }
        }
        d->rowsAhead.pop_front();
        return true;
    }
    // No cursor and no queued rows: the read had already finished, or the row was a procedure's
    // single result.
    if (!d->cursor) {
        d->atEnd = true;
        return false;
    }
    // One status is made on the first fetch and reused for the following rows.
    if (!d->fetchStatus)
        d->fetchStatus.emplace();
    try {
        d->atEnd = d->cursor->fetchNext(&*d->fetchStatus, d->outBuffer.data()) != IStatus::RESULT_OK;
    } catch (const FbException &e) {
        d->abandonIfLost(e);
        d->closeQuietly();
        d->fail(e);
    }
    // An own read gives up its transaction as soon as the end is reached, without waiting for
    // close().
    if (d->atEnd && d->source == QueryPrivate::Source::OwnRead)
        d->endOwnReadAtItsEnd();
    return !d->atEnd;
}

int Query::fieldCount() const
{
    return int(d->fields.size());
}

QList<FieldDef> Query::fieldDefs() const
{
    return d->fields;
}

bool Query::hasField(const QString &name) const
{
    return d->fieldIndex.contains(name.toUpper());
}

Field Query::field(const QString &name) const
{
    // Lookup ignores case because describeOutput stores its keys in upper case.
    const auto it = d->fieldIndex.constFind(name.toUpper());
    if (it == d->fieldIndex.constEnd())
        throw Error(Error::Kind::FieldNotFound, QStringLiteral("Campo '%1' não encontrado").arg(name), d->sql);
    return field(it.value());
}

Field Query::field(int index) const
{
    if (index < 0 || index >= d->fields.size())
        throw Error(Error::Kind::FieldNotFound, QStringLiteral("Campo número %1 não existe").arg(index), d->sql);
    const FieldDef &def = d->fields[index];
    return Field(def.name, def.type, d->decode(index));
}

QList<QVariant> Query::rowValues() const
{
    QList<QVariant> values;
    values.reserve(d->fields.size());
    // Decodes the columns in the order of fieldDefs(), blobs included, so it may fetch from the
    // database.
    for (int i = 0; i < d->fields.size(); ++i)
        values << d->decode(i);
    return values;
}

qint64 Query::Bruto::dia(const QDate &d)
{
    // Gives the same day number that bruto() puts in numero for a date column, so the two can be
    // compared as integers.
    return toIscDate(d);
}

Query::Bruto Query::bruto(int index) const
{
    if (index < 0 || index >= d->fields.size())
        throw Error(Error::Kind::FieldNotFound, QStringLiteral("Campo número %1 não existe").arg(index), d->sql);
    // Reads a column without building a QVariant or touching the cache. NULL, a closed query and
    // the end of the rows give the default Bruto; types without a case here, raw bytes included,
    // are marked Outro.
    Bruto r;
    if (!d->isOpen() || d->atEnd)
        return r;
    const QueryPrivate::Coluna &c = d->colunas[size_t(index)];
    const unsigned char *base = d->outBuffer.data();
    if (*reinterpret_cast<const short *>(base + c.nullOffset) != 0)
        return r;
    const unsigned char *data = base + c.offset;
    // The argument passes just the type to read; its value is overwritten. A scale of -2 is given
    // as escala 2, so 1050 stands for 10.50.
    const auto inteiro = [&](auto n) {
        std::memcpy(&n, data, sizeof n);
        r.tipo = Bruto::Tipo::Inteiro;
        r.numero = n;
        r.escala = -c.scale;
    };
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        if (c.charSet == CharsetOctets) {
            r.tipo = Bruto::Tipo::Outro;
            break;
        }
        r.tipo = Bruto::Tipo::Texto;
        // Unlike decode(), this leaves the bytes as they stand in the row, with the padding of
        // fixed texts and no conversion to Unicode.
        r.texto = QueryPrivate::texto(c, data);
        break;
    }
    case SQL_SHORT:
        inteiro(short());
        break;
    case SQL_LONG:
        inteiro(ISC_LONG());
        break;
    case SQL_INT64:
        inteiro(ISC_INT64());
        break;
    case SQL_TYPE_DATE: {
        ISC_DATE n;
        std::memcpy(&n, data, sizeof n);
        r.tipo = Bruto::Tipo::Data;
        r.numero = n;
        break;
    }
    default:
        r.tipo = Bruto::Tipo::Outro;
    }
    return r;
}

Connection &Query::connection() const
{
    if (!d->connection)
        throw Error(Error::Kind::Usage, QStringLiteral("A conexão desta consulta não existe mais"), d->sql);
    return *d->connection;
}

} // namespace db
