/*
 * Sends what a model reads to one of two suite-wide databases: chart queries to plano, accounting
 * queries to base. The data access looks up the static pointers at query time, so a model can be
 * read only between SetUpTestSuite and TearDownTestSuite. Rows a test inserts outlive it and are
 * seen by later tests of the suite.
 */
#include "chartfixture.h"

#include "db/dataset.h"
#include "db/error.h"
#include "db/query.h"

fixture::Database *ChartFixture::base = nullptr;
fixture::Database *ChartFixture::plano = nullptr;

namespace {

// Overriding a name hides any other overloads the base class has of it; the using lines keep those
// callable.
class Acesso : public IPCASPDataAccess
{
public:
    using IPCASPDataAccess::ConsultaBase;
    using IPCASPDataAccess::ConsultaPCASP;
    std::unique_ptr<db::DataSet> ConsultaPCASP(const QString &sql, const QVariantMap &params) override
    {
        auto ds = std::make_unique<db::DataSet>();
        ds->load(ChartFixture::plano->connection(), sql, params);
        return ds;
    }
    std::unique_ptr<db::DataSet> ConsultaBase(const QString &sql, const QVariantMap &params) override
    {
        auto ds = std::make_unique<db::DataSet>();
        ds->load(ChartFixture::base->connection(), sql, params);
        return ds;
    }
};

} // namespace

void ChartFixture::SetUpTestSuite()
{
    base = new fixture::Database({"shell", "ui", "balance", "monthly", "registers", "pension", "reconciliation", "chart"});
    plano = new fixture::Database({"pcasp", "pcasp_balance"});
}

void ChartFixture::TearDownTestSuite()
{
    delete base;
    delete plano;
    // Cleared so that no pointer to a deleted database is left when the next suite assigns both
    // again.
    base = plano = nullptr;
}

std::unique_ptr<TPCASP> ChartFixture::modelo(const QString &uf, const QString &ano, const QString &cnpjFonteMG)
{
    return std::make_unique<TPCASP>(uf, ano, std::make_shared<Acesso>(), -1, cnpjFonteMG);
}

::testing::AssertionResult ChartFixture::roda(const QString &sql)
{
    try {
        db::Query q(base->connection(), sql);
        q.open();
        return ::testing::AssertionSuccess();
    } catch (const db::Error &e) {
        return ::testing::AssertionFailure() << e.what() << "\n" << sql.toStdString();
    }
}
