// Private to src/db: the rows, view and indexes behind DataSet.
#pragma once

#include "db/dataset.h"

#include <QHash>
#include <vector>

namespace db {

enum class RowStatus { Unchanged, Modified, Inserted, Deleted, Discarded };

struct DataRow
{
    QList<QVariant> values;
    QList<QVariant> original;
    RowStatus status = RowStatus::Unchanged;
};

struct IndexDef
{
    QString name;
    QList<int> fields;
    QList<bool> descending;
    QString fieldNames;
    bool caseInsensitive = false;
};

struct DataSetPrivate
{
    QList<FieldDef> declared;
    QList<FieldDef> fields;
    QHash<QString, int> fieldIndex;
    std::vector<DataRow> rows;
    std::vector<int> view; // row numbers of the visible rows, in order
    int current = -1;      // position in view
    bool eof = true;
    bool bof = true;
    DataSet::State state = DataSet::State::Inactive;
    QList<QVariant> buffer; // edit or insert buffer
    std::function<void(Record &)> calculate;
    std::function<bool(const Record &)> filter;
    bool filtered = false;
    QList<IndexDef> indexes; // named ones
    QString indexName;
    IndexDef fieldNamesIndex; // the unnamed one of setIndexFieldNames
    bool useFieldNamesIndex = false;

    void setFields(const QList<FieldDef> &defs);
    int indexOf(const QString &name) const; // throws Error(FieldNotFound)
    void recalculate(QList<QVariant> &values) const;
    const IndexDef *activeIndex() const;
    IndexDef makeIndex(const QString &name, const QString &fields, const QString &descFields, bool ci) const;
    bool visible(int row) const;
    // Rebuilds the view keeping `keepRow` current when it is still visible.
    void rebuild(int keepRow);
    int currentRow() const { return current >= 0 && current < int(view.size()) ? view[size_t(current)] : -1; }
};

// -1, 0 or 1; nulls first, numbers exactly, text case-sensitive unless asked.
int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive = false);

} // namespace db
