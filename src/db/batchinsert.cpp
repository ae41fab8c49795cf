/*
 * Inserts rows into a Firebird table, many per statement. BatchWriter gathers consecutive rows
 * that write the same columns and sends them as one INSERT when the batch is full, when the column
 * set changes or when flush is called. The table's metadata decides which columns a row may leave
 * out and how many rows fit a batch. If a batch is refused, its rows are sent again one at a time,
 * so that the error can name the row.
 */
#include "db/batchinsert.h"

#include "db/sqltext.h"

#include <algorithm>

namespace db {

BatchTable batchTable(Connection &connection, const QString &table)
{
    BatchTable t;
    t.name = checkedIdentifier(table);
    // The condition is never true, so this fetches the column definitions without reading any row.
    Query q(connection, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t.name));
    q.open();
    t.fields = q.fieldDefs();
    q.close();
    // Collects the columns for which leaving them out equals writing NULL: no default on the
    // column or its domain, not computed, not identity. They can join any statement without
    // changing what is stored.
    Query c(connection,
        QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "WHERE RF.RDB$RELATION_NAME = :T AND RF.RDB$DEFAULT_VALUE IS NULL AND F.RDB$DEFAULT_VALUE IS NULL "
                       "AND F.RDB$COMPUTED_BLR IS NULL AND RF.RDB$IDENTITY_TYPE IS NULL"));
    c.bind(QStringLiteral("T"), t.name);
    for (c.open(); !c.eof(); c.next())
        t.takesNull.insert(c.field(0).asString().toUpper());
    return t;
}

// Each row becomes a SELECT from RDB$DATABASE, which holds exactly one row, joined by UNION ALL.
// The casts give the parameters a type, which they lack in a select list. Two rows of two columns
// use V0_0, V0_1, V1_0 and V1_1, the order in which insert binds them.
QString batchInsertSql(const QString &table, const QStringList &columns, int rows)
{
    const QString tabela = checkedIdentifier(table);
    QStringList nomes;
    QStringList tipos;
    for (const QString &c : columns) {
        const QString coluna = checkedIdentifier(c);
        nomes << coluna;
        tipos << QStringLiteral("TYPE OF COLUMN %1.%2").arg(tabela, coluna);
    }
    QStringList partes;
    for (int r = 0; r < rows; ++r) {
        QStringList valores;
        for (int k = 0; k < tipos.size(); ++k)
            valores << QStringLiteral("CAST(:V%1_%2 AS %3)").arg(r).arg(k).arg(tipos[k]);
        partes << QStringLiteral("SELECT ") + valores.join(QStringLiteral(", ")) + QStringLiteral(" FROM RDB$DATABASE");
    }
    return QStringLiteral("INSERT INTO %1 (%2) ").arg(tabela, nomes.join(QStringLiteral(", ")))
        + partes.join(QStringLiteral(" UNION ALL "));
}

int batchRows(const BatchTable &table, const QStringList &columns)
{
    qint64 bytes = 0;
    for (const QString &c : columns) {
        const auto it = std::find_if(table.fields.begin(), table.fields.end(),
            [&](const FieldDef &d) { return d.name.compare(c, Qt::CaseInsensitive) == 0; });
        bytes += it != table.fields.end() && it->type == FieldType::String ? it->size + 4 : 16;
    }
    // One text column of size 2000 counts 2004 bytes, so 49152 / 2004 gives 24 rows. Narrow rows
    // stop at 64, and a row wider than the budget still gets 1.
    return int(std::clamp<qint64>(48 * 1024 / std::max<qint64>(bytes, 1), 1, 64));
}

namespace {

bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

BatchWriter::BatchWriter(Connection &connection, const QString &table, const QStringList &columns)
    : m_reuse(connection)
    , m_table(batchTable(connection, table))
    , m_insert(connection)
{
    if (columns.isEmpty()) {
        m_columns = m_table.fields;
    } else {
        for (const QString &c : columns) {
            const auto it = std::find_if(m_table.fields.cbegin(), m_table.fields.cend(),
                [&](const FieldDef &d) { return d.name.compare(c, Qt::CaseInsensitive) == 0; });
            if (it == m_table.fields.cend())
                throw Error(Error::Kind::FieldNotFound,
                    QStringLiteral("Campo '%1' não encontrado na tabela %2").arg(c, m_table.name));
            m_columns << *it;
        }
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        // Upper case to match the names in takesNull; m_takesNull runs parallel to m_columns.
        const QString name = m_columns[i].name.toUpper();
        m_byName.insert(name, i);
        m_takesNull << m_table.takesNull.contains(name);
    }
}

// A column with a default is left out when the row gives it no value, so that the database fills
// it in. If the row names its columns, a named one is written even when null; otherwise null means
// not given.
QList<int> BatchWriter::written(const BatchRow &row) const
{
    QList<int> c;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_takesNull[i] || (row.named.isEmpty() ? !isNull(row.values.value(i)) : row.named.value(i)))
            c << i;
    return c;
}

void BatchWriter::add(BatchRow row)
{
    const QList<int> columns = written(row);
    if (columns != m_waitingColumns || m_batchRows == 0) {
        // Must run before m_waitingColumns changes, because the waiting rows are sent with the old
        // set.
        flush();
        QStringList names;
        for (int c : columns)
            names << m_columns[c].name;
        m_waitingColumns = columns;
        m_batchRows = batchRows(m_table, names);
    }
    m_waiting.push_back(std::move(row));
    if (int(m_waiting.size()) >= m_batchRows)
        flush();
}

void BatchWriter::insert(const BatchRow *rows, int count, const QList<int> &columns)
{
    if (columns.isEmpty())
        throw Error(Error::Kind::Usage, QStringLiteral("Linha sem nenhum campo para a tabela %1").arg(m_table.name));
    // The statement text is rebuilt only when its shape changes, so full batches of the same
    // columns reuse it.
    if (count != m_insertRows || columns != m_insertColumns || m_insert.sql().isEmpty()) {
        QStringList names;
        for (int c : columns)
            names << m_columns[c].name;
        m_insert.setSql(batchInsertSql(m_table.name, names, count));
        m_insertRows = count;
        m_insertColumns = columns;
    }
    int p = 0;
    for (int r = 0; r < count; ++r) {
        const BatchRow &row = rows[r];
        for (int c : columns) {
            // A column the row didn't name is here only because it takes null, so NULL is bound.
            const bool named = row.named.isEmpty() || row.named.value(c);
            m_insert.bind(p++, named ? row.values.value(c) : QVariant());
        }
    }
    m_insert.exec();
}

// Goes straight to the database, ahead of any rows still waiting, and a refusal reaches the caller
// as the plain error.
void BatchWriter::insertAlone(const BatchRow &row)
{
    insert(&row, 1, written(row));
    ++m_inserted;
}

void BatchWriter::flush()
{
    if (m_waiting.empty())
        return;
    std::vector<BatchRow> rows;
    // Emptied before sending, so rows of a failed batch aren't sent again by a later flush.
    rows.swap(m_waiting);
    try {
        insert(rows.data(), int(rows.size()), m_waitingColumns);
        m_inserted += qint64(rows.size());
        return;
    } catch (const Error &) {
    }
    // The refused statement stored none of them: one at a time, to find the row refused.
    for (const BatchRow &row : rows) {
        try {
            insert(&row, 1, m_waitingColumns);
        } catch (const Error &e) {
            // Rows before this one are already stored and counted; those after it aren't sent.
            throw RefusedRow(e, row.name, row.mark);
        }
        ++m_inserted;
    }
}

} // namespace db
