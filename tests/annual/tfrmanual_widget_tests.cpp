// The annual-accounts form offscreen: the package kind and the entity panels, the two items sent on
// the court's site, and a run from the form that writes both files.
#include "contasanuaistest.h"

#include "annual/forms/tfrmanual.h"
#include "report/report.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

#include "support/pdfpages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QComboBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QValidator>

namespace {

using FrmAnualWidgetTest = ContasAnuaisTest;

TEST_F(FrmAnualWidgetTest, PackageKindAndEntityPanels)
{
    TFrmAnual f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Contas Anuais"));
    EXPECT_EQ(f.ComboTipo->currentIndex(), -1);
    EXPECT_TRUE(f.PnEntidade->isHidden());
    EXPECT_TRUE(f.BtnImp->isHidden());

    // One generating entity: its name is shown, no entity to type.
    f.ComboTipo->setCurrentIndex(0);
    EXPECT_FALSE(f.pnlNENTIDADE->isHidden());
    EXPECT_TRUE(f.PnEntidade->isHidden());
    EXPECT_EQ(f.NENTIDADE->text(), QStringLiteral("1 PREFEITURA"));
    EXPECT_EQ(f.ENTIDADE, QStringLiteral("1"));

    // Several: the entity edit comes, preset with the client's entity.
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET GERA_TRESKA = 'S' WHERE EMPRESA = 2"));
    f.ComboTipo->setCurrentIndex(1);
    EXPECT_TRUE(f.ENTIDADE.isEmpty());
    f.ComboTipo->setCurrentIndex(0);
    EXPECT_FALSE(f.PnEntidade->isHidden());
    EXPECT_TRUE(f.pnlNENTIDADE->isHidden());
    EXPECT_EQ(f.editempresa->text(), QStringLiteral("1"));
    EXPECT_EQ(f.labelempresa->text(), QStringLiteral("PREFEITURA"));
    EXPECT_EQ(f.ENTIDADE, QStringLiteral("1"));

    // Only digits are typed; leaving with a generating entity's code chooses it.
    int pos = 0;
    QString letras = QStringLiteral("2a");
    EXPECT_EQ(f.editempresa->validator()->validate(letras, pos), QValidator::Invalid);
    f.editempresa->setText(QStringLiteral("2"));
    f.editempresaExit();
    EXPECT_EQ(f.ENTIDADE, QStringLiteral("2"));
    EXPECT_EQ(f.NENTIDADE->text(), QStringLiteral("2 INSTITUTO"));
    // The name shows once, without the code the field beside it holds, as when the form opened.
    EXPECT_TRUE(f.pnlNENTIDADE->isHidden());
    EXPECT_EQ(f.labelempresa->text(), QStringLiteral("INSTITUTO"));
    QApplication::processEvents();
    EXPECT_GE(f.editempresa->width(), f.editempresa->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    f.editempresa->clear();
    f.editempresaExit();
    EXPECT_TRUE(f.ENTIDADE.isEmpty());

    // An unknown code clears the entity and opens the look-up of the generating entities.
    QString titulo;
    QTimer::singleShot(0, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            titulo = w->windowTitle();
            w->close();
        }
    });
    f.editempresa->setText(QStringLiteral("3"));
    f.editempresaExit();
    EXPECT_EQ(titulo, QStringLiteral("Pesquisa de Entidades"));
    EXPECT_TRUE(f.ENTIDADE.isEmpty());
    EXPECT_TRUE(f.pnlNENTIDADE->isHidden());

    // A joint package clears the entity and leaves the edit panel as it was.
    f.editempresa->setText(QStringLiteral("1"));
    f.editempresaExit();
    f.ComboTipo->setCurrentIndex(1);
    EXPECT_TRUE(f.ENTIDADE.isEmpty());
    EXPECT_TRUE(f.NENTIDADE->text().isEmpty());
    EXPECT_FALSE(f.PnEntidade->isHidden());
}

TEST_F(FrmAnualWidgetTest, TheSiteItemsCannotBeTicked)
{
    TFrmAnual f;
    for (int item : {ItemAnual::Atividades, ItemAnual::Concessao}) {
        DialogService::clearHistory();
        f.CkAnual->item(item)->setCheckState(Qt::Checked);
        EXPECT_EQ(f.CkAnual->item(ItemAnual::Concessao)->checkState(), Qt::Unchecked);
        EXPECT_EQ(f.CkAnual->item(ItemAnual::Atividades)->checkState(), Qt::Unchecked);
        EXPECT_EQ(caixas(), QStringList{QStringLiteral(
                                "Esta opção deve ser efetuada via Interação Direta efetuando Login no site do Treska!")});
    }
    DialogService::clearHistory();
    f.CkAnual->item(ItemAnual::Balancos)->setCheckState(Qt::Checked);
    EXPECT_TRUE(caixas().isEmpty());
}

TEST_F(FrmAnualWidgetTest, ARunFromTheFormWritesBothFiles)
{
    exercicio2021();
    divida(1, 1, 45, {{"COD_TCE", "2019.0001"}, {"CODIF", 7}, {"TIPO_TCE", "4"}, {"PROC_JUD_NUM", "1"},
                        {"DT_PROC_JUD", QDate(2018, 3, 12)}, {"DT_APRES_JUD", QDate(2019, 6, 28)}, {"SALDO_INICIAL", 10}});
    base.insert("DESFOR", {{"CODIF", 7}, {"NOME", "JOSÉ DA SILVA"}});
    TFrmAnual f;
    f.show();
    f.ComboTipo->setCurrentIndex(0);
    f.CkAnual->item(ItemAnual::Balancos)->setCheckState(Qt::Checked);
    f.CkAnual->item(ItemAnual::Precatorios)->setCheckState(Qt::Checked);
    f.btngerar->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Arquivos gerados com sucesso!")) << f.execucao().saida().memo().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"))));
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML"))));
    EXPECT_EQ(f.lstArqs->topLevelItem(0)->text(2), QStringLiteral("Descritor"));
    EXPECT_EQ(f.lstArqs->topLevelItem(0)->text(0), QStringLiteral("Dados de Balanço"));
    EXPECT_EQ(f.lstArqs->topLevelItem(f.lstArqs->topLevelItemCount() - 1)->text(0), QStringLiteral("Mapa de Precatórios"));
    EXPECT_FALSE(f.btngerar->isHidden());
    EXPECT_TRUE(f.RzBitbtn1->isHidden());
    EXPECT_FALSE(f.BtnImp->isHidden());
    EXPECT_EQ(f.RzPageControl1->currentIndex(), 0);
    EXPECT_EQ(f.Progtotal->value(), f.Progtotal->maximum());
    // "Imprimir Balanços" prints the balance lines, not the map's that came after them.
    const QStringList impressas = f.execucao().LinhasImpressao();
    ASSERT_FALSE(impressas.isEmpty());
    EXPECT_EQ(impressas.first(), QStringLiteral("Entidade: PREFEITURA"));
    EXPECT_TRUE(impressas.filter(QStringLiteral("Número Dívida")).isEmpty());
    EXPECT_TRUE(impressas.contains(QStringLiteral("VARIAÇÕES PATRIMONIAIS")));
    // The next run, refused for want of a ticked item, no longer shows the last document as its status.
    EXPECT_EQ(f.lblarqatu->text(), QStringLiteral("Mapa de Precatórios"));
    f.CkAnual->item(ItemAnual::Balancos)->setCheckState(Qt::Unchecked);
    f.CkAnual->item(ItemAnual::Precatorios)->setCheckState(Qt::Unchecked);
    f.btngerar->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Nenhuma opção foi selecionada para Geração do XML!!!"));
    EXPECT_EQ(f.lblarqatu->text(), QString());
}

TEST_F(FrmAnualWidgetTest, PrintedBalancesReadBrazilianAmounts)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    exercicio2021();
    TFrmAnual f;
    f.show();
    f.ComboTipo->setCurrentIndex(0);
    f.CkAnual->item(ItemAnual::Balancos)->setCheckState(Qt::Checked);
    f.btngerar->click();
    ASSERT_FALSE(f.BtnImp->isHidden());
    const TableDataSource linhas = f.LinhasBalancos();
    Report relatorio(f.LayoutBalancos());
    relatorio.setDataSource(&linhas);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("balancos.pdf"));
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    QString texto;
    for (const PdfPage &p : pdfWords(pdf))
        texto += p.text() + u' ';
    EXPECT_TRUE(texto.contains(QStringLiteral("1.234,50"))) << texto.toStdString();
    // No amount in the US form ("1,234.50", "-5.00") reaches the paper.
    static const QRegularExpression americano(QStringLiteral("\\d\\.\\d{2}(\\s|$)"));
    EXPECT_FALSE(texto.contains(americano)) << texto.toStdString();
    // The court file keeps its own form.
    QFile arquivoBalanco(arquivo(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML")));
    ASSERT_TRUE(arquivoBalanco.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivoBalanco.readAll().contains(">1234.50<"));
}

// "Imprimir Balanços" with the names at their widest (the client's CLNT1 and the entity's NOME, 100
// characters each; the group line "Entidade: …" then 110): the heading and every line wrap inside the
// page, whole, none running into another.
TEST_F(FrmAnualWidgetTest, PrintedBalancesKeepTheWidestNamesInsideThePage)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    const QString cliente = QStringLiteral("PREFEITURA MUNICIPAL DE WWWWWWWWWW ").repeated(3).left(100).trimmed();
    const QString entidade = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM ").repeated(5).left(100).trimmed();
    base.connection().exec(QStringLiteral("UPDATE CADCLI SET CLNT1 = '%1'").arg(cliente));
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = '%1' WHERE EMPRESA = 1").arg(entidade));
    DM->CADCLI->Abre();
    ASSERT_EQ(DM->CADCLI->FNome, cliente);
    exercicio2021();
    TFrmAnual f;
    f.show();
    f.ComboTipo->setCurrentIndex(0);
    f.CkAnual->item(ItemAnual::Balancos)->setCheckState(Qt::Checked);
    f.btngerar->click();
    ASSERT_FALSE(f.BtnImp->isHidden()) << ultimaCaixa().toStdString();
    const TableDataSource linhas = f.LinhasBalancos();
    const ReportLayout layout = f.LayoutBalancos();
    Report relatorio(layout);
    relatorio.setDataSource(&linhas);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("balancos.pdf"));
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    const QVector<PdfPage> paginas = pdfWords(pdf);
    ASSERT_FALSE(paginas.isEmpty());
    QString texto;
    for (int n = 0; n < paginas.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "page " << n + 1);
        const PdfPage &p = paginas.at(n);
        const QStringList fora = pdfOutsideWidth(p, layout.margins.left(), layout.margins.right());
        EXPECT_TRUE(fora.isEmpty()) << fora.join(u'|').toStdString();
        EXPECT_TRUE(pdfOverlaps(p).isEmpty()) << pdfOverlaps(p).join(u'|').toStdString();
        texto += p.text() + u' ';
    }
    EXPECT_TRUE(texto.startsWith(cliente + u' ')) << texto.left(200).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Entidade: ") + entidade)) << texto.left(400).toStdString();
}

} // namespace
