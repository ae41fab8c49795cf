/*
 * Runs a parameterised query on one of the data module's two connections and returns the result as
 * a data set the caller owns, closing the chart connection afterwards while leaving the base one
 * open.
 */
#include "balance/chart/tpcaspdataplav.h"

#include "db/dataset.h"
#include "shell/tdm.h"

#include <QScopeGuard>

TPCASPDataPLAV::TPCASPDataPLAV(TDM &dm)
    : m_dm(dm)
{ }

std::unique_ptr<db::DataSet> TPCASPDataPLAV::ConsultaPCASP(const QString &sql, const QVariantMap &params)
{
    m_dm.CdsPCasp.close();
    m_dm.QrPcasp.close();
    // Also after a failure: the chart database stays closed between queries.
    const auto fecha = qScopeGuard([this] {
        m_dm.CdsPCasp.close();
        m_dm.QrPcasp.close();
        m_dm.ConexaoPCASP.close();
    });
    // The guard is already in place here, so an exception while connecting or loading still closes
    // everything.
    m_dm.AbreConexao(m_dm.ConexaoPCASP);
    auto pacote = std::make_unique<db::DataSet>();
    pacote->load(m_dm.ConexaoPCASP, sql, params);
    return pacote;
}

std::unique_ptr<db::DataSet> TPCASPDataPLAV::ConsultaBase(const QString &sql, const QVariantMap &params)
{
    m_dm.AbreConexao(m_dm.Conexao);
    auto pacote = std::make_unique<db::DataSet>();
    pacote->load(m_dm.Conexao, sql, params);
    return pacote;
}
