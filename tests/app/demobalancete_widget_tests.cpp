// The demo's balance sheet as a user reaches it (offscreen): the main window's "Balancete Contábil"
// button, February of the city hall recomputed and shown, then printed to PDF with the
// current-account detail of the accounts the demo chose.
#include "app/modulosaplicacao.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "report/reportdatasource.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "support/pdfpages.h"
#include "support/demofresca.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DemoBalanceteTest, FebruaryOfTheCityHallPrintsWithItsCurrentAccounts)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_NO_FATAL_FAILURE(CriaDemoFresca(pasta.path()));
    // Yes to every question but the signatures' (left for later), OK to every message.
    ScopedDialogAnswerer respostas([](const DialogRequest &r) {
        if (r.text.startsWith(QStringLiteral("As assinaturas")))
            return int(Dlg::ResultNo);
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    RegistraModulosAplicacao();
    {
        Startup inicio(QStringList{"treska", "DEMO", "1"});
        inicio.criaModulosDados = CriaModulosDadosAplicacao;
        ASSERT_TRUE(inicio.executa()) << inicio.mensagemErro().toStdString();
        ASSERT_TRUE(inicio.janela()->BTNBALANCETE()->isEnabled());
        inicio.janela()->BTNBALANCETE()->click();
        auto *form = inicio.janela()->findChild<TfrmBalanceteTRESKA *>();
        ASSERT_NE(form, nullptr);
        form->RzMes->setCurrentIndex(2);
        form->BtnRecalcular->click();
        ASSERT_TRUE(form->modulo()->cdsbalancete->isActive());
        EXPECT_GT(form->modulo()->cdsbalancete->recordCount(), 20);
        form->modulo()->ArquivoImpressao = QDir(pasta.path()).filePath(QStringLiteral("saida/balancete.pdf"));
        form->ImprimeBalancete();
        EXPECT_GE(pdfPages(form->modulo()->ArquivoImpressao), 1);
        const TableDataSource *fonte = form->modulo()->UltimaFonte();
        ASSERT_NE(fonte, nullptr);
        QStringList correntes;
        for (int i = 0; i < fonte->rowCount(); ++i)
            if (!fonte->text(i, QStringLiteral("CORRENTE")).isEmpty())
                correntes << fonte->text(i, QStringLiteral("CORRENTE"));
        EXPECT_TRUE(correntes.contains(QStringLiteral("BANCO:001 AG:0123-4 CONTA:45678-9"))) << correntes.join('|').toStdString();
        EXPECT_TRUE(correntes.filter(QStringLiteral("SERVIDORES MUNICIPAIS - FOLHA DE PAGAMENTO COD:90")).size() == 1)
            << correntes.join('|').toStdString();
    }
    for (Modulo m : {Modulo::Movimentos, Modulo::Anual, Modulo::VisualizadorXml, Modulo::Balancete, Modulo::Planejamento})
        ModuleRegistry::unregisterModule(m);
    qunsetenv("TRESKA_CONFIG_DIR");
}

// The demo's February and March of the city hall pass every check of the balance form, as a user runs
// them: Recalcular (which shows the month and runs the checks), then Inconsistências. Not one finding,
// blocking or not: the court's rules, the chart's identities, the journal against the accounting
// module and the journal's accounts against the chart. A finding here means the files the monthly
// form wrote "com sucesso" would be refused, or a newcomer could not tell whether they are good.
TEST(DemoBalanceteTest, FebruaryAndMarchOfTheCityHallPassTheChecks)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_NO_FATAL_FAILURE(CriaDemoFresca(pasta.path()));
    ScopedDialogAnswerer respostas([](const DialogRequest &r) {
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    RegistraModulosAplicacao();
    {
        Startup inicio(QStringList { "treska", "DEMO", "1" });
        inicio.criaModulosDados = CriaModulosDadosAplicacao;
        ASSERT_TRUE(inicio.executa()) << inicio.mensagemErro().toStdString();
        inicio.janela()->BTNBALANCETE()->click();
        auto *form = inicio.janela()->findChild<TfrmBalanceteTRESKA *>();
        ASSERT_NE(form, nullptr);
        form->EDITEMPRESA->setText(QStringLiteral("1"));
        form->COMBOTIPO->setCurrentIndex(0);
        for (int mes : { 2, 3 }) {
            SCOPED_TRACE(mes);
            form->RzMes->setCurrentIndex(mes);
            DialogService::clearHistory();
            form->BtnRecalcular->click();
            ASSERT_TRUE(form->modulo()->cdsbalancete->isActive());
            EXPECT_GT(form->modulo()->cdsbalancete->recordCount(), 20);
            // The view's checks: nothing in the list and no dialog at all (neither the warning that
            // some inconsistencies must be mended nor an error).
            EXPECT_EQ(form->Memo1->toPlainText().toStdString(), std::string());
            for (const DialogRequest &r : DialogService::history())
                ADD_FAILURE() << r.text.toStdString();
            DialogService::clearHistory();
            form->BtnInconsistencias->click();
            EXPECT_EQ(form->Memo1->toPlainText().toStdString(), std::string());
            for (const DialogRequest &r : DialogService::history())
                ADD_FAILURE() << r.text.toStdString();
        }
    }
    for (Modulo m : { Modulo::Movimentos, Modulo::Anual, Modulo::VisualizadorXml, Modulo::Balancete,
             Modulo::Planejamento })
        ModuleRegistry::unregisterModule(m);
    qunsetenv("TRESKA_CONFIG_DIR");
}

} // namespace
