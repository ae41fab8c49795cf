#include "support/fixturedatabase.h"

#include "db/error.h"
#include "db/query.h"
#include "db/script.h"
#include "db/sqltext.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace fixture {

QString schemaPath(const QString &name)
{
    return QStringLiteral(TRESKA_FIXTURES_DIR "/schema/") + name + QStringLiteral(".sql");
}

QString testServer()
{
    return qEnvironmentVariable("TRESKA_TEST_SERVER").trimmed();
}

QString testPassword()
{
    return testServer().isEmpty() ? QString() : qEnvironmentVariable("TRESKA_DB_PASSWORD");
}

QString connectionText(const QString &path)
{
    const QString server = testServer();
    return server.isEmpty() ? path : server + QLatin1Char(':') + path;
}

void openToServer(const QString &folder)
{
    // The server's own user creates and opens the files, so it must be able to write the folder.
    if (!testServer().isEmpty())
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther
                | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
}

Database::Database(const QStringList &scripts)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the fixture database");
    openToServer(m_dir.path());
    m_path = QDir(m_dir.path()).filePath(QStringLiteral("fixture.fdb"));
    m_connection.create(connectionText(), QLatin1String(User), testPassword());
    for (const QString &name : scripts)
        db::Script::runFile(m_connection, schemaPath(name));
}

Database::~Database()
{
    m_connection.close();
}

std::unique_ptr<db::Connection> Database::connectAgain() const
{
    auto other = std::make_unique<db::Connection>();
    other->open(connectionText(), QLatin1String(User), testPassword());
    return other;
}

void Database::insert(const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << db::checkedIdentifier(it.key());
        marks << QLatin1Char(':') + columns.last();
    }
    db::Query q(m_connection, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(db::checkedIdentifier(table), columns.join(QLatin1Char(',')),
                                        marks.join(QLatin1Char(','))));
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
}

QVariant Database::scalar(const QString &sql, const QVariantMap &params)
{
    db::Query q(m_connection, sql);
    q.bindAll(params);
    q.open();
    return q.eof() ? QVariant() : q.field(0).value();
}

qint64 Database::count(const QString &table, const QString &where, const QVariantMap &params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + db::checkedIdentifier(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return scalar(sql, params).toLongLong();
}

} // namespace fixture
