// Many rows inserted into one table by one statement: the table's columns as a batch needs them and
// the statement's text. Rows that fill different columns share a statement with NULL where a row has none.
#pragma once

#include "db/field.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace db {

class Connection;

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

} // namespace db
