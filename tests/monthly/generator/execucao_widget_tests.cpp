// A run and the main window (offscreen): while the run yields, no module opens and neither the form
// nor the window closes, since the run goes on working on the form.
#include "mensaistestbase.h"

#include "app/modulosaplicacao.h"
#include "monthly/generator/tfrmmensais.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace {

class ExecucaoTest : public MensaisTest
{
public:
    ExecucaoTest()
    {
        base.connection().exec("UPDATE CADCLI SET MEXER = '2021'");
        escreveIni({ { QStringLiteral("DIR2021"), saida() },
            { QStringLiteral("SIAFI_CODIGO"), QStringLiteral("SP-SAO-JOAO-DA-SERRA-000000003456") } });
        instalaConstrutores();
    }
};

const Modulo Modulos[] = { Modulo::Configuracao, Modulo::Planejamento, Modulo::Movimentos, Modulo::Anual,
    Modulo::Licitacao, Modulo::VisualizadorXml };

} // namespace

TEST_F(ExecucaoTest, ModulesAndClosingAreRefusedWhileARunYields_Widget)
{
    dm();
    RegistraModulosAplicacao();
    instalaConstrutores(); // the recording builders again, over the real ones
    {
        // The form as the movements button leaves it, without showing it (its activation reads
        // registers this fixture lacks).
        TFrmPrincipalTreska janela;
        QPointer<Tfrmmensais> f = new Tfrmmensais;
        f->setAttribute(Qt::WA_DeleteOnClose);
        janela.mdiArea()->addSubWindow(f)->setAttribute(Qt::WA_DeleteOnClose);
        f->RzMes->setCurrentIndex(4);
        f->COMBOTIPO->setCurrentIndex(0);
        f->marcaItem(3, true);

        QStringList habilitados;
        QWidget *aberto = nullptr;
        bool formFechou = true;
        bool janelaFechou = true;
        durante = [&](const QString &) {
            for (const Modulo m : Modulos) {
                QPushButton *b = janela.botaoModulo(m);
                if (b->isEnabled()) {
                    habilitados << b->objectName();
                    b->click();
                }
            }
            aberto = janela.abreModulo(Modulo::VisualizadorXml);
            formFechou = f && f->parentWidget() && f->parentWidget()->close();
            janelaFechou = janela.close();
        };
        DialogService::clearHistory();
        f->BtngerarClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_FALSE(f.isNull());
        EXPECT_EQ(habilitados, QStringList());
        EXPECT_EQ(aberto, nullptr);
        EXPECT_FALSE(formFechou);
        EXPECT_FALSE(janelaFechou);
        EXPECT_TRUE(perguntou(QStringLiteral("Há uma geração em andamento."))) << textos().join('|').toStdString();
        EXPECT_TRUE(f->dmMensais()->sucesso()) << f->Memo1->toPlainText().toStdString();

        // Afterwards the buttons and the close work again.
        EXPECT_TRUE(janela.BTNVISUALIZADORXML()->isEnabled());
        EXPECT_NE(janela.abreModulo(Modulo::VisualizadorXml), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    }
    for (const Modulo m : Modulos)
        ModuleRegistry::unregisterModule(m);
}
