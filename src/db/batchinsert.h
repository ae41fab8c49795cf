// Many rows inserted into one table by one statement: the table's columns as a batch needs them, the
// statement's text, and the writer that groups rows into such statements. Rows that fill different
// columns share a statement with NULL where a row has none.
#pragma once

#include "db/connection.h"
#include "db/error.h"
#include "db/field.h"
#include "db/query.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db {

struct BatchTable
{
    QString name;
    QList<FieldDef> fields;
    // Upper-case names of the columns a row may name with NULL instead of leaving them out, with the
    // same stored row: no default of their own or of their domain, neither computed nor identity.
    QSet<QString> takesNull;
};

// Reads a (checked) table's columns: two statements.
BatchTable batchTable(Connection &connection, const QString &table);

// "INSERT INTO T (A, B) SELECT CAST(:V0_0 AS TYPE OF COLUMN T.A), ... FROM RDB$DATABASE UNION ALL ...":
// `rows` rows of the columns, marks in row order; the rows are stored in that order.
QString batchInsertSql(const QString &table, const QStringList &columns, int rows);

// Rows per statement for rows of these columns: at most 64, fewer for wide rows so that one
// statement's values stay within some 48 KB.
int batchRows(const BatchTable &table, const QStringList &columns);

// A row for a BatchWriter: a value for each of the writer's columns.
struct BatchRow
{
    QList<QVariant> values;
    // The columns the row names, one flag per column; empty: those whose value is not null. A column
    // named with a null value is written NULL, also where that loses its default.
    QList<bool> named;
    QString name; // tells the row when the database refuses it
    qint64 mark = 0; // the caller's, say the row's place in a file
};

// The row the database refused, found by sending a refused batch's rows again one at a time: the
// database's error for that row alone.
class RefusedRow : public Error
{
public:
    RefusedRow(const Error &error, QString rowName, qint64 mark)
        : Error(error), m_rowName(std::move(rowName)), m_mark(mark)
    {
    }
    const QString &rowName() const { return m_rowName; }
    qint64 mark() const { return m_mark; }

private:
    QString m_rowName;
    qint64 m_mark = 0;
};

// Rows of one table inserted in the order they come, many to a statement (batchRows of them), in
// whatever transaction is running. A row writes the columns it names and, so that rows naming
// different columns share a batch, NULL in the others that take it; a column with a default is
// written only by the rows that name it, so the others keep the default. Rows that write other
// columns than the rows waiting start a batch of their own. While a writer lives, its connection
// keeps the statements it lets go of (a StatementReuse scope): each text is prepared once.
class BatchWriter
{
public:
    // The columns rows give, in this order; every column of the table when empty. Reads the table's
    // columns (two statements).
    BatchWriter(Connection &connection, const QString &table, const QStringList &columns = {});
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    const BatchTable &table() const { return m_table; }
    const QList<FieldDef> &columns() const { return m_columns; }
    // The place of a column among columns(), in any case; -1 when it is none of them.
    int column(const QString &name) const { return m_byName.value(name.toUpper(), -1); }

    // The row waits for its batch; a full batch is inserted at once, and the rows waiting go first
    // when this one writes other columns.
    void add(BatchRow row);
    // Inserts the rows waiting. When the database refuses their statement (which then stores none of
    // them) they go again one at a time: those before the refused one are stored, the rest are
    // dropped and RefusedRow is thrown.
    void flush();
    // The rows waiting, in their order.
    const std::vector<BatchRow> &waiting() const { return m_waiting; }
    // One row at once, by itself (the database's error as it is).
    void insertAlone(const BatchRow &row);
    // The rows waiting are forgotten (the caller rolls back).
    void clear() { m_waiting.clear(); }
    qint64 inserted() const { return m_inserted; }

private:
    QList<int> written(const BatchRow &row) const;
    void insert(const BatchRow *rows, int count, const QList<int> &columns);

    StatementReuse m_reuse;
    BatchTable m_table;
    QList<FieldDef> m_columns;
    QHash<QString, int> m_byName; // upper case
    QList<bool> m_takesNull; // by column
    std::vector<BatchRow> m_waiting; // all writing m_waitingColumns
    QList<int> m_waitingColumns;
    int m_batchRows = 0;
    // The statement of the last batch; the connection keeps those of earlier texts.
    Query m_insert;
    QList<int> m_insertColumns;
    int m_insertRows = 0;
    qint64 m_inserted = 0;
};

} // namespace db
