/*
 * Loads the rows of a SELECT and applies their changes to the table it reads. Callers set the
 * text, then the parameters, then open; applyUpdates() works out table and key where none was set
 * and hands them, with the event hooks, to db::DataSet. The connection is the caller's and is
 * opened on demand through the connector.
 */
#include "shell/clientdataset.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "shell/tdmlog.h"
#include "shell/trataerrobanco.h"

#include <QRegularExpression>

ClientDataSet::ClientDataSet(db::Connection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
}

// Parameters must be set after the text, because this clears them.
void ClientDataSet::setCommandText(const QString &sql)
{
    m_sql = sql;
    m_params.clear();
}

void ClientDataSet::ensureConnected()
{
    if (!m_connection)
        throw db::Error(db::Error::Kind::Usage,
                        QStringLiteral("O data set %1 não tem conexão").arg(objectName()), m_sql);
    if (!m_connection->isOpen() && m_connector)
        m_connector();
}

void ClientDataSet::open()
{
    if (isActive())
        return;
    ensureConnected();
    load(*m_connection, m_sql, m_params);
}

void ClientDataSet::refresh()
{
    close();
    open();
}

QString ClientDataSet::tableName() const
{
    return m_table.isEmpty() ? tableOf(m_sql) : m_table;
}

// The key found is kept, and new command text does not drop it; an empty setKeyFields() brings the
// lookup back.
QStringList ClientDataSet::keyFields()
{
    if (m_keyFields.isEmpty() && m_connection) {
        ensureConnected();
        m_keyFields = primaryKey(*m_connection, tableName());
    }
    return m_keyFields;
}

int ClientDataSet::applyUpdates(int maxErrors, bool keepChangeLog)
{
    ensureConnected();
    db::ApplyOptions options;
    options.table = tableName();
    options.keyFields = keyFields();
    options.skipFields = m_skipFields;
    options.maxErrors = maxErrors;
    options.keepChangeLog = keepChangeLog;
    options.beforeUpdate = beforeUpdateRecord;
    const QString tabela = options.table;
    // The caller's hook runs before the audit log. Both are tested as each row is applied, not
    // when the options are built.
    options.afterUpdate = [this, tabela](const db::UpdateRow &row) {
        if (afterUpdateRecord)
            afterUpdateRecord(row);
        if (usuarioLog)
            LogRegistro(usuarioLog(), tabela, row, row.kind());
    };
    options.onError = [this](const db::UpdateRow &row, const db::Error &e) {
        if (onUpdateError)
            onUpdateError(row, e);
        else
            TrataErroBanco(e);
    };
    return db::DataSet::applyUpdates(*m_connection, options);
}

// The names are trimmed because the system tables pad them with blanks. The list is empty for a
// table without a primary key.
QStringList ClientDataSet::primaryKey(db::Connection &connection, const QString &table)
{
    db::Query q(connection,
                QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_CONSTRAINTS C "
                               "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                               "WHERE C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                               "ORDER BY S.RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("TABELA"), db::checkedIdentifier(table));
    QStringList campos;
    for (q.open(); !q.eof(); q.next())
        campos << q.field(0).asString();
    return campos;
}

QString ClientDataSet::tableOf(const QString &sql)
{
    // "select a from notas n" gives NOTAS, upper case as Firebird stores unquoted names. In "FROM
    // (SELECT x FROM t)" the bracket does not match, so T is found.
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([A-Za-z][A-Za-z0-9_$]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}
