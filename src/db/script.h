// Runs plain SQL/PSQL scripts (schema and data files): statements end with ";" or with the terminator
// that "SET TERM" chooses, so procedures and triggers can hold their own semicolons.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Connection;

class Script
{
public:
    // The statements of a script, without terminators, comments kept inside them; "SET TERM" lines
    // are consumed here. Quoted texts, quoted names and comments may hold terminators.
    static QStringList split(const QString &text);

    // Runs every statement in order, verbatim (no ":name" parameters). DDL runs in one transaction that
    // is committed before the first statement that reads or writes data, and data statements in one that
    // is committed before the next DDL, so a script can create tables and fill them.
    // "COMMIT" commits; "SET SQL DIALECT", "SET NAMES" and "SET AUTODDL" are ignored.
    // A failing statement rolls back what is not committed and throws its Error.
    // The connection must have no active transaction.
    static void run(Connection &connection, const QString &text);
    // Reads a UTF-8 file and runs it; throws Error(Usage) when the file cannot be read.
    static void runFile(Connection &connection, const QString &path);
};

} // namespace db
