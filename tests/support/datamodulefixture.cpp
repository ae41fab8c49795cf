/*
 * Supplies the settings, the scripted answers and the lazily made TDM for tests on fixture
 * databases.
 */
#include "datamodulefixture.h"

namespace fixture {

DialogService::Answerer respostasPorPrefixo(const QList<QPair<QString, int>> *respostas)
{
    // Only the pointer is captured, so the list must outlive the answerer. The first match wins:
    // with "A" listed before "AB", the text "ABC" gets the answer of "A".
    return [respostas](const DialogRequest &r) {
        for (const auto &resposta : *respostas)
            if (r.text.startsWith(resposta.first))
                return resposta.second;
        return (r.buttons & Dlg::No) ? int(Dlg::ResultNo) : int(Dlg::ResultOk);
    };
}

ConfiguracaoBanco configuracao(const QString &exercicio, const QString &plano, int year)
{
    ConfiguracaoBanco cfg;
    cfg.ano = QString::number(year);
    cfg.principal = exercicio;
    cfg.pcasp = plano;
    cfg.plano = plano;
    cfg.servidor = testServer();
    cfg.login.usuario = QLatin1String(Database::User);
    cfg.login.senha = testPassword();
    return cfg;
}

ConfiguracaoBanco configuracao(const Database &exercicio, const Database &plano, int year)
{
    return configuracao(exercicio.path(), plano.path(), year);
}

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
    // `year` counts only at the first call: mainModule(2023) after mainModule(2024) returns the
    // TDM already made for 2024.
    if (!m_dm) {
        ConfiguracaoBanco cfg = configuracao(base, plano, year);
        cfg.pastaAnterior = base.folder() + QLatin1Char('/');
        m_dm = std::make_unique<TDM>(cfg);
    }
    return *m_dm;
}

} // namespace fixture
