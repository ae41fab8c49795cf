// The provider and client data set of the data modules in one object: command text set by callers,
// rows held in memory (db::DataSet), changes applied to the table the command text reads, with the
// provider's events (before and after each row, update error).
#pragma once

#include "db/dataset.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace db {
class Connection;
class Error;
} // namespace db

class ClientDataSet : public QObject, public db::DataSet
{
    Q_OBJECT
public:
    explicit ClientDataSet(db::Connection *connection = nullptr, QObject *parent = nullptr);

    void setConnection(db::Connection *connection) { m_connection = connection; }
    db::Connection *connection() const { return m_connection; }
    // Runs before open or apply while the connection is closed (on-demand connections).
    void setConnector(std::function<void()> connector) { m_connector = std::move(connector); }

    // New text drops the bound values; it takes effect at the next open.
    void setCommandText(const QString &sql);
    const QString &commandText() const { return m_sql; }
    void setParam(const QString &name, const QVariant &value) { m_params.insert(name, value); }
    void clearParams() { m_params.clear(); }

    // Loads the rows of the command text; an open data set stays as it is (close first to reload).
    void open();
    void refresh();

    // The table changes go to: set explicitly, else the first table after FROM of the command text.
    void setTableName(const QString &table) { m_table = table; }
    QString tableName() const;
    // Key of UPDATE and DELETE: set explicitly, else the table's primary key from the system tables.
    void setKeyFields(const QStringList &fields) { m_keyFields = fields; }
    QStringList keyFields();
    void setSkipFields(const QStringList &fields) { m_skipFields = fields; }

    // Provider events. Without an update-error handler a failed row is shown (MostraErroBanco); the
    // transaction is left to the caller.
    std::function<void(db::UpdateRow &)> beforeUpdateRecord;
    std::function<void(const db::UpdateRow &)> afterUpdateRecord;
    std::function<void(const db::UpdateRow &, const db::Error &)> onUpdateError;
    // When set, every applied row is written to the audit log (LogRegistro) under this user.
    std::function<QString()> usuarioLog;

    // Applies the change log in the connection's transaction (or one of its own); returns the failed rows.
    // All or nothing unless `maxErrors` allows failures (-1: any number, the good rows are kept).
    // With `keepChangeLog` the log stays for the caller to merge after its commit.
    int applyUpdates(int maxErrors = 0, bool keepChangeLog = false);

    // The primary-key columns of a table, in key order, from the database's system tables.
    static QStringList primaryKey(db::Connection &connection, const QString &table);
    // The first table named after FROM in a SELECT; empty when there is none.
    static QString tableOf(const QString &sql);

private:
    void ensureConnected();

    db::Connection *m_connection;
    std::function<void()> m_connector;
    QString m_sql;
    QVariantMap m_params;
    QString m_table;
    QStringList m_keyFields;
    QStringList m_skipFields;
};
