// The check in the balance-sheet form on a fixture month, and the findings print to PDF.
#include "validacaotest.h"

#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rules/forms/validacoesbalancete.h"
#include "balance/rules/relatorioinconsistencias.h"
#include "support/pdfpages.h"

#include "shell/dialogservice.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Drives the check through the real form and prints its findings. The form test fills a month,
// presses the buttons and reads the text box, the error grid and the dialog history; the report
// tests build `RelatorioInconsistencias` from plain lines and need no balances. Anything modal has
// to be answered or closed by code set up beforehand, or the test would wait forever.
class InconsistenciasWidget : public ValidacaoTest
{
};

TEST_F(InconsistenciasWidget, FormularioDoBalanceteRodaAVerificacaoEMostraOsAchados)
{
    conta("211110100", "C");
    final_(3, 1, "211110100", 50);
    // Offsets the 50 above so the month sums to zero and the totals rule stays quiet.
    final_(3, 1, "111110100", -50);
    balancete();
    TfrmBalanceteTRESKA form;
    InstalaValidacoes(form);
    // Must be alive before the click, since the run ends in a message box that nobody is there to
    // close.
    ScopedDialogAnswerer respostas(Dlg::ResultOk);
    DialogService::clearHistory();
    form.EDITEMPRESA->setText("1");
    form.COMBOTIPO->setCurrentIndex(0);
    // The index equals the month number here: 3 selects the month filled above.
    form.RzMes->setCurrentIndex(3);
    form.BtnVisualizar->click();
    EXPECT_TRUE(form.Memo1->toPlainText().contains("************ VALIDAÇÃO: 47.4.1 (INDICATIVO)"))
        << form.Memo1->toPlainText().toStdString();
    // Found by object name, so renaming the grid makes this null; the assertion stops the test
    // before the pointer is used.
    auto *grade = form.TabSheet2->findChild<QTableView *>("DBGridErros");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->model()->rowCount(), 2);
    EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), "NUM ERRO");
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().text, "Algumas inconsistências precisam ser corrigidas!");

    // The button runs the check again over the month shown: the same findings, listed once.
    form.BtnInconsistencias->click();
    // A count of 1 shows that the second run replaces the text instead of adding to it.
    EXPECT_EQ(form.Memo1->toPlainText().count("************ VALIDAÇÃO: 47.4.1 (INDICATIVO)"), 1);
    EXPECT_EQ(grade->model()->rowCount(), 2);
}

// The findings' preview is captioned with what the report is, not its internal name.
TEST_F(InconsistenciasWidget, APreviewDosAchadosTemOTituloDoRelatorio)
{
    RelatorioInconsistencias relatorio({ QStringLiteral("ACHADO") }, RelatorioInconsistencias::Cliente(), "Março", "1");
    QString titulo;
    // Queued before `preview`, which blocks in its own event loop; the timer fires inside that
    // loop, reads the title and closes the window so that `preview` can return. If no modal window
    // is up at that moment, `titulo` stays empty and the check fails.
    QTimer::singleShot(0, [&titulo] {
        if (QWidget *janela = QApplication::activeModalWidget()) {
            titulo = janela->windowTitle();
            janela->close();
        }
    });
    relatorio.preview(nullptr);
    EXPECT_EQ(titulo, QStringLiteral("Relação de inconsistências"));
}

TEST_F(InconsistenciasWidget, ImpressaoDosAchadosEmPDF)
{
    QStringList linhas;
    // 150 findings are too many for one page. Their accounts run from 211110100 to 211110249, and
    // the last number is looked for in the printed text to show that nothing was cut off.
    for (int i = 0; i < 150; ++i)
        linhas << QStringLiteral("->CONTA \"%1-CONTA\" NATUREZA ->C SALDO FINAL:1.234,56").arg(211110100 + i);
    RelatorioInconsistencias::Cliente cliente;
    cliente.nome = "PREFEITURA MUNICIPAL DE SÃO JOÃO DA SERRA";
    cliente.exercicio = "2024";
    cliente.uf = "SP";
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("erros.pdf");
    RelatorioInconsistencias relatorio(linhas, cliente, "Março", "1");
    ASSERT_TRUE(relatorio.report().exportPdf(arquivo));
    const int paginas = pdfPages(arquivo);
    EXPECT_GE(paginas, 2);
    EXPECT_EQ(paginas, relatorio.report().pageCount());

    // An empty list still gives one page, not a document without pages.
    RelatorioInconsistencias vazio(QStringList(), cliente, "Março", "1");
    EXPECT_EQ(vazio.report().pageCount(), 1);

    // Placed after the page checks, so those run even where the text tool is absent.
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the printed text is not checked";
    const QString texto = pdfText(arquivo);
    EXPECT_TRUE(texto.contains("BALANCETE MENSAL"));
    EXPECT_TRUE(texto.contains("Relação de inconsistências"));
    EXPECT_TRUE(texto.contains("UG: 1"));
    EXPECT_TRUE(texto.contains("211110249"));
    EXPECT_TRUE(texto.contains("1.234,56"));
}

} // namespace
