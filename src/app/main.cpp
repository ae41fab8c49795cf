// Program entry of Treska: the Portuguese texts, the modules this build links, then the start-up.
#include "app/modulosaplicacao.h"
#include "shell/portuguesemessages.h"
#include "shell/startup.h"
#include "shell/treskaapplication.h"
#include "ui/modalbackdrop.h"

int main(int argc, char **argv)
{
    TreskaApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Treska"));
    QApplication::setApplicationVersion(QStringLiteral(TRESKA_VERSION));
    InstalaMensagensPortugues(&app);
    ModalBackdrop::install();
    RegistraModulosAplicacao();

    Startup inicio(QApplication::arguments());
    if (!inicio.executa())
        return 1;
    return app.exec();
}
