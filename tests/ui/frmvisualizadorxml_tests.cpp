// Offscreen test of the XML viewer: tree, text, validation list and printout of a file.
#include "report/report.h"
#include "ui/frmvisualizadorxml.h"

#include "shell/dialogservice.h"
#include "support/bytesaleatorios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Drives the XML viewer from opening a file to its tree, text, validation list, status line and
// printout, with sample files from the source tree or files written to a temporary folder. A test
// opens a file first and then validates it, with the schema given directly, found through the
// configured folder or picked by the user. Message boxes go through DialogService, whose history
// is shared: tests that count boxes install an automatic answer and clear the history before they
// create the viewer. data() joins its path at compile time, so TRESKA_SOURCE_DIR must be a string
// literal.
QString data(const char *name)
{
    return QStringLiteral(TRESKA_SOURCE_DIR "/tests/ui/data/") + QString::fromLatin1(name);
}

} // namespace

TEST(XmlViewerOffscreen, ShowsTreeAndTextAndValidatesFromTheSchemaFolder)
{
    TFrmVisualizadorXML viewer;
    // Validar() is called below without a schema, so it has to find one from this folder.
    viewer.setPastaEsquemas(data("xsdoficial"));
    ASSERT_TRUE(viewer.AbrirArquivo(data("valido.xml")));

    ASSERT_EQ(viewer.arvore()->topLevelItemCount(), 1);
    QTreeWidgetItem *root = viewer.arvore()->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("lote"));
    // The attribute first, then the two records.
    ASSERT_EQ(root->childCount(), 3);
    // Attributes are children of their element and come before its child elements: index 0 is the
    // root's attribute, so the second record is index 2.
    QTreeWidgetItem *second = root->child(2);
    // Expanded before its children are counted, so the check holds whether they are built on
    // loading or on expanding.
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
    // The status line shows the same summary that the caller gets in the result.
    EXPECT_EQ(viewer.situacao()->text(), result.summary);

    const auto report = viewer.relatorio();
    EXPECT_EQ(report->pageCount(), 1);
}

TEST(XmlViewerOffscreen, ListsErrorsAndGoesToTheirLine)
{
    TFrmVisualizadorXML viewer;
    ASSERT_TRUE(viewer.AbrirArquivo(data("invalido.xml")));
    // The schema is passed by path here; no schema folder is set in this test.
    const XmlValidationResult result = viewer.Validar(data("xsdoficial/cadcontabeis/Lote_Teste_2024_A.xsd"));
    EXPECT_FALSE(result.valid);
    ASSERT_EQ(viewer.erros()->topLevelItemCount(), 2);
    EXPECT_EQ(viewer.erros()->topLevelItem(1)->text(0), QStringLiteral("9"));
    // The whole message, in Portuguese alone, in the cell and its tooltip.
    const QString mensagem = viewer.erros()->topLevelItem(1)->text(2);
    EXPECT_EQ(mensagem, QStringLiteral("Elemento 'valor': '1.234,56' não é um valor válido do tipo 'xs:decimal'."));
    EXPECT_EQ(viewer.erros()->topLevelItem(1)->toolTip(2), mensagem);
    EXPECT_TRUE(viewer.erros()->wordWrap());
    viewer.IrParaLinha(9);
    EXPECT_EQ(viewer.texto()->textCursor().blockNumber(), 8);
    EXPECT_EQ(viewer.texto()->textCursor().selectedText(), QStringLiteral("    <valor>1.234,56</valor>"));
}

TEST(XmlViewerOffscreen, MalformedFileStillShowsAsText)
{
    TFrmVisualizadorXML viewer;
    // True means that the file was opened and can be shown, not that it is well formed; the fault
    // is told in the status line. The file that does not exist, further down, returns false.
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
    // Writes a file and returns its path. The QFile is closed when the lambda ends, so the bytes
    // are on disk before the viewer opens it.
    const auto grava = [&pasta](const char *nome, const QByteArray &bytes) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    TFrmVisualizadorXML viewer;
    ASSERT_TRUE(viewer.AbrirArquivo(grava("vazio.xml", "")));
    EXPECT_EQ(viewer.situacao()->text(), QStringLiteral("O arquivo \"vazio.xml\" está vazio."));
    // A file of nothing but spaces and line breaks is told to be empty, like one of zero bytes.
    ASSERT_TRUE(viewer.AbrirArquivo(grava("brancos.xml", "  \n\n")));
    EXPECT_TRUE(viewer.situacao()->text().contains(QStringLiteral("está vazio")));
    // The text stops inside a tag, with <raiz> still open.
    ASSERT_TRUE(viewer.AbrirArquivo(grava("cortado.xml", "<?xml version=\"1.0\"?>\n<raiz>\n  <registro>1</registro>\n  <regis")));
    EXPECT_TRUE(viewer.situacao()->text().startsWith(
        QStringLiteral("O arquivo \"cortado.xml\" termina antes do fim do documento")))
        << viewer.situacao()->text().toStdString();
}

namespace {

// Finds a button at any depth by its exact caption, the ampersand of its shortcut included, and
// returns null when none has it.
QPushButton *botao(const TFrmVisualizadorXML &viewer, const QString &texto)
{
    for (QPushButton *b : viewer.findChildren<QPushButton *>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// Creates the missing parent folders too, so tests can name paths such as "saida/x.xml" directly.
// It returns void because ASSERT_TRUE leaves the function with a plain return; a failure there
// ends only this function, not the test that called it.
void grava(const QString &arquivo, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A balance file that names its court schema, with an invalid amount.
const QByteArray balancos = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<ns1:Balancos xmlns:ns1=\"urn:tce/balancos\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "    xsi:schemaLocation=\"urn:tce/balancos ../balancos/TRESKA_BALANCOS_2022_A.XSD\">\n"
    "  <ns1:TotalReceitaArrecadada>1.234,56</ns1:TotalReceitaArrecadada>\n"
    "</ns1:Balancos>\n";

// The target namespace matches the one the file declares, and qualified local elements let the
// prefixed ns1:TotalReceitaArrecadada match. The type xs:decimal takes a point before the decimals
// and no thousands separator, so "1.234,56" is the one error in the file.
const QByteArray esquemaBalancos = "<?xml version=\"1.0\"?>\n"
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:tce/balancos\"\n"
    "    elementFormDefault=\"qualified\">\n"
    "  <xs:element name=\"Balancos\"><xs:complexType><xs:sequence>\n"
    "    <xs:element name=\"TotalReceitaArrecadada\" type=\"xs:decimal\"/>\n"
    "  </xs:sequence></xs:complexType></xs:element>\n"
    "</xs:schema>\n";

} // namespace

// Bytes of no text: one box, nothing shown, nothing to validate or print, whatever was open before.
TEST(XmlViewerOffscreen, AFileThatIsNotXmlIsRefusedInOneBoxAndNothingIsShown)
{
    QTemporaryDir pasta;
    const QString aleatorio = pasta.filePath(QStringLiteral("aleatorio.xml"));
    grava(aleatorio, BytesAleatorios());
    // Answers the message box at once; without it the box would wait for a user.
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    DialogService::clearHistory();
    TFrmVisualizadorXML viewer;
    // A good file is opened first, so the checks below show that the refused one clears the tree,
    // the text, the path and the buttons instead of leaving the old content in place.
    ASSERT_TRUE(viewer.AbrirArquivo(data("valido.xml")));
    ASSERT_TRUE(botao(viewer, QStringLiteral("&Validar"))->isEnabled());
    EXPECT_FALSE(viewer.AbrirArquivo(aleatorio));
    // The history was cleared before both openings, so the count also shows that the valid file
    // raised no box.
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(DialogService::history().first().text.startsWith(
        QStringLiteral("O arquivo \"aleatorio.xml\" não é um arquivo XML.")));
    EXPECT_EQ(viewer.arvore()->topLevelItemCount(), 0);
    EXPECT_TRUE(viewer.texto()->toPlainText().isEmpty());
    EXPECT_FALSE(botao(viewer, QStringLiteral("&Validar"))->isEnabled());
    EXPECT_FALSE(botao(viewer, QStringLiteral("&Imprimir"))->isEnabled());
    EXPECT_TRUE(viewer.arquivo().isEmpty());
}

// The schema the file names is not there: the user is told which one and in which folder, then picks
// it in a dialog that opens in the nearest folder that exists; what the user picks validates.
TEST(XmlViewerOffscreen, AMissingSchemaOrFolderIsNamedBeforeTheUserPicksIt)
{
    QTemporaryDir raiz;
    // The file points to ../balancos/, which from saida/ is a folder that is never created here.
    // The schema exists only in baixados/, so the viewer cannot reach it until the user picks it.
    const QString arquivo = raiz.filePath(QStringLiteral("saida/TRESKA_BALANCO_ISOLADO_2021.XML"));
    grava(arquivo, balancos);
    const QString esquema = raiz.filePath(QStringLiteral("baixados/TRESKA_BALANCOS_2022_A.XSD"));
    grava(esquema, esquemaBalancos);
    // This folder exists but stays empty. It serves the case of a folder without the schema, and
    // it is the nearest existing parent when xsd/2022 is configured.
    QDir().mkpath(raiz.filePath(QStringLiteral("xsd")));
    const struct
    {
        const char *caso;
        QString pasta;     // the configured schema folder
        QString aviso;     // what the box says of it
        // Empty when no folder is configured; the starting place is then not checked.
        QString abreEm;    // where the dialog opens
    } casos[] = {
        { "não configurada", QString(), QStringLiteral("a pasta de esquemas não está configurada"), QString() },
        { "configurada e inexistente", raiz.filePath(QStringLiteral("xsd/2022")),
            QStringLiteral("a pasta de esquemas \"%1\" configurada (TRESKA.INI, [PATH] XSDOFICIAL) não existe")
                .arg(QDir::toNativeSeparators(raiz.filePath(QStringLiteral("xsd/2022")))),
            raiz.filePath(QStringLiteral("xsd")) },
        { "sem o esquema", raiz.filePath(QStringLiteral("xsd")),
            QStringLiteral("não foi encontrado na pasta de esquemas \"%1\"")
                .arg(QDir::toNativeSeparators(raiz.filePath(QStringLiteral("xsd")))),
            raiz.filePath(QStringLiteral("xsd")) },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ScopedDialogAnswerer ok(Dlg::ResultOk);
        DialogService::clearHistory();
        TFrmVisualizadorXML viewer;
        viewer.setPastaEsquemas(c.pasta);
        QStringList pedidos;
        // Two passes on the same viewer: the first answer is empty, as when the user cancels the
        // dialog, and the second is the path of the schema.
        for (const QString &resposta : { QString(), esquema }) {
            // Takes the place of the file dialog and notes the title and starting path it was
            // asked with. It captures this pass's answer by reference, so it is set again in each
            // pass.
            viewer.localizaEsquema = [&](const QString &titulo, const QString &inicio) {
                pedidos << titulo << inicio;
                return resposta;
            };
            ASSERT_TRUE(viewer.AbrirArquivo(arquivo));
            viewer.Validar();
        }
        // One box for each pass: cancelling the first time does not silence the notice the second
        // time.
        ASSERT_EQ(DialogService::history().size(), 2);
        const QString aviso = DialogService::history().first().text;
        EXPECT_TRUE(aviso.contains(QStringLiteral("\"TRESKA_BALANCOS_2022_A.XSD\""))) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains(c.aviso)) << aviso.toStdString();
        // Each request adds two entries, title and starting path, so two requests make four.
        // Entries 0 and 1 belong to the first.
        ASSERT_EQ(pedidos.size(), 4);
        EXPECT_EQ(pedidos.at(0), QStringLiteral("Localize o esquema TRESKA_BALANCOS_2022_A.XSD"));
        // The starting path is the folder joined with the schema's name, so the dialog opens with
        // the name filled in.
        if (!c.abreEm.isEmpty())
            EXPECT_EQ(pedidos.at(1), QDir(c.abreEm).filePath(QStringLiteral("TRESKA_BALANCOS_2022_A.XSD")));
        // The second time the user picked it: the file is judged, elements named as it writes them.
        ASSERT_EQ(viewer.erros()->topLevelItemCount(), 1);
        EXPECT_EQ(viewer.erros()->topLevelItem(0)->text(2),
            QStringLiteral("Elemento 'ns1:TotalReceitaArrecadada': '1.234,56' não é um valor válido do tipo 'xs:decimal'."));
    }
}

// A schema that does not read: the status line and the list blame the schema, named with its path, in
// Portuguese alone, and say to replace it.
TEST(XmlViewerOffscreen, ASchemaThatDoesNotReadIsBlamedNotTheFile)
{
    QTemporaryDir raiz;
    const QString arquivo = raiz.filePath(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"));
    grava(arquivo, balancos);
    // The configured folder is xsd, one level above the schema: the viewer has to find it in the
    // balancos subfolder that the file's own schema location names.
    const QString esquema = raiz.filePath(QStringLiteral("xsd/balancos/TRESKA_BALANCOS_2022_A.XSD"));
    // Half of the schema's bytes, so its elements are never closed and it cannot be parsed.
    grava(esquema, esquemaBalancos.left(esquemaBalancos.size() / 2));
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    DialogService::clearHistory();
    TFrmVisualizadorXML viewer;
    viewer.setPastaEsquemas(raiz.filePath(QStringLiteral("xsd")));
    ASSERT_TRUE(viewer.AbrirArquivo(arquivo));
    const XmlValidationResult r = viewer.Validar();
    // The result is not valid although the file itself was never judged, so callers cannot take an
    // unread schema for a pass.
    EXPECT_FALSE(r.valid);
    // The schema was found, so there is nothing for the user to pick and no box appears; the
    // message goes to the status line and the list.
    EXPECT_TRUE(DialogService::history().isEmpty());
    const QString status = viewer.situacao()->text();
    EXPECT_TRUE(status.startsWith(QStringLiteral("O esquema \"TRESKA_BALANCOS_2022_A.XSD\" (%1) não pôde ser lido: o "
                                                 "arquivo do esquema está danificado ou incompleto")
                                      .arg(QDir::toNativeSeparators(esquema))))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral("Substitua-o pelo esquema oficial do tribunal."))) << status.toStdString();
    // Pieces of the parser's own English messages, which must not reach the user.
    for (const char *ingles : { "Premature", "Failed to parse" })
        EXPECT_FALSE(status.contains(QLatin1String(ingles))) << status.toStdString();
    ASSERT_EQ(viewer.erros()->topLevelItemCount(), 1);
    // The line column is empty because the error belongs to no line of the opened file.
    EXPECT_EQ(viewer.erros()->topLevelItem(0)->text(0), QString());
    EXPECT_EQ(viewer.erros()->topLevelItem(0)->text(2), status);
    // The long message wraps in its row at the screen's width instead of being cut.
    viewer.resize(1024, 700);
    // Row heights are only known after layout, so the viewer is shown and its events are processed
    // before measuring.
    viewer.show();
    QCoreApplication::processEvents();
    const int altura = viewer.erros()->visualItemRect(viewer.erros()->topLevelItem(0)).height();
    // A row at least two text lines high shows that the message has wrapped.
    EXPECT_GE(altura, 2 * viewer.erros()->fontMetrics().height()) << altura;
}
