#include "datamodulefixture.h"

namespace fixture {

MainDataModule::MainDataModule(const QStringList &exerciseScripts, const QStringList &chartScripts)
    : base(exerciseScripts)
    , plano(chartScripts)
{
}

// TDM goes before the files it has open.
MainDataModule::~MainDataModule()
{
    m_dm.reset();
}

TDM &MainDataModule::mainModule(int year)
{
    if (!m_dm) {
        ConfiguracaoBanco cfg;
        cfg.ano = QString::number(year);
        cfg.principal = base.path();
        cfg.pcasp = plano.path();
        cfg.plano = plano.path();
        cfg.pastaAnterior = base.folder() + QLatin1Char('/');
        cfg.login.usuario = QLatin1String(Database::User);
        m_dm = std::make_unique<TDM>(cfg);
    }
    return *m_dm;
}

} // namespace fixture
