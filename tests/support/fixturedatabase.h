// A fresh Firebird database for one test: a copy, in a temporary folder, of the database the schema
// scripts of tests/fixtures/schema make (built once per script list), removed when the fixture goes.
#pragma once

#include "db/connection.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace fixture {

// Full path of tests/fixtures/schema/<name>.sql.
QString schemaPath(const QString &name);

// Makes the database file `file` (closed) as the scripts make it: a copy of the database they make,
// built once per script list and contents and kept in the build folder.
// With a test server the file may be opened by the server's user.
void makeDatabase(const QString &file, const QStringList &scripts);

// TRESKA_TEST_SERVER ("host" or "host/port"): the database tests go through that server, with the
// password of TRESKA_DB_PASSWORD; empty (the default, and CI) opens the files in process.
QString testServer();
QString testPassword();
// With a test server, lets the server's user reach and write `folder` (the database files it opens).
void openToServer(const QString &folder);
// The database text of a fixture file: "host[/port]:path" through the test server, the path otherwise.
QString connectionText(const QString &path);

class Database
{
public:
    // scripts: names under tests/fixtures/schema without ".sql", run in this order.
    explicit Database(const QStringList &scripts = {QStringLiteral("shell")});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    db::Connection &connection() { return m_connection; }
    const QString &path() const { return m_path; }
    // The text a connection to this file is opened with (see connectionText).
    QString connectionText() const { return fixture::connectionText(m_path); }
    QString folder() const { return m_dir.path(); }
    // Another connection to the same file, as a second user would have.
    std::unique_ptr<db::Connection> connectAgain() const;

    // INSERT of one row; column names are checked identifiers, values bound.
    void insert(const QString &table, const QVariantMap &values);
    // The first column of the first row (an invalid QVariant when there is none).
    QVariant scalar(const QString &sql, const QVariantMap &params = {});
    qint64 count(const QString &table, const QString &where = {}, const QVariantMap &params = {});

    // The owner of the file: the shell's default database login, so code that opens the file with its own
    // settings has every right (the embedded engine checks rights per user).
    static constexpr const char *User = "ZRKPLAV8";

private:
    QTemporaryDir m_dir;
    QString m_path;
    db::Connection m_connection;
};

} // namespace fixture
