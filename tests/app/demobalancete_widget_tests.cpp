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

// The demo's February and March of the city hall pass the program's own checks, driven on the balance
// data module as the form does: computed, shown, then the court's rules and the journal's accounts
// against the chart. Nothing blocking and no unknown account, or the files the monthly form wrote
// "com sucesso" would be refused.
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
        ASSERT_NE(DmBalanceteTRESKA, nullptr);
        TDmBalanceteTRESKA &balancete = *DmBalanceteTRESKA;
        for (int mes : { 2, 3 }) {
            SCOPED_TRACE(mes);
            DialogService::clearHistory();
            balancete.VERIFICA_MESMO_CODIGO_TRESKA(QStringLiteral("1"), TDmBalanceteTRESKA::Isolado);
            ASSERT_TRUE(balancete.CALCULA_BALANCETE(mes, TDmBalanceteTRESKA::Isolado, QStringLiteral("1")));
            QStringList vista;
            balancete.VISUALIZAR(QStringLiteral("1"), mes, TDmBalanceteTRESKA::Isolado, true, false,
                QString(), true, vista, false);
            ASSERT_TRUE(balancete.cds_saldos->isActive());
            QStringList achados;
            balancete.INCONSISTENCIAS(
                QStringLiteral("1"), true, mes, TDmBalanceteTRESKA::Isolado, achados, false);
            const std::string lista = achados.join('\n').toStdString();
            // The court's blocking rules, the month's totals, and the journal against the module where
            // the demo keeps both: restos a pagar, revenue and the withheld extra-budget records.
            for (const char *bloqueio :
                { "IMPEDITIVO", "SOMATÓRIA DOS", "ERRO NO SALDO FINAL", "SALDOS INICIAIS DAS EXTRAS" })
                EXPECT_TRUE(achados.filter(QString::fromUtf8(bloqueio)).isEmpty()) << bloqueio << "\n"
                                                                                   << lista;
            QStringList contas;
            EXPECT_FALSE(balancete.CONTAS_INEXISTENTES_COM_LANCAMENTO(
                QStringLiteral("1"), contas, TDmBalanceteTRESKA::Isolado))
                << contas.join('\n').toStdString();
        }
    }
    for (Modulo m : { Modulo::Movimentos, Modulo::Anual, Modulo::VisualizadorXml, Modulo::Balancete,
             Modulo::Planejamento })
        ModuleRegistry::unregisterModule(m);
    qunsetenv("TRESKA_CONFIG_DIR");
}

} // namespace
