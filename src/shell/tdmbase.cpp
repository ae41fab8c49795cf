/*
 * Gives a data module its connection, its transaction handle and a save that takes several client
 * data sets as one unit. The constructor creates four SQL data sets, then points them and TD at
 * DM->Conexao when DM exists. GravaDataSets ties the pieces together: it picks the data sets with
 * changes, asks TD whether the transaction is its own, applies them in list order and merges their
 * change logs at the end. A failure leaves its text in FMsgErro.
 */
#include "shell/tdmbase.h"

#include "db/connection.h"
#include "db/error.h"
#include "shell/configuracao.h"
#include "shell/tdm.h"
#include "shell/tdmlog.h"
#include "shell/trataerrobanco.h"

#include <utility>

bool TransacaoModulo::StartTransaction()
{
    // Ownership is settled before begin: with a transaction already active this becomes false, and
    // a caller that gets false leaves the commit and the rollback to whoever began it.
    m_propria = m_connection && !m_connection->inTransaction();
    if (m_propria)
        m_connection->begin();
    return m_propria;
}

void TransacaoModulo::Commit()
{
    if (m_connection && m_connection->inTransaction())
        m_connection->commit();
    m_propria = false;
}

void TransacaoModulo::Rollback()
{
    if (m_connection)
        m_connection->rollback();
    m_propria = false;
}

bool TransacaoModulo::InTransaction() const
{
    return m_connection && m_connection->inTransaction();
}

TdmBase::TdmBase(QObject *parent)
    : QObject(parent)
    , sqlAux(new SqlDataSet(nullptr, this))
    , sqlValida(new SqlDataSet(nullptr, this))
    , sqlBusca(new SqlDataSet(nullptr, this))
    , sqlAtualiza(new SqlDataSet(nullptr, this))
    , m_log(new TdmNewLog(this))
{
    sqlAux->setObjectName(QStringLiteral("sqlAux"));
    sqlValida->setObjectName(QStringLiteral("sqlValida"));
    sqlBusca->setObjectName(QStringLiteral("sqlBusca"));
    sqlAtualiza->setObjectName(QStringLiteral("sqlAtualiza"));
    if (DM)
        TD.setConnection(&DM->Conexao);
    bindDataSets();
}

TdmBase::~TdmBase() = default;

void TdmBase::bindDataSets()
{
    if (!DM)
        return;
    TD.setConnection(&DM->Conexao);
    // findChildren searches recursively, so data sets under nested child objects are bound too.
    for (SqlDataSet *q : findChildren<SqlDataSet *>()) {
        if (!q->connection())
            q->setConnection(&DM->Conexao);
    }
    for (ClientDataSet *c : findChildren<ClientDataSet *>()) {
        if (!c->connection())
            c->setConnection(&DM->Conexao);
    }
}

void TdmBase::LimparMsgs()
{
    for (QString *m : { &FMsgSucesso, &FMsgErro, &FMsgPergunta, &FComponenteFocus, &FTabFocus, &FTabFocus2,
             &FComponenteClick })
        m->clear();
}

QString TdmBase::Plav_Usuario() const
{
    return UsuarioNome;
}

bool TdmBase::GravaDataSets(const QList<ClientDataSet *> &dataSets)
{
    QList<ClientDataSet *> pendentes;
    // Null, closed and unchanged data sets are dropped here, so an empty list is a valid call.
    for (ClientDataSet *cds : dataSets) {
        if (cds && cds->isActive() && cds->changeCount() > 0)
            pendentes << cds;
    }
    const bool propria = TD.StartTransaction();
    QStringList erros;
    // Each log stays until the commit, so a rollback leaves every change pending for another try.
    try {
        for (ClientDataSet *cds : std::as_const(pendentes)) {
            // The handler refers to the local erros, so the former one is put back on both ways
            // out; left in place it would refer to a dead list at the next apply.
            auto anterior
                = std::exchange(cds->onUpdateError, [&erros](const db::UpdateRow &, const db::Error &e) {
                      erros << TraduzErroBanco(e).mensagem;
                  });
            int falhas = 0;
            try {
                falhas = cds->applyUpdates(0, true);
            } catch (...) {
                cds->onUpdateError = std::move(anterior);
                throw;
            }
            cds->onUpdateError = std::move(anterior);
            if (falhas > 0)
                break;
        }
        // Row failures arrive here as texts, not as an exception. In a joined transaction the
        // rollback is left to its owner.
        if (!erros.isEmpty()) {
            if (propria)
                TD.Rollback();
            FMsgErro = erros.join(QLatin1Char('\r'));
            return false;
        }
        if (propria)
            TD.Commit();
        for (ClientDataSet *cds : std::as_const(pendentes))
            cds->mergeChangeLog();
        return true;
    } catch (const db::Error &e) {
        if (propria)
            TD.Rollback();
        FMsgErro = TraduzErroBanco(e).mensagem;
    } catch (const std::exception &e) {
        if (propria)
            TD.Rollback();
        FMsgErro = TextoErroUsuario(e);
    }
    return false;
}
