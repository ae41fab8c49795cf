// The check's window on a fixture month and the findings print to PDF.
#include "validacaotest.h"

#include "balance/rules/forms/tfrminconsistenciasbalancete.h"
#include "balance/rules/relatorioinconsistencias.h"
#include "support/pdfpages.h"

#include "shell/dialogservice.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

namespace {

class InconsistenciasWidget : public ValidacaoTest
{
};

TEST_F(InconsistenciasWidget, BotaoRodaAVerificacaoEMostraOsAchados)
{
    conta("211110100", "C");
    final_(3, 1, "211110100", 50);
    final_(3, 1, "111110100", -50);
    TFrmInconsistenciasBalancete form(nullptr, "1", 3, &balancete());
    ScopedDialogAnswerer respostas(Dlg::ResultOk);
    DialogService::clearHistory();
    form.BtnInconsistencias->click();
    EXPECT_TRUE(form.Memo1->toPlainText().contains("************ VALIDAÇÃO: 47.4.1 (INDICATIVO)"));
    EXPECT_EQ(form.GridErros->model()->rowCount(), 2);
    EXPECT_EQ(form.GridErros->model()->headerData(0, Qt::Horizontal).toString(), "NUM ERRO");
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().text, "Algumas inconsistências precisam ser corrigidas!");

    DialogService::clearHistory();
    form.RzMes->setCurrentIndex(4);
    form.BtnInconsistencias->click();
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_EQ(DialogService::history().first().text, "Clique em recalcular! Pois nada foi encontrado para o mês escolhido!");
}

TEST_F(InconsistenciasWidget, RecalcularCalculaOMesAntesDaVerificacao)
{
    conta("111110100", "D");
    lanca({{"UG", 1}, {"BALCO", "111110100"}, {"DATAE", QDate(2024, 2, 3)}, {"IE", 4}, {"DEBIT", V(10)}, {"CREDI", V(0)}});
    base.connection().exec("UPDATE CONPLA_TCE SET N1 = '100000000', N2 = '110000000', N3 = '111000000', "
                           "N4 = '111110000', N5 = '111110100', N6 = '111110100'");
    TFrmInconsistenciasBalancete form(nullptr, "1", 2, &balancete());
    ScopedDialogAnswerer respostas(Dlg::ResultYes);
    form.BtnRecalcular->click();
    EXPECT_GT(base.count("CONPLA_TCE_MES", "MES = 2 AND UG = 1 AND BALCO = '111110100'"), 0);
}

TEST_F(InconsistenciasWidget, ImpressaoDosAchadosEmPDF)
{
    QStringList linhas;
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

    RelatorioInconsistencias vazio(QStringList(), cliente, "Março", "1");
    EXPECT_EQ(vazio.report().pageCount(), 1);

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return;
    QProcess p;
    p.start("pdftotext", {arquivo, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("BALANCETE MENSAL"));
    EXPECT_TRUE(texto.contains("Relação de inconsistências"));
    EXPECT_TRUE(texto.contains("UG: 1"));
    EXPECT_TRUE(texto.contains("211110249"));
    EXPECT_TRUE(texto.contains("1.234,56"));
}

} // namespace
