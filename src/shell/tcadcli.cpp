/*
 * Reads the CADCLI row into a map keyed by upper-case column name and copies the main columns into
 * typed members. Abre must run first: until then parametro gives invalid values, marcado gives
 * false and filtroEntidade compares with 0. Later lookups are answered from memory, and grava
 * writes a column to the table and then to the map.
 */
#include "shell/tcadcli.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"

#include <stdexcept>

TCadCli::TCadCli(db::Connection &connection)
    : m_connection(connection)
{ }

void TCadCli::Abre()
{
    db::Query q(m_connection, QStringLiteral("SELECT * FROM CADCLI"));
    q.open();
    if (q.eof())
        throw std::runtime_error(
            "A tabela CADCLI não tem o registro da entidade. Verifique a base de dados.");
    // Cleared only after a row was found, so a read that finds the table empty leaves the earlier
    // values in place.
    m_colunas.clear();
    const QList<db::FieldDef> defs = q.fieldDefs();
    for (int i = 0; i < defs.size(); ++i)
        m_colunas.insert(defs[i].name.toUpper(), q.field(i).value());
    q.close();
    FExercicio = parametro(QStringLiteral("MEXER")).toString().trimmed();
    FEstado = parametro(QStringLiteral("EST")).toString().trimmed();
    FCNPJ = parametro(QStringLiteral("CGC")).toString().trimmed();
    FNome = parametro(QStringLiteral("CLNT1")).toString().trimmed();
    FEndereco = parametro(QStringLiteral("ENDERE")).toString().trimmed();
    FEmpresa = parametro(QStringLiteral("EMPRESA")).toInt();
    m_aberto = true;
}

QVariant TCadCli::parametro(const QString &coluna) const
{
    return m_colunas.value(coluna.trimmed().toUpper());
}

bool TCadCli::marcado(const QString &coluna) const
{
    return parametro(coluna).toString().trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

QString TCadCli::filtroEntidade(const QString &campo) const
{
    // The number is written into the text, not bound: with FEmpresa 3, the field "D.EMPRESA" gives
    // "D.EMPRESA = 3".
    return db::checkedQualifiedName(campo) + QStringLiteral(" = ") + QString::number(FEmpresa);
}

void TCadCli::grava(const QString &coluna, const QVariant &valor)
{
    const QString nome = db::checkedIdentifier(coluna.trimmed());
    // A column name cannot be a parameter, hence the identifier check before it enters the text.
    // The UPDATE has no WHERE because the table holds one row.
    db::Query q(m_connection, QStringLiteral("UPDATE CADCLI SET %1 = :VALOR").arg(nome));
    q.bind(QStringLiteral("VALOR"), valor);
    q.exec();
    m_colunas.insert(nome, valor);
}
