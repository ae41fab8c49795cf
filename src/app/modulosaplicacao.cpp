/*
 * Connects the concrete modules to the hooks and registries that other parts call.
 * RegistraModulosAplicacao only stores functions and form factories, so it can run before start-up
 * has made any data module. Its callbacks read DM and DmBalanceteTRESKA when they are called, not
 * when they are installed. CriaModulosDadosAplicacao is the later step: main hands it to Startup,
 * and it works on a DM that must already exist.
 */
#include "app/modulosaplicacao.h"

#include "annual/forms/tfrmanual.h"
#include "annual/registraanual.h"
#include "balance/chart/registrapcasp.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "balance/rules/forms/validacoesbalancete.h"
#include "monthly/currentaccounts/contascorrentes.h"
#include "import/registraimportacao.h"
#include "monthly/generator/construtorescontabeis.h"
#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/conciliacao.h"
#include "monthly/generator/construtoresprevidencia.h"
#include "monthly/generator/tfrmmensais.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"

#include "shell/configuracao.h"
#include "shell/esperaconexao.h"
#include "shell/frmprincipaltreska.h"
#include "shell/inifile.h"
#include "shell/moduleregistry.h"
#include "shell/tdm.h"
#include "ui/frmvisualizadorxml.h"
#include "ui/tdmfuncdbgrid.h"
#include "ui/tdmrelatorios.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"
#include "validation/registraverificacoes.h"
#include "validation/verificacoescadastro.h"

#include <memory>

void RegistraModulosAplicacao()
{
    RegistraModulosShell();
    // A server that does not answer keeps the program waiting up to ESPERA_CONEXAO: the wait box says so.
    InstalaEsperaConexao([](const QString &texto, const QString &detalhe) -> std::shared_ptr<void> {
        // The caller sees only a shared_ptr<void>, but the pointer keeps the WaitBox deleter, so
        // the box lives exactly until the last copy is released.
        auto espera = std::make_shared<WaitBox>(texto);
        espera->setDetail(detalhe);
        return espera;
    });
    RegistraPCASP();
    RegistraConstrutoresContabeis();
    RegistraVerificacoesCadastro();
    // The registers file asks the registry checker about every application code it writes.
    ConstrutoresMensais::instancia().VerificaGrupoVinculo = [](const QString &grupo) {
        // DM is dereferenced without a test, so the checks may run only once the main data module
        // exists.
        return DM->clVerificacoesCadastro()->VERIFICA_GRUPO_VINCULO(grupo);
    };
    ConstrutoresMensais::instancia().ValidaAplicacao = [](const QString &grupo, const QString &desdobro) {
        return DM->clVerificacoesCadastro()->VALIDA_APLICACAO(grupo, desdobro);
    };
    RegistraContasCorrentes();
    // The monthly run's recalculation drives the balance module as the monthly generation (tag 88);
    // a module made for the call is released after it.
    ConstrutoresMensais::instancia().CalculaBalancete = [](int mes, int tipo, const QString &entidade) {
        // Declared before the guard below, so it is destroyed after it: the guard's destructor
        // still writes Tag to a live module.
        std::unique_ptr<TDmBalanceteTRESKA> proprio;
        TDmBalanceteTRESKA *modulo = DmBalanceteTRESKA;
        // A balance module that is already there is reused with whatever state it holds; only its
        // Tag is put back afterwards.
        if (!modulo) {
            proprio = std::make_unique<TDmBalanceteTRESKA>();
            modulo = proprio.get();
        }
        const int tag = modulo->Tag;
        modulo->Tag = 88;
        // Restores the tag on every way out, including an exception from CALCULA_BALANCETE;
        // otherwise a shared module would stay in monthly-generation mode.
        struct Restaura
        {
            TDmBalanceteTRESKA *m;
            int tag;
            ~Restaura() { m->Tag = tag; }
        } restaura{modulo, tag};
        modulo->CALCULA_BALANCETE(mes, tipo, entidade);
    };
    previdencia::Registra();
    anual::Registra();
    conciliacao::Registra();
    RegistraImportacao();
    ModuleRegistry::registerModule(Modulo::Movimentos, [](QWidget *parent) -> QWidget * { return new Tfrmmensais(parent); });
    ModuleRegistry::registerModule(Modulo::Licitacao, [](QWidget *parent) -> QWidget * { return new TFrmLicitacao(parent); });
    ModuleRegistry::registerModule(Modulo::Balancete, [](QWidget *parent) -> QWidget * {
        auto *form = new TfrmBalanceteTRESKA(parent);
        // Validations belong to one form instance, so each new form gets them before it is handed
        // to the caller.
        InstalaValidacoes(*form);
        return form;
    });
    ModuleRegistry::registerModule(Modulo::Anual, [](QWidget *parent) -> QWidget * { return new TFrmAnual(parent); });
    ModuleRegistry::registerModule(Modulo::Planejamento, [](QWidget *parent) -> QWidget * { return new Tfrminicial(parent); });
    ModuleRegistry::registerModule(Modulo::VisualizadorXml, [](QWidget *parent) -> QWidget * {
        auto *visualizador = new TFrmVisualizadorXML(parent);
        // The schema folder is looked up each time a viewer is created, not once at registration.
        visualizador->setPastaEsquemas(
            IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("XSDOFICIAL"))
                .trimmed());
        return visualizador;
    });
}

// The last two steps use DM, the third through its connection, so this cannot run before TDM is
// made.
void CriaModulosDadosAplicacao()
{
    TdmFuncDBGrid::instancia();
    CriaDmBalanceteTRESKA(DM);
    TdmRelatorios::Garante(DM->Conexao);
}
