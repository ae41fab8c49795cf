// The in-memory data set (the platform's client data set): rows loaded from a query or a table of
// declared fields, with navigation, editing and a change log, locate, indexes, a filter, calculated
// fields and applying the changes to a table as INSERT, UPDATE and DELETE statements.
#pragma once

#include "db/field.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace db {

class Connection;
class DataSet;
class Query;
struct DataSetPrivate;

// One row as the callbacks see it (filter, calculated fields). Writing is allowed only to calculated
// fields, and only inside the calculation callback.
class Record
{
public:
    Field field(const QString &name) const;
    QVariant value(const QString &name) const { return field(name).value(); }
    void setValue(const QString &name, const QVariant &value);

private:
    friend struct DataSetPrivate;
    Record(const DataSetPrivate *d, QList<QVariant> *values, bool calculating)
        : m_d(d), m_values(values), m_calculating(calculating) { }
    const DataSetPrivate *m_d;
    QList<QVariant> *m_values;
    bool m_calculating;
};

// The platform's numbering: modified 0, inserted 1, deleted 2.
enum class UpdateKind { Modify = 0, Insert = 1, Delete = 2 };

// A pending change while it is applied: the hooks read its new and old values; the before-update hook
// may change values (say, give a key) or mark the row as handled so that no statement is run for it.
class UpdateRow
{
public:
    UpdateKind kind() const { return m_kind; }
    const QString &table() const { return m_table; }
    const DataSet &dataSet() const { return *m_dataSet; }
    Field field(const QString &name) const;
    QVariant value(const QString &name) const { return field(name).value(); }
    QVariant oldValue(const QString &name) const;
    // Names of the fields whose value differs from the old one (all non-null ones for an insert).
    QStringList changedFields() const;
    void setValue(const QString &name, const QVariant &value);
    void skip() { m_skipped = true; }
    bool isSkipped() const { return m_skipped; }

private:
    friend class DataSet;
    UpdateRow(DataSet *dataSet, int row, UpdateKind kind, QString table)
        : m_dataSet(dataSet), m_row(row), m_kind(kind), m_table(std::move(table)) { }
    DataSet *m_dataSet;
    int m_row;
    UpdateKind m_kind;
    QString m_table;
    bool m_skipped = false;
};

struct ApplyOptions
{
    QString table;
    QStringList keyFields;  // WHERE of UPDATE and DELETE, with the old values; required for them
    QStringList skipFields; // never written (joined, computed or read-only columns)
    // Failed rows tolerated; -1 means no limit. All or nothing by default: a half-applied change log
    // committed in a transaction of its own is lost data the user cannot see.
    int maxErrors = 0;
    // Leaves the change log as it is, for a caller that applies several data sets in one transaction
    // and merges each log only after its commit (a rollback then loses nothing).
    bool keepChangeLog = false;
    std::function<void(UpdateRow &)> beforeUpdate;
    std::function<void(const UpdateRow &)> afterUpdate;
    std::function<void(const UpdateRow &, const class Error &)> onError;
};

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

class DataSet
{
public:
    enum class State { Inactive, Browse, Edit, Insert };

    DataSet();
    ~DataSet();
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    // Structure. Declared data fields make a pure in-memory table (createDataSet); declared calculated
    // fields are added after the fields of a loaded query as well.
    void addField(const FieldDef &def);
    void addField(const QString &name, FieldType type, int size = 0, int scale = 0);
    void addCalculatedField(const QString &name, FieldType type, int scale = 0);
    // Forgets the declared data fields (calculated ones stay), so a packet can bring its own.
    void clearFields();
    // Called for every row after it is loaded or posted, with the calculated fields writable.
    void setCalcFields(std::function<void(Record &)> calculate);
    void createDataSet();
    // Every row of the query (opened here when it is not open); the query is left at its end.
    void load(Query &query);
    void load(Connection &connection, const QString &sql, const QVariantMap &params = {});
    // Drops the rows and the change log; declared fields stay.
    void close();
    bool isActive() const;
    State state() const;
    QList<FieldDef> fieldDefs() const;
    bool hasField(const QString &name) const;

    // Navigation over the visible rows (filtered, in index order). Moving posts a pending edit.
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const;
    int recNo() const; // 1-based, 0 when there is no row
    void setRecNo(int recNo);

    // Values of the current row (of the edit buffer while editing); null without a current row.
    Field field(const QString &name) const;
    QVariant value(const QString &name) const { return field(name).value(); }
    // The value as loaded or last applied (null for an inserted row).
    QVariant oldValue(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);

    // Editing with a change log: deleted rows are kept until applied or merged.
    void append();
    void edit();
    void post(); // throws Error(Usage) when a required field is null
    void cancel();
    void remove();
    int changeCount() const;
    // Takes the current values as the old ones and forgets deleted rows.
    void mergeChangeLog();

    // Finds the first visible row whose fields (";"-list) equal the values; a null value matches only
    // null. Moves there and returns true, or stays and returns false.
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});
    bool locate(const QString &field, const QVariant &value, LocateOptions options = {});

    // Indexes: fields and descending fields as ";"-lists. An unnamed one through setIndexFieldNames.
    void addIndex(const QString &name, const QString &fields, const QString &descFields = {},
                  bool caseInsensitive = false);
    QStringList indexNames() const;
    void setIndexName(const QString &name); // empty: load order
    QString indexName() const;
    void setIndexFieldNames(const QString &fields); // ascending; empty: load order
    QString indexFieldNames() const;

    // The filter is a predicate rather than the platform's expression text; it applies while filtered.
    void setFilter(std::function<bool(const Record &)> accept);
    void setFiltered(bool filtered);
    bool isFiltered() const;

    // Writes the change log to options.table, deletes, updates and inserts in row order, in the
    // connection's active transaction, or in one of its own (committed when no more rows failed than
    // maxErrors allows, else rolled back). Each failing row goes to onError and is counted; the count is
    // returned. Applied rows leave the change log (unless this call rolled back), failed ones stay.
    // A lost connection is not counted: it is thrown.
    int applyUpdates(Connection &connection, const ApplyOptions &options);

private:
    friend class UpdateRow;
    void checkBrowse();
    std::unique_ptr<DataSetPrivate> d;
};

} // namespace db

Q_DECLARE_OPERATORS_FOR_FLAGS(db::LocateOptions)
