// The one exception type of the data-access layer: every database failure reaches callers as a db::Error
// carrying the SQL, the Firebird text, the SQLCODE and the GDS codes, so the shell can translate it.
#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <string>

namespace db {

class Error : public std::exception
{
public:
    // Failures found by the layer itself rather than by Firebird.
    enum class Kind {
        Database,      // Firebird returned an error status
        FieldNotFound, // a field name that the data set does not have
        Conversion,    // a value that cannot become the type asked for
        Usage,         // an operation in the wrong state (no current row, transaction already active, ...)
        RowChanged,    // an UPDATE or DELETE of applied changes found no row with the old key
    };

    Error(Kind kind, QString message, QString sql = {});
    Error(QString message, QString sql, int sqlCode, QList<qint64> gdsCodes);

    const char *what() const noexcept override { return m_what.c_str(); }

    // The same error told in other words: its SQL, codes and flags kept.
    Error withMessage(QString message) const;

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    const QString &sql() const { return m_sql; }
    int sqlCode() const { return m_sqlCode; }
    // The first GDS code of the status vector (0 for the layer's own errors) and all of them in order.
    qint64 gdsCode() const { return m_gdsCodes.isEmpty() ? 0 : m_gdsCodes.first(); }
    const QList<qint64> &gdsCodes() const { return m_gdsCodes; }
    bool hasGdsCode(qint64 code) const { return m_gdsCodes.contains(code); }

    bool isDeadlock() const;          // deadlock, lock or update conflict; not a lock time-out
    bool isLockTimeout() const;       // a row another transaction held past the lock timeout
    void markLockTimeout() { m_lockTimeout = true; }
    bool isUniqueViolation() const;   // primary or unique key
    bool isForeignKeyViolation() const;
    bool isConnectionLost() const;
    bool isLoginRefused() const;      // wrong or missing user name or password
    // The server could not carry the login out on its side ("Error occurred during login"), as while
    // it shuts down; the user name and password are not what it refused.
    bool isLoginFailed() const;
    bool isServerUnreachable() const; // no server answers at the host and port given
    // The server took the connection but did not answer within the connect timeout.
    bool isServerNotAnswering() const { return m_notAnswering; }
    void markServerNotAnswering() { m_notAnswering = true; }
    // A connection found closed counts as lost: the shell's handler reconnects it.
    void markConnectionLost() { m_connectionLost = true; }
    bool isUnknownTable() const;      // SQLCODE -204 on a table or procedure name
    bool isUnknownColumn() const;     // SQLCODE -206, or a data-set field that does not exist
    // A text longer than the field or cast that takes it, or a number beyond its type's range.
    bool isValueOutOfRange() const;

private:
    Kind m_kind;
    QString m_message;
    QString m_sql;
    int m_sqlCode = 0;
    QList<qint64> m_gdsCodes;
    bool m_lockTimeout = false;
    bool m_connectionLost = false;
    bool m_notAnswering = false;
    std::string m_what;
};

// The failure of a connection that was attached and is gone (the server stopped, the attachment was
// ended, or attaching it again failed). On purpose no std::exception: the catch blocks that log a
// failed step and go on never see it, so the run that meets it ends, and the application's handler
// tells it once and attaches again.
class ConnectionLost
{
public:
    explicit ConnectionLost(Error error) : m_error(std::move(error)) { m_error.markConnectionLost(); }
    const Error &error() const { return m_error; }

private:
    Error m_error;
};

// Throws the error, as ConnectionLost when it is one.
[[noreturn]] void raise(Error error);

// The lost connection `excecao` holds, also inside another one (std::throw_with_nested), null for any
// other exception (or none): the one place that recognises it, for the application's handler, its last
// net and the runs' end box.
const ConnectionLost *connectionLostIn(const std::exception_ptr &excecao) noexcept;

} // namespace db
