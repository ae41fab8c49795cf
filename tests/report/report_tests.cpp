// Pagination and placement on real PDF pages: the summary keeps the last rows with it, a text that
// shrinks to its box stays inside it, and printing to a file never proposes the court-file folder.
#include "report/report.h"
#include "report/reportdatasource.h"
#include "support/pdfpages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double PontosPorMm = 72.0 / 25.4;

// Rows of 10 mm ("R1", "R2"…) on an A4 page without header (284.3 mm of body: 28 rows a page) and
// a summary of `resumo` mm keeping `mantem` rows.
ReportLayout linhas(double resumo, int mantem)
{
    ReportLayout l;
    ReportBand &det = l.addBand(ReportBand::Kind::Detail, 10);
    det.elements << reportText(QStringLiteral("N"), 0, 0, 30, 5, 8, false, Qt::AlignLeft, ReportElement::Kind::Field);
    ReportBand &sum = l.addBand(ReportBand::Kind::Summary, resumo);
    sum.keepWithRows = mantem;
    sum.elements << reportText(QStringLiteral("TOTAL"), 0, 0, 30, 5, 8, true);
    return l;
}

// The rows ("R…") and "TOTAL" of each page.
QStringList paginas(const QString &arquivo)
{
    QStringList r;
    for (const PdfPage &p : pdfWords(arquivo))
        r << p.text();
    return r;
}

} // namespace

TEST(ReportPagination, SummaryTakesTheLastRowsWhenItMustStartAPage)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const struct
    {
        int rows;
        double summary;
        int keep;
        QStringList pages;
    } cases[] = {
        // The summary fits under the rows: nothing moves.
        {20, 20, 3, {[] {
             QStringList t;
             for (int i = 1; i <= 20; ++i)
                 t << QStringLiteral("R%1").arg(i);
             return t.join(' ') + QStringLiteral(" TOTAL");
         }()}},
        // A full page: without keeping, the summary stands alone; with 3 rows kept, they come along.
        {28, 20, 0, {QString(), QStringLiteral("TOTAL")}},
        {28, 20, 3, {QString(), QStringLiteral("R26 R27 R28 TOTAL")}},
        // Only as many rows as fit with a tall summary.
        {28, 270, 5, {QString(), QStringLiteral("R28 TOTAL")}},
        // Rows already on the summary's page: none moves.
        {30, 20, 3, {QString(), QStringLiteral("R29 R30 TOTAL")}},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, summary " << c.summary << " mm, keep " << c.keep);
        TableDataSource source({QStringLiteral("N")});
        for (int i = 1; i <= c.rows; ++i)
            source.addRow({QStringLiteral("R%1").arg(i)});
        Report report(linhas(c.summary, c.keep));
        report.setDataSource(&source);
        const QString arquivo = dir.filePath(QStringLiteral("p.pdf"));
        ASSERT_TRUE(report.exportPdf(arquivo));
        const QStringList texto = paginas(arquivo);
        ASSERT_EQ(texto.size(), c.pages.size()) << texto.join('|').toStdString();
        EXPECT_EQ(report.pageCount(), c.pages.size());
        EXPECT_EQ(texto.last(), c.pages.last());
        // Every row is printed once.
        EXPECT_EQ(texto.join(' ').count(QRegularExpression(QStringLiteral("\\bR\\d+\\b"))), c.rows);
    }
}

TEST(ReportPagination, ShrunkTextStaysInItsBoxAndWhole)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ReportLayout l;
    ReportBand &cab = l.addBand(ReportBand::Kind::PageHeader, 20);
    ReportElement e = reportText(QStringLiteral("DEPOSITOS-BANCARIOS-EM-MOEDA-NACIONAL"), 20, 0, 25, 5, 8);
    e.shrink = true;
    cab.elements << e;
    Report report(l);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("s.pdf"));
    ASSERT_TRUE(report.exportPdf(arquivo));
    const QVector<PdfPage> pages = pdfWords(arquivo);
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages.first().words.size(), 1);
    const PdfWord &w = pages.first().words.first();
    EXPECT_EQ(w.text, e.text);
    const double esquerda = (l.margins.left() + e.x) * PontosPorMm;
    EXPECT_GE(w.box.left(), esquerda - 0.5);
    EXPECT_LE(w.box.right(), esquerda + e.width * PontosPorMm + 0.5);
}

// A line of a stored text wider than its box ends in "…" inside it, whatever its alignment, and never
// runs into the box beside it; the texts, the report variables and the data fields alike.
TEST(ReportPagination, ALineWiderThanItsBoxEndsInAnEllipsisInsideIt)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString nome = QStringLiteral("PREFEITURA MUNICIPAL DE WWWWWWWWWW ").repeated(3).left(100);
    const QString palavra = QStringLiteral("CONTA-CORRENTE_").repeated(7);
    ReportLayout l;
    constexpr double corpo = 12; // the header's height: the rows start under it
    ReportBand &cab = l.addBand(ReportBand::Kind::PageHeader, corpo);
    const ReportElement elementos[] = {
        reportText(QStringLiteral("{NOME}"), 0, 0, 90, 6, 12, true),
        reportText(Report::PageOfPages, 92, 0, 40, 6, 8),
        reportText(nome, 0, 6, 60, 5, 8, false, Qt::AlignHCenter),
        reportText(QStringLiteral("Exercício: 2021"), 62, 6, 40, 5, 8),
    };
    for (const ReportElement &e : elementos)
        cab.elements << e;
    ReportBand &det = l.addBand(ReportBand::Kind::Detail, 5);
    det.elements << reportText(QStringLiteral("A"), 0, 0, 50, 5, 8, false, Qt::AlignLeft, ReportElement::Kind::Field)
                 << reportText(QStringLiteral("B"), 52, 0, 30, 5, 8, false, Qt::AlignRight, ReportElement::Kind::Field)
                 << reportText(QStringLiteral("C"), 84, 0, 20, 5, 8, false, Qt::AlignRight, ReportElement::Kind::Field);
    TableDataSource fonte({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fonte.addRow({palavra, nome, QStringLiteral("31/12/2021")});
    Report report(l);
    report.setVariable(QStringLiteral("NOME"), nome);
    report.setDataSource(&fonte);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("e.pdf"));
    ASSERT_TRUE(report.exportPdf(arquivo));
    const QVector<PdfPage> pages = pdfWords(arquivo);
    ASSERT_EQ(pages.size(), 1);
    const PdfPage &p = pages.first();
    EXPECT_TRUE(pdfOverlaps(p).isEmpty()) << pdfOverlaps(p).join(u'|').toStdString();
    // Each text starts as written and, cut, ends in "…" inside its own box.
    const auto dentroDe = [&](double xMm, double wMm, double yMm, double hMm) {
        QStringList t;
        const QRectF caixa(QPointF((l.margins.left() + xMm) * PontosPorMm, (l.margins.top() + yMm) * PontosPorMm),
            QSizeF(wMm * PontosPorMm, hMm * PontosPorMm));
        for (const PdfWord &w : p.words)
            if (caixa.contains(w.box.center())) {
                EXPECT_GE(w.box.left(), caixa.left() - 0.6) << w.text.toStdString();
                EXPECT_LE(w.box.right(), caixa.right() + 0.6) << w.text.toStdString();
                t << w.text;
            }
        return t.join(u' ');
    };
    // pdftotext's "…", read back as the other texts are.
    const QString reticencias = pdfTextNormalized(QStringLiteral("…"));
    const struct
    {
        const char *onde;
        QString texto;
        double x, w, y, h;
    } cortados[] = {
        {"heading", nome, 0, 90, 0, 6},
        {"centred text", nome, 0, 60, 6, 5},
        {"field", palavra, 0, 50, corpo, 5},
        {"right-aligned field", nome, 52, 30, corpo, 5},
    };
    for (const auto &c : cortados) {
        SCOPED_TRACE(c.onde);
        const QString impresso = dentroDe(c.x, c.w, c.y, c.h);
        ASSERT_TRUE(impresso.endsWith(reticencias)) << impresso.toStdString();
        EXPECT_TRUE(c.texto.startsWith(impresso.chopped(reticencias.size()).trimmed())) << impresso.toStdString();
    }
    EXPECT_EQ(dentroDe(84, 20, corpo, 5), QStringLiteral("31/12/2021"));
    EXPECT_EQ(dentroDe(62, 40, 6, 5), QStringLiteral("Exercício: 2021"));
}

// The proposed file carries what the user reads the report as: its title, else its name, in a form
// every file system takes.
TEST(ReportFile, ProposesTheFileUnderTheReportsTitle)
{
    struct Caso
    {
        const char *nome, *titulo, *arquivo;
    };
    for (const Caso &c : {Caso{"Relatorio", "Balanços", "Balanços.pdf"}, Caso{"FrmSelecaoLicitDBGrid3", "", "FrmSelecaoLicitDBGrid3.pdf"},
             Caso{"", "", "Relatorio.pdf"}, Caso{"x", "Balancete 02/2021: \"Consolidado\"", "Balancete 02-2021- -Consolidado-.pdf"},
             Caso{"x", "Lista...", "Lista.pdf"}}) {
        ReportLayout layout;
        layout.name = QString::fromUtf8(c.nome);
        layout.title = QString::fromUtf8(c.titulo);
        EXPECT_EQ(QFileInfo(Report(layout).proposedFileName()).fileName(), QString::fromUtf8(c.arquivo)) << c.titulo;
    }
}

// The preview opens as large as the screen allows and shows a whole page, at most at the zoom asked.
TEST(ReportPreview, OpensShowingAWholePage)
{
    ReportLayout layout;
    layout.name = QStringLiteral("Balanços");
    ReportBand &detail = layout.addBand(ReportBand::Kind::Detail, 5);
    detail.elements << reportText(QStringLiteral("LINHA"), 0, 0, 100, 5, 8);
    const Report report(layout);
    for (const bool maximizado : {true, false}) {
        SCOPED_TRACE(maximizado);
        bool visto = false;
        auto *espera = new QTimer;
        QObject::connect(espera, &QTimer::timeout, espera, [&visto, espera] {
            auto *dialogo = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialogo || !dialogo->isVisible())
                return;
            espera->stop();
            espera->deleteLater();
            visto = true;
            const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_GE(dialogo->height(), tela.height() * 8 / 10);
            auto *vista = dialogo->findChild<QPrintPreviewWidget *>();
            ASSERT_NE(vista, nullptr);
            EXPECT_LE(vista->zoomFactor(), 1.0 + 1e-9);
            const double pagina = 297.0 / 25.4 * vista->logicalDpiY() * vista->zoomFactor();
            EXPECT_LE(pagina, vista->height());
            EXPECT_GT(pagina, vista->height() / 2);
            dialogo->reject();
        });
        espera->start(0);
        report.preview(nullptr, 1.0, maximizado);
        EXPECT_TRUE(visto);
    }
}

TEST(ReportFile, ProposesTheDocumentsFolderNeverTheOutputFolder)
{
    QTemporaryDir casa;
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral("config")).toUtf8());
    ReportLayout layout;
    layout.name = QStringLiteral("Balancete 02/2021");
    const Report report(layout);
    // Without a documents folder, the home folder.
    EXPECT_EQ(report.proposedFileName(), QDir(casa.path()).filePath(QStringLiteral("Balancete 02-2021.pdf")));
    QDir(casa.path()).mkpath(QStringLiteral("Documents"));
    EXPECT_EQ(report.proposedFileName(), QDir(casa.path()).filePath(QStringLiteral("Documents/Balancete 02-2021.pdf")));
    EXPECT_EQ(Report().proposedFileName(), QDir(casa.path()).filePath(QStringLiteral("Documents/Relatorio.pdf")));
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}
