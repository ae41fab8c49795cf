/*
 * Holds a statement's text, its bound values and a connection apart from the db::Query that runs
 * them, and builds that query only at the first open or exec. Both go through query(), which
 * connects on demand and brings text and values up to date. The reading methods ask isOpen first,
 * so a closed data set answers as an empty one; only field and value throw.
 */
#include "shell/sqldataset.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"

SqlDataSet::SqlDataSet(db::Connection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{ }

SqlDataSet::~SqlDataSet() = default;

void SqlDataSet::setConnection(db::Connection *connection)
{
    if (connection == m_connection)
        return;
    // The query was built on the old connection, so it is dropped here and query() makes another
    // on the new one.
    m_query.reset();
    m_connection = connection;
}

void SqlDataSet::setCommandText(const QString &sql)
{
    close();
    m_sql = sql;
    m_params.clear();
}

void SqlDataSet::bind(const QString &name, const QVariant &value)
{
    m_params.insert(name, value);
}

db::Query &SqlDataSet::query()
{
    if (!m_connection)
        throw db::Error(
            db::Error::Kind::Usage, QStringLiteral("O data set %1 não tem conexão").arg(objectName()), m_sql);
    if (!m_connection->isOpen() && m_connector)
        m_connector();
    if (!m_query)
        m_query = std::make_unique<db::Query>(*m_connection);
    // An unchanged text is only closed, not set again, so repeated opens that differ in their
    // values keep the same query object.
    if (m_query->sql() != m_sql)
        m_query->setSql(m_sql);
    else
        m_query->close();
    // The values are replaced as a whole; one removed by clearBindings would otherwise linger in
    // the kept query.
    m_query->clearBindings();
    m_query->bindAll(m_params);
    return *m_query;
}

void SqlDataSet::open()
{
    query().open();
}

void SqlDataSet::execSQL()
{
    query().exec();
}

void SqlDataSet::close()
{
    if (m_query)
        m_query->close();
}

bool SqlDataSet::isOpen() const
{
    if (!m_query)
        return false;
    // A kept one-row read (the entity's row) that the connection dropped when it attached again is
    // read again, so the action that reattached finds it as the station left it.
    if (m_query->droppedOnFirstRow())
        m_query->open();
    return m_query->isOpen();
}

bool SqlDataSet::eof() const
{
    return !isOpen() || m_query->eof();
}

bool SqlDataSet::isEmpty() const
{
    return !isOpen() || m_query->isEmpty();
}

void SqlDataSet::first()
{
    if (isOpen())
        m_query->first();
}

bool SqlDataSet::next()
{
    return isOpen() && m_query->next();
}

db::Field SqlDataSet::field(const QString &name) const
{
    if (!isOpen())
        throw db::Error(
            db::Error::Kind::Usage, QStringLiteral("O data set %1 está fechado").arg(objectName()), m_sql);
    return m_query->field(name);
}

QVariant SqlDataSet::value(const QString &name) const
{
    return field(name).value();
}

bool SqlDataSet::hasField(const QString &name) const
{
    return isOpen() && m_query->hasField(name);
}

QList<db::FieldDef> SqlDataSet::fieldDefs() const
{
    return isOpen() ? m_query->fieldDefs() : QList<db::FieldDef>();
}
