// The script splitter and runner: terminators inside quotes and comments, SET TERM blocks, and a
// script that creates tables and fills them.
#include "db/error.h"
#include "db/query.h"
#include "db/script.h"
#include "support/fixturedatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(Script, SplitsOnTerminatorsOutsideQuotesCommentsAndSetTermBlocks)
{
    const QString script = QStringLiteral(
        "-- header; with a semicolon\n"
        "CREATE TABLE A (X VARCHAR(10) DEFAULT ';');\n"
        "/* block; comment */ INSERT INTO A VALUES ('it''s; fine');\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T FOR A BEFORE INSERT AS\n"
        "BEGIN\n"
        "  NEW.X = 'a;b'; -- inside; the body\n"
        "END^\n"
        "SET TERM ; ^\n"
        "SELECT \"semi;colon\" FROM A;\n"
        "INSERT INTO A VALUES ('last without terminator')");
    const QStringList parts = db::Script::split(script);
    // Five and not seven: the two SET TERM lines only change the terminator and are not statements
    // to run. The assertion is fatal because the checks below index the list.
    ASSERT_EQ(parts.size(), 5) << parts.join(QStringLiteral("\n|\n")).toStdString();
    // The comment ahead of a statement and the terminator after it are both dropped, while the
    // quoted semicolon stays.
    EXPECT_EQ(parts[0], QStringLiteral("CREATE TABLE A (X VARCHAR(10) DEFAULT ';')"));
    EXPECT_EQ(parts[1], QStringLiteral("INSERT INTO A VALUES ('it''s; fine')"));
    EXPECT_TRUE(parts[2].startsWith(QStringLiteral("CREATE TRIGGER T")));
    EXPECT_TRUE(parts[2].endsWith(QStringLiteral("END")));
    // Inside the body the comment is kept, unlike the one ahead of the first statement: the
    // trigger's source goes to the database as written.
    EXPECT_TRUE(parts[2].contains(QStringLiteral("NEW.X = 'a;b'; -- inside; the body")));
    EXPECT_EQ(parts[3], QStringLiteral("SELECT \"semi;colon\" FROM A"));
    EXPECT_EQ(parts[4], QStringLiteral("INSERT INTO A VALUES ('last without terminator')"));
}

TEST(Script, RunsDdlThenDataAndStopsAtTheFirstError)
{
    // The empty list asks for a database with no fixture schema, so tables A and B can only come
    // from the script.
    fixture::Database fx(QStringList{});
    db::Connection &c = fx.connection();
    // Firebird lets a statement use a new table only after its creation is committed, so the
    // runner cannot hold the whole script in one open transaction.
    db::Script::run(c, QStringLiteral("CREATE TABLE A (X INTEGER NOT NULL PRIMARY KEY, Y VARCHAR(10));\n"
                                      "SET TERM ^ ;\n"
                                      "CREATE TRIGGER A_BI FOR A BEFORE INSERT AS BEGIN NEW.Y = 'gatilho'; END^\n"
                                      "SET TERM ; ^\n"
                                      "INSERT INTO A (X) VALUES (1);\n"
                                      "CREATE TABLE B (Z INTEGER);\n"
                                      "INSERT INTO B VALUES (2);\n"));
    // The insert names only X, so this value proves that the trigger was created whole and fired.
    EXPECT_EQ(fx.scalar(QStringLiteral("SELECT Y FROM A")).toString(), QStringLiteral("gatilho"));
    EXPECT_EQ(fx.count(QStringLiteral("B")), 1);

    try {
        // The first insert is valid and the second repeats key 1 from the earlier script. Row 2
        // must vanish with the failure, which leaves the count at 1.
        db::Script::run(c, QStringLiteral("INSERT INTO A (X) VALUES (2);\nINSERT INTO A (X) VALUES (1);\n"));
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.isUniqueViolation());
        // The error carries the one statement that failed, not the whole script, so a message can
        // point at it.
        EXPECT_EQ(e.sql(), QStringLiteral("INSERT INTO A (X) VALUES (1)"));
    }
    EXPECT_EQ(fx.count(QStringLiteral("A")), 1) << "the failing batch is rolled back";
    EXPECT_FALSE(c.inTransaction());
}

TEST(Script, EveryFixtureSchemaRuns)
{
    // The shell schema and the chart-of-accounts schema build on fresh databases.
    fixture::Database shell({QStringLiteral("shell")});
    EXPECT_EQ(shell.count(QStringLiteral("CADCLI")), 0);
    // The key is sent as 0 and read back above 0, so the schema itself supplies the number.
    shell.insert(QStringLiteral("PCASP_LOG"), {{QStringLiteral("SEQ"), 0}, {QStringLiteral("REF"), QStringLiteral("01")}});
    EXPECT_GT(shell.scalar(QStringLiteral("SELECT SEQ FROM PCASP_LOG")).toInt(), 0);
    shell.insert(QStringLiteral("TRESKA4_ARQUIVOS"), {{QStringLiteral("CODIGO"), -1}});
    shell.insert(QStringLiteral("TRESKA4_ARQUIVOS"), {{QStringLiteral("CODIGO"), -1}});
    // Both rows were sent with -1 and the highest code is 2, so the schema replaced the codes with
    // running numbers.
    EXPECT_EQ(shell.scalar(QStringLiteral("SELECT MAX(CODIGO) FROM TRESKA4_ARQUIVOS")).toInt(), 2);

    fixture::Database chart({QStringLiteral("pcasp")});
    EXPECT_EQ(chart.count(QStringLiteral("CORRELACAO")), 0);
}

} // namespace
