// treska-mkdemo <folder> [--user LOGIN]: (re)creates the demo folder that the run script starts Treska
// on: PLAV.INI, TRESKA.INI, the exercise database, the two chart-of-accounts databases and the output
// and schema folders, built from the same schema scripts as the tests plus the demo data.
#include "db/connection.h"
#include "db/error.h"
#include "db/script.h"
#include "db/win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

const QString Year = QStringLiteral("2021");
const QString Cnpj = QStringLiteral("12.345.678/0001-95");
// Characters 30 to 33 (1-based) are the municipality code, 3456.
const QString SiafiCodigo = QStringLiteral("SP-SAO-JOAO-DA-SERRA-00000000"
                                           "3456"
                                           "-0000000000");
// The database login of the shell's connections; owning the demo files gives it every right.
const QString DefaultUser = QStringLiteral("ZRKPLAV8");

// Each database runs its schema scripts in order, then the demo data of each (demo/data/<schema>.sql) when there is some.
struct DemoDatabase
{
    QString file;
    QStringList schemas;
};

const DemoDatabase Databases[] = {
    {QStringLiteral("PLAV") + Year + QStringLiteral(".FDB"),
     {QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"), QStringLiteral("monthly"),
      QStringLiteral("registers"), QStringLiteral("pension"), QStringLiteral("reconciliation"), QStringLiteral("chart"),
      QStringLiteral("procurement"), QStringLiteral("planning"), QStringLiteral("annual"), QStringLiteral("import"),
      QStringLiteral("currentaccounts"), QStringLiteral("contratos"), QStringLiteral("pagamentos"),
      QStringLiteral("selection"), QStringLiteral("balanceview"), QStringLiteral("balance_rules")}},
    {QStringLiteral("PCASP.FDB"), {QStringLiteral("pcasp"), QStringLiteral("pcasp_balance")}},
    {QStringLiteral("PLANO.FDB"), {QStringLiteral("pcasp"), QStringLiteral("pcasp_balance")}},
};

// INI files of the suite are windows-1252 text with CRLF line ends.
void writeIni(const QString &path, const QList<QPair<QString, QList<QPair<QString, QString>>>> &sections)
{
    QString text;
    for (const auto &section : sections) {
        text += QLatin1Char('[') + section.first + QStringLiteral("]\r\n");
        for (const auto &entry : section.second)
            text += entry.first + QLatin1Char('=') + entry.second + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    const auto bytes = db::win1252::encode(text);
    QFile file(path);
    if (!bytes || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(*bytes) != bytes->size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

void buildDatabase(const QString &path, const QStringList &schemas, const QString &user, db::Connection::Writes writes)
{
    QFile::remove(path);
    db::Connection connection;
    connection.create(path, user, {}, 8192, writes);
    for (const QString &schema : schemas)
        db::Script::runFile(connection, QStringLiteral(TRESKA_SCHEMA_DIR "/") + schema + QStringLiteral(".sql"));
    for (const QString &schema : schemas) {
        const QString data = QStringLiteral(TRESKA_DEMO_DATA_DIR "/") + schema + QStringLiteral(".sql");
        if (QFile::exists(data))
            db::Script::runFile(connection, data);
    }
    connection.close();
}

int usage()
{
    // --buffered: no flush at every commit, for the tests' throw-away demos.
    std::fprintf(stderr, "usage: treska-mkdemo <folder> [--user LOGIN] [--buffered]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString user = DefaultUser;
    const qsizetype u = args.indexOf(QStringLiteral("--user"));
    if (u >= 0) {
        if (u + 1 >= args.size())
            return usage();
        user = args[u + 1];
        args.remove(u, 2);
    }
    const auto writes = args.removeAll(QStringLiteral("--buffered")) > 0 ? db::Connection::Writes::Buffered
                                                                          : db::Connection::Writes::Forced;
    if (args.size() != 1)
        return usage();

    const QDir folder(QDir(args[0]).absolutePath());
    try {
        if (!QDir().mkpath(folder.path()) || !folder.mkpath(QStringLiteral("saida"))
            || !folder.mkpath(QStringLiteral("xsd")))
            throw std::runtime_error(("cannot create " + folder.path()).toStdString());
        for (const DemoDatabase &database : Databases)
            buildDatabase(folder.filePath(database.file), database.schemas, user, writes);

        // The suite installs a transformation file per planning file kind in its table-definition
        // folder (here the demo folder); the planning file viewer asks for them.
        for (const char *xtr : { "TRESKA_PPA_ATUALIZADO_2015_A.xtr", "TRESKA_LOA_INICIAL_2015_A.xtr",
                 "TRESKA_LOA_ATUALIZADA_2015_A.xtr" }) {
            QFile f(folder.filePath(QLatin1String(xtr)));
            if (!f.open(QIODevice::WriteOnly) || f.write("<?xml version=\"1.0\"?>\n<XmlTransformation/>\n") < 0)
                throw std::runtime_error(("cannot write " + f.fileName()).toStdString());
        }
        writeIni(folder.filePath(QStringLiteral("PLAV.INI")),
            { { QStringLiteral("PLAV"), { { QStringLiteral("ano"), Year } } } });
        writeIni(folder.filePath(QStringLiteral("TRESKA.INI")),
            { { Cnpj,
                  { { QStringLiteral("DIR") + Year,
                        folder.filePath(QStringLiteral("saida")) + QLatin1Char('/') },
                      { QStringLiteral("SIAFI_CODIGO"), SiafiCodigo } } },
                { QStringLiteral("PATH"),
                    { { QStringLiteral("XSDOFICIAL"),
                        folder.filePath(QStringLiteral("xsd")) + QLatin1Char('/') } } } });
    } catch (const db::Error &e) {
        std::fprintf(stderr, "treska-mkdemo: %s\n%s\n", e.what(), e.sql().toUtf8().constData());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "treska-mkdemo: %s\n", e.what());
        return 1;
    }
    std::printf("demo ready in %s\n", folder.path().toUtf8().constData());
    return 0;
}
