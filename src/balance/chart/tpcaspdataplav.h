// The chart model's query service over the main data module's connections: the accounting database
// through `Conexao`, the chart-of-accounts database through `ConexaoPCASP`, which is connected for each
// query and disconnected after it (the shared `CdsPCasp` and `QrPcasp` are closed first), so that the
// chart file stays closed between uses.
#pragma once

#include "balance/chart/ipcaspdataaccess.h"

class TDM;

class TPCASPDataPLAV : public IPCASPDataAccess
{
public:
    explicit TPCASPDataPLAV(TDM &dm);

    using IPCASPDataAccess::ConsultaBase;
    using IPCASPDataAccess::ConsultaPCASP;
    // Query errors reach the caller as db::Error, with no message of their own.
    std::unique_ptr<db::DataSet> ConsultaPCASP(const QString &sql, const QVariantMap &params) override;
    std::unique_ptr<db::DataSet> ConsultaBase(const QString &sql, const QVariantMap &params) override;

private:
    TDM &m_dm;
};
