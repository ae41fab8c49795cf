#include "support/fixturedatabase.h"

#include "db/error.h"
#include "db/query.h"
#include "db/script.h"
#include "db/sqltext.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <stdexcept>

namespace fixture {

namespace {

// Running the schema scripts costs most of a database test; the database they make is kept once per
// script list and contents, shared by every test process, and each fixture gets its own copy.
QString templatePath(const QStringList &scripts)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &name : scripts) {
        QFile f(schemaPath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        hash.addData(name.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(f.readAll());
    }
    // Templates made before their writes were buffered would flush at every commit.
    hash.addData(QByteArrayView("writes: buffered"));
    const QString folder = QStringLiteral(TRESKA_FIXTURE_CACHE_DIR);
    if (!QDir().mkpath(folder))
        return {};
    return QDir(folder).filePath(QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".fdb"));
}

// Publishes a closed database file as the template: copied under a private name, then renamed, so a
// test process running at the same time sees either no template or a whole one.
void publishTemplate(const QString &database, const QString &target)
{
    const QString partial = target + QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate64(), 0, 16);
    if (QFile::copy(database, partial) && !QFile::rename(partial, target))
        QFile::remove(partial);
}

} // namespace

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

namespace {

// With a test server, the file (made in process) is opened by the server's own user.
void shareWithServer(const QString &path, QFileDevice::Permissions own)
{
    if (!testServer().isEmpty())
        own |= QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    QFile::setPermissions(path, own);
}

} // namespace

void openToServer(const QString &folder)
{
    if (!testServer().isEmpty())
        shareWithServer(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ExeOther | QFileDevice::ExeGroup);
}

void makeDatabase(const QString &file, const QStringList &scripts)
{
    const QString model = templatePath(scripts);
    if (!model.isEmpty() && QFile::copy(model, file)) {
        shareWithServer(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return;
    }
    {
        db::Connection c;
        // A fixture is thrown away after its test: with forced writes the parallel suite spends most of
        // its time waiting on the disk. The setting is in the file's header, so copies keep it.
        c.create(file, QLatin1String(Database::User), {}, 8192, db::Connection::Writes::Buffered);
        for (const QString &name : scripts)
            db::Script::runFile(c, schemaPath(name));
        c.close();
    }
    if (!model.isEmpty())
        publishTemplate(file, model);
    shareWithServer(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

Database::Database(const QStringList &scripts)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the fixture database");
    openToServer(m_dir.path());
    m_path = QDir(m_dir.path()).filePath(QStringLiteral("fixture.fdb"));
    makeDatabase(m_path, scripts);
    m_connection.open(connectionText(), QLatin1String(User), testPassword());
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
