#include "import/registraimportacao.h"

#include "import/tfrmcarregaxml.h"
#include "import/tfrmreenvioentidade.h"
#include "monthly/generator/construtoresmensais.h"

void AbreCarregaXML(QWidget *owner, ModoCarga modo)
{
    TFrmCarregaXML form(owner);
    if (modo == ModoCarga::Anterior) {
        form.Tag = 2;
        form.XMLANTERIOR = true;
    } else if (modo == ModoCarga::Cadastros) {
        form.CADASTRO = QStringLiteral("S");
    }
    form.exec();
}

void RegistraImportacao()
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    c.CarregaXML = [](QWidget *owner) { AbreCarregaXML(owner); };
    c.CarregaXMLAnterior = [](QWidget *owner) { AbreCarregaXML(owner, ModoCarga::Anterior); };
    c.ReenvioEntidade = [](QWidget *owner) {
        TFrmReenvioEntidade form(owner);
        form.exec();
    };
}
