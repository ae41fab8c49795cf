/*
 * Connects the registry checker to its two users through callbacks, so that neither has to create
 * it. The data module gets a factory that builds the checker from its connections, plan setting
 * and login. The look-up gets a function that asks the data module for its current checker and
 * returns it behind an adapter, which only forwards calls.
 */
#include "validation/registraverificacoes.h"

#include "validation/verificacoescadastro.h"

#include "balance/chart/ipcasp.h"
#include "shell/tdm.h"
#include "ui/frmpesquisavinculo.h"

namespace {

// The look-up's view of the checker.
class VerificadorVinculoCadastro : public VerificadorVinculo
{
public:
    explicit VerificadorVinculoCadastro(TVerificacoesCadastro &c)
        : m_c(c)
    {
    }
    QString UF() const override { return m_c.uf(); }
    QString montaFiltroVinculoReceitaFonte(const QString &campoSQL, const QString &Codre,
        const QString &campoFonteRetorno, const QStringList &filtros) override
    {
        return m_c.montaFiltroVinculoReceitaFonte(campoSQL, Codre, campoFonteRetorno, &filtros);
    }
    bool VERIFICA_GRUPO_VINCULO(const QString &X) override { return m_c.VERIFICA_GRUPO_VINCULO(X); }
    bool VerificaCamaraConfigurada() override { return m_c.VerificaCamaraConfigurada(); }

private:
    TVerificacoesCadastro &m_c;
};

} // namespace

void RegistraVerificacoesCadastro()
{
    TDM::setVerificacoesCadastroFactory([](TDM &dm) {
        // Without a PCASP object the checker is built as not using the standard plan.
        const bool planoPadrao = dm.PCASP_OBJ && dm.PCASP_OBJ->GetUtilizaPlanoPadrao();
        return std::make_shared<TVerificacoesCadastro>(&dm, QString(), dm.BaseDados(dm.Conexao),
            dm.BaseDados(dm.ConexaoPCASP), planoPadrao, -1, dm.configuracao().login);
    });
    TFrmPesquisaVinculo::clVerificacoesCadastro = []() -> VerificadorVinculo * {
        if (!DM)
            return nullptr;
        static TVerificacoesCadastro *visto = nullptr;
        static std::unique_ptr<VerificadorVinculoCadastro> adaptador;
        TVerificacoesCadastro *c = DM->clVerificacoesCadastro();
        // The adapter holds a reference to one checker, so a different checker needs a new
        // adapter. The static pointer keeps ownership: callers must not delete the result, nor
        // keep it past a change of checker.
        if (c != visto) {
            adaptador = std::make_unique<VerificadorVinculoCadastro>(*c);
            visto = c;
        }
        return adaptador.get();
    };
}
