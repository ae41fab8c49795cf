// The query service through which the chart-of-accounts model reads both databases. Every answer is
// the complete result of one SELECT held in memory, so the model keeps no connection of its own.
#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

namespace db {
class DataSet;
} // namespace db

class IPCASPDataAccess
{
public:
    virtual ~IPCASPDataAccess() = default;

    // A SELECT on the chart-of-accounts database; values bound by name to the ":name" parameters.
    virtual std::unique_ptr<db::DataSet> ConsultaPCASP(const QString &sql, const QVariantMap &params) = 0;
    // A SELECT on the accounting database of the exercise.
    virtual std::unique_ptr<db::DataSet> ConsultaBase(const QString &sql, const QVariantMap &params) = 0;

    std::unique_ptr<db::DataSet> ConsultaPCASP(const QString &sql) { return ConsultaPCASP(sql, {}); }
    std::unique_ptr<db::DataSet> ConsultaBase(const QString &sql) { return ConsultaBase(sql, {}); }
};
