#include "app/modulosaplicacao.h"

#include "monthly/generator/tfrmmensais.h"

#include "shell/configuracao.h"
#include "shell/frmprincipaltreska.h"
#include "shell/inifile.h"
#include "shell/moduleregistry.h"
#include "ui/frmvisualizadorxml.h"

void RegistraModulosAplicacao()
{
    RegistraModulosShell();
    ModuleRegistry::registerModule(
        Modulo::Movimentos, [](QWidget *parent) -> QWidget * { return new Tfrmmensais(parent); });
    ModuleRegistry::registerModule(Modulo::VisualizadorXml, [](QWidget *parent) -> QWidget * {
        auto *visualizador = new TFrmVisualizadorXML(parent);
        visualizador->setPastaEsquemas(
            IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("XSDOFICIAL"))
                .trimmed());
        return visualizador;
    });
}
