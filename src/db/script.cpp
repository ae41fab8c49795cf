/*
 * Cuts a script into statements and sends them to the engine in transactions of its own. Text goes
 * from runFile to run, through split, then statement by statement to execRaw. Before each one, run
 * decides whether the open transaction goes on or is committed, judging by the statement's first
 * words. Those checks rely on split, which trims statements and drops the comments in front of
 * them.
 */
#include "db/script.h"

#include "db/connection.h"
#include "db/firebird_p.h"

#include <QFile>
#include <QRegularExpression>

using namespace Firebird;

namespace db {

namespace {

// Looks at the leading keyword alone, so CREATE further inside a text does not make it DDL. SET
// GENERATOR goes with the DDL, EXECUTE BLOCK with the data.
bool isDdl(const QString &statement)
{
    static const QRegularExpression ddl(
        QStringLiteral("^\\s*(CREATE|ALTER|RECREATE|DROP|DECLARE|COMMENT|GRANT|REVOKE|SET\\s+GENERATOR|SET\\s+STATISTICS)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(statement).hasMatch();
}

// Runs one statement in the caller's transaction and leaves commit and rollback to the caller. The
// length passed counts the encoded bytes, not the characters of the QString.
void execRaw(ConnectionPrivate *c, ITransaction *tra, const QString &statement)
{
    const QByteArray text = encodeText(statement);
    FbStatus st;
    try {
        c->checkedAttachment()->execute(&st, tra, unsigned(text.size()), text.constData(), 3, nullptr, nullptr,
                                        nullptr, nullptr);
    } catch (const FbException &e) {
        raise(toError(e, statement));
    }
}

} // namespace

QStringList Script::split(const QString &text)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = text.size();
    qsizetype i = 0;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);

    // Ends the statement gathered so far. "SET TERM ^ ;" arrives here as "SET TERM ^" and makes
    // "^" the terminator of the text that follows, without joining the list.
    auto finish = [&] {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty())
            return;
        const auto m = setTerm.match(statement);
        if (m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        statements << statement;
    };

    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == c) {
                    // A doubled quote belongs to the text: in 'a'';b' the scan steps over both
                    // middle quotes, so the semicolon ends nothing.
                    if (j + 1 < n && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            j = std::min(j + 1, n);
            current += QStringView(text).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            qsizetype j = text.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            // Comments between statements are dropped, inside a statement kept.
            if (!current.trimmed().isEmpty())
                current += QStringView(text).mid(i, j - i);
            // The newline is left for the next pass, which adds it to the statement; without it a
            // kept comment would swallow the SQL of the following line.
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            qsizetype j = text.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            if (!current.trimmed().isEmpty())
                current += QStringView(text).mid(i, j - i);
            i = j;
        } else if (QStringView(text).mid(i).startsWith(terminator)) {
            i += terminator.size();
            finish();
        } else {
            current += c;
            ++i;
            // "SET TERM x ;" ends with the old terminator, but while it changes from ";" the new one
            // may not be known yet, so the statement above handles both.
        }
    }
    // The last statement may come without a terminator; a blank rest adds nothing.
    finish();
    return statements;
}

void Script::run(Connection &connection, const QString &text)
{
    ConnectionPrivate *c = connection.d_func();
    if (c->transaction)
        throw Error(Error::Kind::Usage, QStringLiteral("Um script não pode rodar dentro de uma transação ativa"));
    // A kept statement holds its table in use against the script's DDL.
    c->freeKeptStatements();
    static const QRegularExpression ignored(QStringLiteral("^\\s*SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commit(QStringLiteral("^\\s*COMMIT(\\s+WORK)?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);

    ITransaction *tra = nullptr;
    bool ddlBatch = false;
    // Clears tra whether the commit works or fails, so that the loop starts a new transaction and
    // the outer catch does not roll back a finished one.
    auto commitBatch = [&] {
        if (!tra)
            return;
        FbStatus st;
        try {
            commitTransaction(tra, &st);
        } catch (const FbException &e) {
            rollbackQuietly(tra);
            tra = nullptr;
            raise(toError(e, QStringLiteral("COMMIT")));
        }
        tra = nullptr;
    };
    try {
        for (const QString &statement : split(text)) {
            if (ignored.match(statement).hasMatch())
                continue;
            if (commit.match(statement).hasMatch()) {
                commitBatch();
                continue;
            }
            const bool ddl = isDdl(statement);
            // CREATE TABLE, INSERT, INSERT, CREATE INDEX takes three transactions: the INSERT
            // needs the table already committed.
            if (tra && ddl != ddlBatch)
                commitBatch();
            if (!tra) {
                tra = c->startTransaction();
                ddlBatch = ddl;
            }
            execRaw(c, tra, statement);
        }
        commitBatch();
    } catch (...) {
        // Undoes the current batch alone; batches committed earlier in the script stay in the
        // database.
        if (tra)
            rollbackQuietly(tra);
        throw;
    }
}

void Script::runFile(Connection &connection, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Error::Kind::Usage, QStringLiteral("Não foi possível ler o script %1").arg(path));
    run(connection, QString::fromUtf8(file.readAll()));
}

} // namespace db
