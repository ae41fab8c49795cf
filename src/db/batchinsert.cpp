#include "db/batchinsert.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqltext.h"

#include <algorithm>

namespace db {

BatchTable batchTable(Connection &connection, const QString &table)
{
    BatchTable t;
    t.name = checkedIdentifier(table);
    Query q(connection, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t.name));
    q.open();
    t.fields = q.fieldDefs();
    q.close();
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
    return int(std::clamp<qint64>(48 * 1024 / std::max<qint64>(bytes, 1), 1, 64));
}

} // namespace db
