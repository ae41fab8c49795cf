#include "app/modulosaplicacao.h"

#include "balance/chart/registrapcasp.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "monthly/generator/conciliacao.h"
#include "monthly/generator/construtoresprevidencia.h"
#include "monthly/generator/tfrmmensais.h"

#include "shell/configuracao.h"
#include "shell/frmprincipaltreska.h"
#include "shell/inifile.h"
#include "shell/moduleregistry.h"
#include "shell/tdm.h"
#include "ui/frmvisualizadorxml.h"
#include "ui/tdmfuncdbgrid.h"
#include "ui/tdmrelatorios.h"

void RegistraModulosAplicacao()
{
    RegistraModulosShell();
    RegistraPCASP();
    previdencia::Registra();
    conciliacao::Registra();
    ModuleRegistry::registerModule(Modulo::Movimentos, [](QWidget *parent) -> QWidget * { return new Tfrmmensais(parent); });
    ModuleRegistry::registerModule(Modulo::VisualizadorXml, [](QWidget *parent) -> QWidget * {
        auto *visualizador = new TFrmVisualizadorXML(parent);
        visualizador->setPastaEsquemas(
            IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("XSDOFICIAL"))
                .trimmed());
        return visualizador;
    });
}

void CriaModulosDadosAplicacao()
{
    TdmFuncDBGrid::instancia();
    CriaDmBalanceteTRESKA(DM);
    TdmRelatorios::Garante(DM->Conexao);
}
