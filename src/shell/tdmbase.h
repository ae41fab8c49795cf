// Base of the feature data modules: binds the module's SQL data sets to the main connection, owns
// the module's audit logger and transaction handle, keeps the messages a failing operation leaves for
// its form, and saves several client data sets in one transaction.
#pragma once

#include "shell/clientdataset.h"
#include "shell/sqldataset.h"

#include <QList>
#include <QObject>

namespace db {
class Connection;
} // namespace db

class TdmNewLog;

// The transaction handle of a module on a connection: begun only when none is active, ended by its
// commit or rollback, which also release it.
class TransacaoModulo
{
public:
    explicit TransacaoModulo(db::Connection *connection = nullptr) : m_connection(connection) { }
    void setConnection(db::Connection *connection) { m_connection = connection; }
    // True when it began one; false when the connection already had a transaction.
    bool StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    bool propria() const { return m_propria; }

private:
    db::Connection *m_connection;
    bool m_propria = false;
};

class TdmBase : public QObject
{
    Q_OBJECT
public:
    explicit TdmBase(QObject *parent = nullptr);
    ~TdmBase() override;

    // Binds every SqlDataSet and ClientDataSet child without a connection of its own to DM->Conexao.
    // The constructor binds the four of its own; a descendant calls it after building its data sets.
    void bindDataSets();

    SqlDataSet *sqlAux;
    SqlDataSet *sqlValida;
    SqlDataSet *sqlBusca;
    SqlDataSet *sqlAtualiza;
    TransacaoModulo TD;
    TdmNewLog *log() const { return m_log; }

    QString FMsgSucesso;
    QString FMsgErro;
    QString FMsgPergunta;
    QString FComponenteFocus;
    QString FTabFocus;
    QString FTabFocus2;
    QString FComponenteClick;
    const QString &MsgErro() const { return FMsgErro; }
    void LimparMsgs();
    // UsuarioNome.
    QString Plav_Usuario() const;

    // Applies the data sets in order in one transaction (joined when one is active): every one or none.
    // False when a row failed or an error was raised; FMsgErro then holds the message, and a
    // transaction begun here is rolled back.
    bool GravaDataSets(const QList<ClientDataSet *> &dataSets);

private:
    TdmNewLog *m_log;
};
