// The demo's balance sheet as a user reaches it (offscreen): the main window's "Balancete Contábil"
// button, February of the city hall recomputed and shown, then printed to PDF with the
// current-account detail of the accounts the demo chose.
#include "app/modulosaplicacao.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "balancetelimpo.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "support/demofresca.h"
#include "support/pdfpages.h"
#include "ui/dbgrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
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

// The path on the demo: February viewed, another button of the main window (the form closes),
// "Balancete Contábil" again. The reopened form says Janeiro and shows nothing, a print refuses, and
// January's own view prints January's totals, not February's. The same after a joint February.
TEST(DemoBalanceteTest, AReopenedFormNeitherShowsNorPrintsFebruaryUnderJanuary)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_NO_FATAL_FAILURE(CriaDemoFresca(pasta.path()));
    ScopedDialogAnswerer respostas([](const DialogRequest &r) {
        if (r.text.startsWith(QStringLiteral("As assinaturas"))
            || r.text.startsWith(QStringLiteral("Deseja detalhar")))
            return int(Dlg::ResultNo);
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    RegistraModulosAplicacao();
    {
        Startup inicio(QStringList { "treska", "DEMO", "1" });
        inicio.criaModulosDados = CriaModulosDadosAplicacao;
        ASSERT_TRUE(inicio.executa()) << inicio.mensagemErro().toStdString();
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("saida/balancete.pdf"));
        // Another module's button closes the form, which frees itself when the events come round.
        const auto abre = [&inicio]() -> TfrmBalanceteTRESKA * {
            inicio.janela()->BTNVISUALIZADORXML()->click();
            inicio.janela()->BTNBALANCETE()->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const auto forms = inicio.janela()->findChildren<TfrmBalanceteTRESKA *>();
            return forms.size() == 1 ? forms.first() : nullptr;
        };
        const auto totalImpresso = [](TfrmBalanceteTRESKA *form) {
            const Report *r = form->modulo()->UltimoRelatorio();
            return r ? r->expand(QStringLiteral("{TITULO}|{MES}|{TOTAL_DEBIT}"), 1, 1) : QString();
        };
        TfrmBalanceteTRESKA *form = abre();
        ASSERT_NE(form, nullptr);
        form->RzMes->setCurrentIndex(1);
        form->BtnRecalcular->click();
        form->modulo()->ArquivoImpressao = pdf;
        form->ImprimeBalancete();
        const QString janeiro = totalImpresso(form);
        ASSERT_TRUE(janeiro.startsWith(QStringLiteral("BALANCETE-ISOLADO|Janeiro|")))
            << janeiro.toStdString();
        QFile::remove(pdf);

        for (int tipo : { 0, 1 }) {
            SCOPED_TRACE(tipo);
            form = abre();
            ASSERT_NE(form, nullptr);
            form->COMBOTIPO->setCurrentIndex(tipo);
            form->RzMes->setCurrentIndex(2);
            form->BtnRecalcular->click();
            ASSERT_GT(form->DBGrid1->model()->rowCount(), 20);
            form->modulo()->ArquivoImpressao = pdf;
            form->ImprimeBalancete();
            const QString fevereiro = totalImpresso(form);
            ASSERT_NE(fevereiro.section('|', 2), janeiro.section('|', 2)) << "the demo's two months differ";
            QFile::remove(pdf);

            form = abre();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->RzMes->currentText(), QStringLiteral("Janeiro"));
            EXPECT_EQ(form->COMBOTIPO->currentIndex(), 0);
            EXPECT_EQ(form->DBGrid1->model()->rowCount(), 0);
            EXPECT_TRUE(form->LblTotais->text().isEmpty()) << form->LblTotais->text().toStdString();
            form->modulo()->ArquivoImpressao = pdf;
            DialogService::clearHistory();
            form->ImprimeBalancete();
            EXPECT_FALSE(QFile::exists(pdf));
            ASSERT_FALSE(DialogService::history().isEmpty());
            EXPECT_EQ(DialogService::history().last().text,
                QStringLiteral("Antes de imprimir clique primeiramente no botão visualizar!"));
            form->BtnVisualizar->click();
            form->ImprimeBalancete();
            EXPECT_TRUE(QFile::exists(pdf));
            EXPECT_EQ(totalImpresso(form), janeiro);
            QFile::remove(pdf);
        }
    }
    for (Modulo m : { Modulo::Movimentos, Modulo::Anual, Modulo::VisualizadorXml, Modulo::Balancete,
             Modulo::Planejamento })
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
            ConfereBalanceteSemAchados(*form);
        }
    }
    for (Modulo m : { Modulo::Movimentos, Modulo::Anual, Modulo::VisualizadorXml, Modulo::Balancete,
             Modulo::Planejamento })
        ModuleRegistry::unregisterModule(m);
    qunsetenv("TRESKA_CONFIG_DIR");
}

} // namespace
