// Applying a DataSet's change log to a table.
#include "db/connection.h"
#include "db/dataset.h"
#include "db/dataset_p.h"
#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"

namespace db {

namespace {

// An invalid variant and a typed null both count as SQL NULL here.
bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// A null against a non-null is a change without asking compareValues, so NULL to an empty string
// is still written. The comparison keeps its case-sensitive default, so "abc" to "ABC" is a change
// too.
bool differs(const QVariant &a, const QVariant &b)
{
    return isNull(a) != isNull(b) || compareValues(a, b) != 0;
}

} // namespace

// Reads the stored row, not the edit buffer, so a hook sees values set earlier through setValue.
// An unknown name throws from indexOf.
Field UpdateRow::field(const QString &name) const
{
    DataSetPrivate *d = m_dataSet->d.get();
    const int i = d->indexOf(name);
    return Field(d->fields[i].name, d->fields[i].type, d->rows[size_t(m_row)].values.value(i));
}

QVariant UpdateRow::oldValue(const QString &name) const
{
    DataSetPrivate *d = m_dataSet->d.get();
    return d->rows[size_t(m_row)].original.value(d->indexOf(name));
}

// For an insert the old values are not consulted at all. Other kinds index original by field
// position, so it must hold an entry for each field that isn't calculated.
QStringList UpdateRow::changedFields() const
{
    DataSetPrivate *d = m_dataSet->d.get();
    const DataRow &r = d->rows[size_t(m_row)];
    QStringList names;
    for (int i = 0; i < d->fields.size(); ++i) {
        if (d->fields[i].calculated)
            continue;
        if (m_kind == UpdateKind::Insert ? !isNull(r.values[i]) : differs(r.values[i], r.original[i]))
            names << d->fields[i].name;
    }
    return names;
}

// Writes straight into the stored row after converting to the field's type. The value stays there
// even when the statement then fails, so the next attempt starts from it.
void UpdateRow::setValue(const QString &name, const QVariant &value)
{
    DataSetPrivate *d = m_dataSet->d.get();
    const int i = d->indexOf(name);
    d->rows[size_t(m_row)].values[i] = convertValue(value, d->fields[i]);
}

int DataSet::applyUpdates(Connection &connection, const ApplyOptions &options)
{
    checkBrowse();
    const QString table = checkedIdentifier(options.table);
    QStringList keys;
    // Key names are resolved before a transaction is begun, so an unknown one throws with nothing
    // to undo.
    for (const QString &k : options.keyFields)
        keys << checkedIdentifier(d->fields[d->indexOf(k)].name);
    QSet<QString> skipped;
    for (const QString &s : options.skipFields)
        skipped.insert(s.trimmed().toUpper());

    // The columns that may be written, with their checked names.
    QList<int> columns;
    // Runs parallel to columns: the position in either list is the number in the parameter name
    // V0, V1 and so on.
    QStringList names;
    for (int i = 0; i < d->fields.size(); ++i) {
        if (d->fields[i].calculated || skipped.contains(d->fields[i].name.toUpper()))
            continue;
        columns << i;
        names << checkedIdentifier(d->fields[i].name);
    }

    // Only a transaction begun here is committed or rolled back here; a caller's active one is
    // left open either way.
    const bool own = !connection.inTransaction();
    if (own)
        connection.begin();
    int failed = 0;
    // Row numbers are only collected during the loop. Statuses change after the commit, so a
    // rollback leaves the change log intact.
    std::vector<int> applied;
    try {
        // Walks the stored rows rather than the view, so filtered-out and deleted rows are applied
        // as well.
        for (int row = 0; row < int(d->rows.size()); ++row) {
            const RowStatus status = d->rows[size_t(row)].status;
            if (status != RowStatus::Modified && status != RowStatus::Inserted && status != RowStatus::Deleted)
                continue;
            const UpdateKind kind = status == RowStatus::Deleted ? UpdateKind::Delete
                : status == RowStatus::Inserted                  ? UpdateKind::Insert
                                                                 : UpdateKind::Modify;
            UpdateRow update(this, row, kind, table);
            QString sql;
            try {
                // Runs before the values are compared, so a key set by the hook is part of the
                // statement.
                if (options.beforeUpdate)
                    options.beforeUpdate(update);
                if (update.isSkipped()) {
                    // A skipped row counts as applied and will leave the change log, though no
                    // statement ran for it.
                    applied.push_back(row);
                    if (options.afterUpdate)
                        options.afterUpdate(update);
                    continue;
                }
                const DataRow &r = d->rows[size_t(row)];
                QVariantMap params;
                QStringList sets;
                for (int c = 0; c < columns.size(); ++c) {
                    const int i = columns[c];
                    // Nulls are left out of an insert, which lets the table's column defaults take
                    // effect. A delete writes no columns.
                    const bool write = kind == UpdateKind::Insert ? !isNull(r.values[i])
                        : kind == UpdateKind::Modify              ? differs(r.values[i], r.original[i])
                                                                  : false;
                    if (!write)
                        continue;
                    const QString param = QStringLiteral("V%1").arg(c);
                    sets << names[c];
                    params.insert(param, r.values[i]);
                }
                // Reached when the values are back to the old ones or only unwritten columns
                // changed. The row still counts as applied, but afterUpdate is not called.
                if (kind == UpdateKind::Modify && sets.isEmpty()) {
                    applied.push_back(row);
                    continue;
                }
                QStringList where;
                if (kind != UpdateKind::Insert) {
                    if (keys.isEmpty())
                        throw Error(Error::Kind::Usage,
                                    QStringLiteral("Sem campos-chave para alterar ou excluir em %1").arg(table));
                    for (int k = 0; k < keys.size(); ++k) {
                        // The old value finds the row even when the key itself changed. With ID
                        // going from 7 to 8 as the first column and only key, the result is SET ID
                        // = :V0 WHERE ID = :K0, with V0 = 8 and K0 = 7.
                        const QVariant old = r.original[d->indexOf(keys[k])];
                        // In SQL "= NULL" matches no row, so a null key needs its own form and no
                        // parameter.
                        if (isNull(old)) {
                            where << keys[k] + QStringLiteral(" IS NULL");
                        } else {
                            where << keys[k] + QStringLiteral(" = :K%1").arg(k);
                            params.insert(QStringLiteral("K%1").arg(k), old);
                        }
                    }
                }
                if (kind == UpdateKind::Insert) {
                    QStringList marks;
                    for (const QString &n : std::as_const(sets))
                        marks << QLatin1Char(':') + QStringLiteral("V%1").arg(names.indexOf(n));
                    sql = sets.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                         : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(table, sets.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
                } else if (kind == UpdateKind::Modify) {
                    QStringList assignments;
                    for (const QString &n : std::as_const(sets))
                        assignments << n + QStringLiteral(" = :V%1").arg(names.indexOf(n));
                    sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                              .arg(table, assignments.join(QLatin1Char(',')), where.join(QStringLiteral(" AND ")));
                } else {
                    sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where.join(QStringLiteral(" AND ")));
                }
                Query query(connection, sql);
                query.bindAll(params);
                query.exec();
                // No matching row raises no database error by itself, so it is turned into one and
                // counted like other failures.
                if (kind != UpdateKind::Insert && query.numRowsAffected() == 0)
                    throw Error(Error::Kind::RowChanged,
                                QStringLiteral("Registro não encontrado ou alterado por outro usuário"), sql);
                applied.push_back(row);
                if (options.afterUpdate)
                    options.afterUpdate(update);
            } catch (const Error &e) {
                // A usage error, such as missing key fields, ends the whole run through the outer
                // handler instead of counting as one failed row.
                if (e.kind() == Error::Kind::Usage)
                    throw;
                ++failed;
                if (options.onError)
                    options.onError(update, e);
                // With maxErrors 0 the first failure ends the loop; with 2 the third does.
                if (options.maxErrors >= 0 && failed > options.maxErrors)
                    break;
            }
        }
    } catch (...) {
        if (own)
            connection.rollback();
        throw;
    }

    const bool keep = options.maxErrors < 0 || failed <= options.maxErrors;
    if (own) {
        if (keep) {
            connection.commit();
        } else {
            connection.rollback();
            // Returns before any status is touched, so every change is still pending.
            return failed;
        }
    }
    if (options.keepChangeLog)
        return failed;
    // Rows written without error leave the change log.
    for (int row : applied) {
        DataRow &r = d->rows[size_t(row)];
        if (r.status == RowStatus::Deleted) {
            // The row is marked, not erased, so the remaining row numbers in applied stay valid.
            r.status = RowStatus::Discarded;
        } else {
            r.original = r.values;
            r.status = RowStatus::Unchanged;
        }
    }
    // currentRow gives a row number rather than a view position, so it still names the same row
    // once the view is rebuilt.
    d->rebuild(d->currentRow());
    return failed;
}

} // namespace db
