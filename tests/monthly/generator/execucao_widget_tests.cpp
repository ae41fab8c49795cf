// A run and the main window (offscreen): while the run yields, no module opens and neither the form
// nor the window closes, since the run goes on working on the form.
#include "mensaistestbase.h"

#include "app/modulosaplicacao.h"
#include "monthly/generator/tfrmmensais.h"
#include "shell/frmprincipaltreska.h"
#include "shell/encerramento.h"
#include "shell/moduleregistry.h"
#include "support/fimmensal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <csignal>
#include <cstdio>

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

// The child of the TERM test takes the signal over as the program does, before any thread starts.
const bool FilhoTerm = qEnvironmentVariableIsSet("TRESKA_FILHO_TERM") && (Encerramento::preparaSinal(), true);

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
        EXPECT_TRUE(MensalTerminouBem(*f->dmMensais())) << f->Memo1->toPlainText().toStdString();

        // Afterwards the buttons and the close work again.
        EXPECT_TRUE(janela.BTNVISUALIZADORXML()->isEnabled());
        EXPECT_NE(janela.abreModulo(Modulo::VisualizadorXml), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    }
    for (const Modulo m : Modulos)
        ModuleRegistry::unregisterModule(m);
}

// The system's TERM (log-out, shutdown) during a run, in a child process running this same test: the
// run is cancelled without a question, no box waits, the database is closed and the program exits 0.
TEST_F(ExecucaoTest, ATermCancelsTheRunClosesTheDatabaseAndExitsWithZero_Widget)
{
    if (FilhoTerm) {
        dm();
        Encerramento::instala();
        TFrmPrincipalTreska janela;
        auto *f = new Tfrmmensais;
        janela.mdiArea()->addSubWindow(f);
        f->RzMes->setCurrentIndex(4);
        f->COMBOTIPO->setCurrentIndex(0);
        f->marcaItem(3, true);
        durante = [&](const QString &) {
            std::puts("EM EXECUCAO");
            std::fflush(stdout);
            TdmMensais &m = *f->dmMensais();
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 30000 && m.CONTINUA()) {
                m.processaMensagens();
                QThread::msleep(2);
            }
        };
        QTimer::singleShot(0, f, [f] { f->BtngerarClick(); });
        const int codigo = Encerramento::executa();
        std::printf("SAIDA %d\nCONEXAO %s\nCAIXAS %s\n", codigo, DM->Conexao.isOpen() ? "ABERTA" : "FECHADA",
            textos().join(QLatin1Char('|')).toUtf8().constData());
        std::fflush(stdout);
        return;
    }
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TRESKA_FILHO_TERM"), QStringLiteral("1"));
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=ExecucaoTest.ATermCancelsTheRunClosesTheDatabaseAndExitsWithZero_Widget") });
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    QElapsedTimer t;
    t.start();
    while (!saida.contains("EM EXECUCAO") && filho.state() == QProcess::Running && t.elapsed() < 60000) {
        filho.waitForReadyRead(200);
        saida += filho.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("EM EXECUCAO")) << saida.toStdString() << filho.readAllStandardError().toStdString();
    ::kill(pid_t(filho.processId()), SIGTERM);
    ASSERT_TRUE(filho.waitForFinished(60000));
    saida += filho.readAllStandardOutput();
    const std::string detalhe = saida.toStdString() + filho.readAllStandardError().toStdString();
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << detalhe;
    EXPECT_EQ(filho.exitCode(), 0) << detalhe;
    EXPECT_TRUE(saida.contains("SAIDA 0")) << detalhe;
    EXPECT_TRUE(saida.contains("CONEXAO FECHADA")) << detalhe;
    EXPECT_TRUE(saida.contains("Operação cancelada pelo usuário!")) << detalhe;
    EXPECT_FALSE(saida.contains("Cancelar?")) << detalhe;
}
