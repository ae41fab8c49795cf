// Offscreen test of the XML viewer: tree, text, validation list and printout of a file.
#include "report/report.h"
#include "ui/frmvisualizadorxml.h"

#include "support/bytesaleatorios.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QString data(const char *name)
{
    return QStringLiteral(TRESKA_SOURCE_DIR "/tests/ui/data/") + QString::fromLatin1(name);
}

} // namespace

TEST(XmlViewerOffscreen, ShowsTreeAndTextAndValidatesFromTheSchemaFolder)
{
    TFrmVisualizadorXML viewer;
    viewer.setPastaEsquemas(data("xsdoficial"));
    ASSERT_TRUE(viewer.AbrirArquivo(data("valido.xml")));

    ASSERT_EQ(viewer.arvore()->topLevelItemCount(), 1);
    QTreeWidgetItem *root = viewer.arvore()->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("lote"));
    // The attribute first, then the two records.
    ASSERT_EQ(root->childCount(), 3);
    QTreeWidgetItem *second = root->child(2);
    second->setExpanded(true);
    ASSERT_EQ(second->childCount(), 3);
    EXPECT_EQ(second->child(0)->text(0), QStringLiteral("@natureza"));
    EXPECT_EQ(second->child(0)->text(1), QStringLiteral("C"));
    EXPECT_EQ(second->child(1)->text(1), QStringLiteral("Aplicação financeira"));
    EXPECT_EQ(second->child(1)->text(2), QStringLiteral("9"));
    EXPECT_TRUE(viewer.texto()->toPlainText().contains(QStringLiteral("<conta>Aplicação financeira</conta>")));

    const XmlValidationResult result = viewer.Validar();
    EXPECT_TRUE(result.valid) << result.report().toStdString();
    EXPECT_EQ(viewer.erros()->topLevelItemCount(), 0);
    EXPECT_EQ(viewer.situacao()->text(), result.summary);

    const auto report = viewer.relatorio();
    EXPECT_EQ(report->pageCount(), 1);
}

TEST(XmlViewerOffscreen, ListsErrorsAndGoesToTheirLine)
{
    TFrmVisualizadorXML viewer;
    ASSERT_TRUE(viewer.AbrirArquivo(data("invalido.xml")));
    const XmlValidationResult result = viewer.Validar(data("xsdoficial/cadcontabeis/Lote_Teste_2024_A.xsd"));
    EXPECT_FALSE(result.valid);
    ASSERT_EQ(viewer.erros()->topLevelItemCount(), 2);
    EXPECT_EQ(viewer.erros()->topLevelItem(1)->text(0), QStringLiteral("9"));
    // The whole message, in Portuguese with libxml2's text after it, in the cell and its tooltip.
    const QString mensagem = viewer.erros()->topLevelItem(1)->text(2);
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Elemento 'valor': '1.234,56' não é um valor válido do tipo 'xs:decimal'.")))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.endsWith(QStringLiteral("(Element 'valor': '1.234,56' is not a valid value of the atomic type 'xs:decimal'.)")));
    EXPECT_EQ(viewer.erros()->topLevelItem(1)->toolTip(2), mensagem);
    EXPECT_TRUE(viewer.erros()->wordWrap());
    viewer.IrParaLinha(9);
    EXPECT_EQ(viewer.texto()->textCursor().blockNumber(), 8);
    EXPECT_EQ(viewer.texto()->textCursor().selectedText(), QStringLiteral("    <valor>1.234,56</valor>"));
}

TEST(XmlViewerOffscreen, MalformedFileStillShowsAsText)
{
    TFrmVisualizadorXML viewer;
    ASSERT_TRUE(viewer.AbrirArquivo(data("malformado.xml")));
    EXPECT_TRUE(viewer.situacao()->text().contains(QStringLiteral("não é um XML bem formado (linha 5")));
    EXPECT_TRUE(viewer.texto()->toPlainText().contains(QStringLiteral("</registo>")));
    EXPECT_FALSE(viewer.AbrirArquivo(data("nao_existe.xml")));
    EXPECT_TRUE(viewer.situacao()->text().startsWith(QStringLiteral("Não foi possível abrir o arquivo")));
}

// An empty file and a file cut short are said to be so, not "content after the end".
TEST(XmlViewerOffscreen, AnEmptyOrCutFileIsToldAsSuch)
{
    QTemporaryDir pasta;
    const auto grava = [&pasta](const char *nome, const QByteArray &bytes) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    TFrmVisualizadorXML viewer;
    ASSERT_TRUE(viewer.AbrirArquivo(grava("vazio.xml", "")));
    EXPECT_EQ(viewer.situacao()->text(), QStringLiteral("O arquivo \"vazio.xml\" está vazio."));
    ASSERT_TRUE(viewer.AbrirArquivo(grava("brancos.xml", "  \n\n")));
    EXPECT_TRUE(viewer.situacao()->text().contains(QStringLiteral("está vazio")));
    ASSERT_TRUE(viewer.AbrirArquivo(grava("aleatorio.xml", BytesAleatorios())));
    EXPECT_EQ(viewer.situacao()->text(), QStringLiteral("O arquivo \"aleatorio.xml\" não é um arquivo XML."));
    ASSERT_TRUE(viewer.AbrirArquivo(grava("cortado.xml", "<?xml version=\"1.0\"?>\n<raiz>\n  <registro>1</registro>\n  <regis")));
    EXPECT_TRUE(viewer.situacao()->text().startsWith(
        QStringLiteral("O arquivo \"cortado.xml\" termina antes do fim do documento")))
        << viewer.situacao()->text().toStdString();
}
