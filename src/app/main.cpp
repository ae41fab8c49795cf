// Program entry of Treska: the Portuguese texts, the modules this build links, then the start-up.
#include "app/modulosaplicacao.h"
#include "shell/encerramento.h"
#include "shell/portuguesemessages.h"
#include "shell/startup.h"
#include "shell/treskaapplication.h"
#include "ui/modalbackdrop.h"
#include "ui/tdmimg.h"

int main(int argc, char **argv)
{
    Encerramento::preparaSinal();
    PreparaLocalePortugues();
    TreskaApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Treska"));
    QApplication::setApplicationVersion(QStringLiteral(TRESKA_VERSION));
    InstalaMensagensPortugues(&app);
    ModalBackdrop::install();
    Encerramento::instala();
    RegistraModulosAplicacao();

    // The image module comes first: the main window's buttons take their pictures from it.
    TDMImg::instancia();
    Startup inicio(QApplication::arguments());
    inicio.criaModulosDados = CriaModulosDadosAplicacao;
    if (!inicio.executa())
        return Encerramento::pedido() ? 0 : 1;
    return Encerramento::executa();
}
