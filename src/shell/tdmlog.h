// The audit log: rows of table LOG_DB with the user, the action, the table and a description,
// plus the computer and the system user. Nothing is logged while the audit-log module `dmLog`
// does not exist (start-up creates it last).
#pragma once

#include "db/dataset.h"

#include <QObject>
#include <QString>

namespace db {
class Connection;
} // namespace db

// The action texts of column ACAO, by action code.
enum AcaoLog {
    LogIncluiu = 0, LogAlterou = 1, LogExcluiu = 2, LogExecutou = 3, LogEntrou = 4, LogSaiu = 5,
    LogSql = 6, LogErro = 7, LogMsg = 8, LogLayout = 9
};
QString TextoAcaoLog(int acao);

class TdmLog : public QObject
{
    Q_OBJECT
public:
    // The log goes into the database of `connection` (the main connection).
    explicit TdmLog(db::Connection &connection, QObject *parent = nullptr);
    ~TdmLog() override;

    db::Connection &connection() const { return m_connection; }

    // One LOG_DB row; the user is trimmed and cut to 30 characters, the table upper-cased.
    void grava(const QString &usuario, const QString &acao, const QString &tabela, const QString &texto);
    // The description of an applied row: its key, a header line, one line per changed field.
    QString descricao(const QString &tabela, const db::UpdateRow &registro);

private:
    db::Connection &m_connection;
};

// The audit-log module, while it exists.
extern TdmLog *dmLog;

// Audit row of an action (codes of AcaoLog), with an empty table.
void GravaLogAcao(const QString &usuario, const QString &texto, int acao);
// Audit row of one applied change: modified -> "ALTEROU", inserted -> "INCLUIU", deleted -> "EXCLUIU".
void LogRegistro(const QString &usuario, const QString &tabela, const db::UpdateRow &registro,
                 db::UpdateKind tipo);
void LogRegistro(const QString &usuario, const QString &tabela, const db::UpdateRow &registro, int tipo);

// The audit logger a feature data module owns: the same log under the module's user.
class TdmNewLog : public QObject
{
    Q_OBJECT
public:
    explicit TdmNewLog(QObject *parent = nullptr);
    void GravaLogAcao(const QString &usuario, const QString &texto, int acao);
    void LogRegistro(const QString &usuario, const QString &tabela, const db::UpdateRow &registro,
                     db::UpdateKind tipo);
};
