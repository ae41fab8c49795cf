/*
 * Sorts database failures into the cases callers react to: the predicates read the kind, the
 * SQLCODE, the flags and the whole list of GDS codes, wherever in it a code stands. raise() picks
 * the thrown type by isConnectionLost(), and connectionLostIn() finds that type again inside a
 * captured exception. Several predicates can hold for one error, so the order in which a caller
 * asks them matters.
 */
#include "db/error.h"

#include <ibase.h>

namespace db {

// m_what is built from m_message, which works because m_message is declared, and so initialised,
// before it.
Error::Error(Kind kind, QString message, QString sql)
    : m_kind(kind), m_message(std::move(message)), m_sql(std::move(sql)), m_what(m_message.toStdString())
{
}

Error::Error(QString message, QString sql, int sqlCode, QList<qint64> gdsCodes)
    : m_kind(Kind::Database), m_message(std::move(message)), m_sql(std::move(sql)), m_sqlCode(sqlCode),
      m_gdsCodes(std::move(gdsCodes)), m_what(m_message.toStdString())
{
}

Error Error::withMessage(QString message) const
{
    Error e = *this;
    e.m_message = std::move(message);
    // what() points into m_what, so it has to follow the new message.
    e.m_what = e.m_message.toStdString();
    return e;
}

const ConnectionLost *connectionLostIn(const std::exception_ptr &excecao) noexcept
{
    // Rethrowing a null exception_ptr is undefined; the test also ends the recursion when a
    // nested_exception holds nothing.
    if (!excecao)
        return nullptr;
    try {
        std::rethrow_exception(excecao);
    } catch (const ConnectionLost &perda) {
        return &perda;
    } catch (const std::nested_exception &envolta) {
        // A step that told its failure in its own words (std::throw_with_nested) keeps the loss inside;
        // the outer exception, which holds it, lives as long as `excecao`.
        return connectionLostIn(envolta.nested_ptr());
    } catch (...) {
        return nullptr;
    }
}

void raise(Error error)
{
    if (error.isConnectionLost())
        throw ConnectionLost(std::move(error));
    throw std::move(error);
}

bool Error::isLockTimeout() const
{
    return m_lockTimeout || hasGdsCode(isc_lock_timeout);
}

bool Error::isDeadlock() const
{
    // A timeout may carry the same conflict codes: isc_lock_conflict with m_lockTimeout set is a
    // timeout, not a deadlock.
    if (isLockTimeout())
        return false;
    return hasGdsCode(isc_deadlock) || hasGdsCode(isc_lock_conflict) || hasGdsCode(isc_update_conflict)
        || m_sqlCode == -913;
}

bool Error::isUniqueViolation() const
{
    return hasGdsCode(isc_unique_key_violation) || hasGdsCode(isc_no_dup);
}

bool Error::isForeignKeyViolation() const
{
    return hasGdsCode(isc_foreign_key);
}

bool Error::isConnectionLost() const
{
    if (m_connectionLost)
        return true;
    static constexpr qint64 lost[] = {isc_network_error, isc_net_read_err,  isc_net_write_err,
                                      isc_conn_lost,     isc_shutdown,      isc_att_shutdown,
                                      isc_lost_db_connection, isc_bad_db_handle};
    for (qint64 code : lost) {
        if (hasGdsCode(code))
            return true;
    }
    return false;
}

bool Error::isLoginRefused() const
{
    return hasGdsCode(isc_login);
}

bool Error::isLoginFailed() const
{
    return hasGdsCode(isc_login_error);
}

bool Error::isServerUnreachable() const
{
    if (m_notAnswering)
        return true;
    // The read, write and lost codes speak of a connection that already stood, so they rule this
    // out. isc_network_error alone satisfies both this and isConnectionLost().
    return hasGdsCode(isc_network_error) && !hasGdsCode(isc_conn_lost) && !hasGdsCode(isc_net_read_err)
        && !hasGdsCode(isc_net_write_err);
}

bool Error::isUnknownTable() const
{
    return m_sqlCode == -204 || hasGdsCode(isc_dsql_relation_err) || hasGdsCode(isc_dsql_procedure_err);
}

bool Error::isUnknownColumn() const
{
    return m_kind == Kind::FieldNotFound || m_sqlCode == -206 || hasGdsCode(isc_dsql_field_err);
}

bool Error::isValueOutOfRange() const
{
    return hasGdsCode(isc_string_truncation) || hasGdsCode(isc_numeric_out_of_range)
        || hasGdsCode(isc_exception_integer_overflow);
}

} // namespace db
