// An SQL data set of the data modules: a statement or cursor whose command text callers set, on a
// connection that a data module can rebind (TdmBase binds every one of its own to the main connection).
#pragma once

#include "db/field.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace db {
class Connection;
class Query;
} // namespace db

class SqlDataSet : public QObject
{
    Q_OBJECT
public:
    explicit SqlDataSet(db::Connection *connection = nullptr, QObject *parent = nullptr);
    ~SqlDataSet() override;

    // Rebinding closes the data set.
    void setConnection(db::Connection *connection);
    db::Connection *connection() const { return m_connection; }
    // Runs before every open or exec while the connection is closed: the on-demand connections
    // (chart of accounts, previous year) connect here.
    void setConnector(std::function<void()> connector) { m_connector = std::move(connector); }

    // New text closes the data set and drops the bound values.
    void setCommandText(const QString &sql);
    const QString &commandText() const { return m_sql; }
    void bind(const QString &name, const QVariant &value);
    void clearBindings() { m_params.clear(); }

    void open();
    // A statement without a result (the platform's ExecSQL).
    void execSQL();
    void close();
    bool isOpen() const;
    bool eof() const;
    bool isEmpty() const;
    void first();
    bool next();

    // Throws db::Error(FieldNotFound) for a column the result lacks.
    db::Field field(const QString &name) const;
    QVariant value(const QString &name) const;
    bool hasField(const QString &name) const;
    QList<db::FieldDef> fieldDefs() const;

private:
    db::Query &query();

    db::Connection *m_connection;
    std::function<void()> m_connector;
    QString m_sql;
    QVariantMap m_params;
    std::unique_ptr<db::Query> m_query;
};
