// PDF output of list reports: the file is a PDF with as many pages as the pagination says.
#include "support/limitearquivo.h"
#include "support/pdfpages.h"
#include "report/listreport.h"
#include "report/report.h"
#include "report/reportdatasource.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The second string of each column is its field name. The model sources below list the same three
// names in the order of the model's columns, which is how a cell finds its column.
QVector<ListColumn> threeColumns()
{
    return {{QStringLiteral("Entidade"), QStringLiteral("EMPRESA"), 60, Qt::AlignRight},
            {QStringLiteral("Descrição"), QStringLiteral("NOME"), 300, Qt::AlignLeft},
            {QStringLiteral("Valor"), QStringLiteral("VALOR"), 100, Qt::AlignRight}};
}

// Height in millimetres left for rows on a page. The bands other than the detail and the summary
// are taken off as page furniture; the detail is the rows themselves, and the summary is no part
// of a page filled with rows.
double bodyOf(const ReportLayout &layout)
{
    double body = layout.bodySize().height();
    for (const ReportBand &b : layout.bands)
        if (b.kind != ReportBand::Kind::Detail && b.kind != ReportBand::Kind::Summary)
            body -= b.height;
    return body;
}

} // namespace

TEST(ListReport, ThreeColumnGridToPdfWithExpectedPages)
{
    ListReport::Options options;
    options.heading = QStringLiteral("PREFEITURA MUNICIPAL DE EXEMPLO");
    options.title = QStringLiteral("Licitações selecionadas");
    const ReportLayout layout = ListReport::layout(threeColumns(), options);
    // The 1e-9 keeps a quotient that is whole but for rounding, such as 39.9999999999, from losing
    // a row to floor.
    const int perPage = int(std::floor(bodyOf(layout) / ListReport::rowHeight(8) + 1e-9));
    // More than ten rows a page make sure that the five extra rows below only begin a third page.
    // With 40 rows a page the model has 85, laid out as 40, 40 and 5.
    ASSERT_GT(perPage, 10);

    QStandardItemModel model(2 * perPage + 5, 3);
    for (int r = 0; r < model.rowCount(); ++r) {
        model.setItem(r, 0, new QStandardItem(QString::number(r + 1)));
        model.setItem(r, 1, new QStandardItem(QStringLiteral("ENTIDADE %1 ÇÃO").arg(r)));
        model.setItem(r, 2, new QStandardItem(QStringLiteral("1.234,56")));
    }
    const ModelDataSource source(&model, {QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    Report report(layout);
    report.setDataSource(&source);
    EXPECT_EQ(report.pageCount(), 3);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lista.pdf"));
    QString error;
    ASSERT_TRUE(report.exportPdf(file, &error)) << error.toStdString();
    EXPECT_EQ(pdfPages(file), 3);

    // One row less than two full pages stays on two.
    QStandardItemModel exact(2 * perPage, 3);
    // This model has exactly 2 * perPage rows, so the last one ends the second page and must not
    // open a third. Its cells stay empty because only the number of rows matters here.
    const ModelDataSource exactSource(&exact, {QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    report.setDataSource(&exactSource);
    EXPECT_EQ(report.pageCount(), 2);
}

TEST(ListReport, NoRowsGivesOneBlankPage)
{
    // No data source is set at all, which must give the same single page in the count and in the
    // file.
    const Report report(ListReport::layout(threeColumns(), {}));
    EXPECT_EQ(report.pageCount(), 1);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vazio.pdf"));
    ASSERT_TRUE(report.exportPdf(file));
    EXPECT_EQ(pdfPages(file), 1);
}

TEST(ListReport, TallCellRunsOnOverPagesInsteadOfBeingCut)
{
    ReportLayout layout = ListReport::layout({{QStringLiteral("Erros"), QStringLiteral("MEMO"), 1}}, {});
    // The column is spelled in lower case while the layout's field is MEMO, so the checks below
    // also depend on the names matching whatever their case.
    TableDataSource source({QStringLiteral("memo")});
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("Linha %1 do registro de erros").arg(i + 1);
    // The 400 lines go into a single cell, which makes one row taller than a page. The short row
    // added next shows where printing resumes after it.
    source.addRow({lines.join(QLatin1Char('\n'))});
    source.addRow({QStringLiteral("depois")});
    Report report(layout);
    report.setDataSource(&source);

    // The pages follow from the font the cell's family resolves to on this machine: a memo's lines
    // stand one font height apart, and a page cuts it after its last whole line.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Nothing is painted on this writer; it only serves as the device the font is measured for.
    // The resolution is set before the metrics are taken because they come out in its pixels.
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    const ReportBand *detail = layout.band(ReportBand::Kind::Detail);
    ASSERT_NE(detail, nullptr);
    const ReportFont &cell = detail->elements.first().font;
    QFont font(cell.family);
    font.setPointSizeF(cell.size);
    const QFontMetricsF metrics(font, &writer);
    // At 1200 dpi a millimetre is 1200 / 25.4, about 47.2 pixels. Dividing by this turns the
    // font's measures into the millimetres of the layout.
    const double pxPerMm = writer.logicalDpiY() / 25.4;
    const double line = metrics.height() / pxPerMm;
    // Line spacing is the font height plus its leading, so step and line differ in fonts that have
    // a leading. The cut of a page uses step, the height of the whole memo uses line.
    const double step = metrics.lineSpacing() / pxPerMm;
    const double body = bodyOf(layout);
    // Only whole lines count. With a body of 250 mm and a step of 3.5 mm, 71 lines fit and a page
    // takes 248.5 mm of the memo.
    const double perPage = std::floor(body / step) * step;
    const double memo = 400 * line;
    // With lines of 3.5 mm the memo is 1400 mm high, and 1400 / 248.5 is 5.63, so it takes 6
    // pages. The 1e-6 keeps a rounding error from adding a page to an exact fit.
    const int memoPages = int(std::ceil(memo / perPage - 1e-6));
    // The room under the memo on its last page. In the same example five pages take 1242.5 mm, the
    // sixth holds 157.5 mm, and 92.5 mm remain.
    const double left = body - (memo - (memoPages - 1) * perPage);
    // The row after the memo needs the band's height or one line of text, whichever is greater. It
    // opens one more page only when the room left is smaller than that.
    const int expected = memoPages + (left + 1e-6 < std::max(detail->height, line) ? 1 : 0);
    ASSERT_GT(memoPages, 1) << "a memo of 400 lines fits one page in " << QFontInfo(font).family().toStdString();
    EXPECT_EQ(report.pageCount(), expected) << QFontInfo(font).family().toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("memo.pdf"));
    ASSERT_TRUE(report.exportPdf(file));
    EXPECT_EQ(pdfPages(file), report.pageCount());

    // Nothing is left out: every line of the memo is printed, and the row after it once. (A line at a
    // cut may also stand, clipped away, in the next page's text.)
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the printed text is not checked";
    const QString text = pdfText(file);
    for (int i = 1; i <= 400; ++i)
        ASSERT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bLinha %1 do registro de erros\\b").arg(i)))) << i;
    EXPECT_EQ(text.count(QStringLiteral("depois")), 1);
}

TEST(ListReport, KeepsAtMost250Columns)
{
    // The detail band has one element for each column kept, so its element count shows where the
    // 300 columns were cut.
    QVector<ListColumn> many(300, ListColumn{QStringLiteral("C"), QStringLiteral("F"), 1});
    const ReportLayout layout = ListReport::layout(many, {});
    EXPECT_EQ(layout.band(ReportBand::Kind::Detail)->elements.size(), ListReport::MaxColumns);
}

TEST(Report, PageNumbersAndVariablesInTexts)
{
    Report report;
    report.setVariable(QStringLiteral("clnt1"), QStringLiteral("CÂMARA MUNICIPAL"));
    EXPECT_EQ(report.expand(Report::PageOfPages, 2, 3), QStringLiteral("Página 2 de 3"));
    // The variable was set as "clnt1" and is found under both spellings, so its name is matched
    // without regard to case.
    EXPECT_EQ(report.expand(QStringLiteral("{CLNT1} - {Clnt1}"), 1, 1),
              QStringLiteral("CÂMARA MUNICIPAL - CÂMARA MUNICIPAL"));
    // A name that is not set, one that starts with a digit and a brace left open all stay in the
    // text as written.
    EXPECT_EQ(report.expand(QStringLiteral("{NADA} {1x} {"), 1, 1), QStringLiteral("{NADA} {1x} {"));
}

TEST(Report, UnwritablePdfIsReported)
{
    const Report report(ListReport::layout(threeColumns(), {}));
    QString error;
    EXPECT_FALSE(report.exportPdf(QStringLiteral("/nao/existe/pasta/x.pdf"), &error));
    EXPECT_EQ(error, QStringLiteral("Não foi possível gravar o arquivo PDF \"/nao/existe/pasta/x.pdf\" (pasta inexistente)."));
}

// A disk that refuses the bytes is a failed export, with the system's message.
TEST(ListReport, PdfToAFullDiskFails)
{
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath(QStringLiteral("lista.pdf"));
    const Report report(ListReport::layout(threeColumns(), {}));
    ASSERT_TRUE(report.exportPdf(arquivo));
    // The second export goes to the same path, so an unchanged size afterwards shows that the
    // failed one did not cut down the file already there.
    const qint64 antes = QFileInfo(arquivo).size();
    // The codes tell the ways to fail apart: 1 when the export claims success, 2 when it fails
    // with another message, 0 when it fails as expected.
    const int codigo = fixture::ComLimiteDeArquivo(512, [&] {
        QString error;
        if (report.exportPdf(arquivo, &error))
            return 1;
        return error.endsWith(QStringLiteral("(sem espaço em disco).")) ? 0 : 2;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(QFileInfo(arquivo).size(), antes);
}

// The heading of a list (the entity's name, at its widest) and its title wrap whole inside the page,
// one under the other, above the column heads.
TEST(ListReport, AHeadingWiderThanThePageWrapsWholeInsideIt)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The piece has 35 characters; three of them make 105, cut to 100. That leaves twelve words,
    // the last one with six of its ten Ws.
    const QString nome = QStringLiteral("PREFEITURA MUNICIPAL DE WWWWWWWWWW ").repeated(3).left(100).trimmed();
    ListReport::Options opcoes;
    opcoes.heading = nome;
    opcoes.title = QStringLiteral("Balanços");
    const ReportLayout layout = ListReport::layout({{QStringLiteral("Descrição"), QStringLiteral("LINHA"), 1}}, opcoes);
    TableDataSource fonte({QStringLiteral("LINHA")});
    fonte.addRow({QStringLiteral("PRIMEIRA")});
    Report report(layout);
    report.setDataSource(&fonte);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("h.pdf"));
    ASSERT_TRUE(report.exportPdf(arquivo));
    const QVector<PdfPage> paginas = pdfWords(arquivo);
    ASSERT_EQ(paginas.size(), 1);
    const PdfPage &p = paginas.first();
    EXPECT_TRUE(pdfOutsideWidth(p, layout.margins.left(), layout.margins.right()).isEmpty())
        << pdfOutsideWidth(p, layout.margins.left(), layout.margins.right()).join(u'|').toStdString();
    EXPECT_TRUE(pdfOverlaps(p).isEmpty()) << pdfOverlaps(p).join(u'|').toStdString();
    QStringList palavras;
    // A word that is never found leaves its position at -1, which then fails the order checks
    // after the loop.
    double fimDoNome = 0, titulo = -1, cabeca = -1, linha = -1;
    for (const PdfWord &w : p.words) {
        // The first twelve words are taken as the heading, which relies on it coming first in the
        // page's words. The greatest bottom is that of its last wrapped line.
        if (palavras.size() < nome.split(u' ', Qt::SkipEmptyParts).size()) {
            palavras << w.text;
            fimDoNome = std::max(fimDoNome, w.box.bottom());
        } else if (w.text == QStringLiteral("Balanços")) {
            titulo = w.box.top();
        } else if (w.text == QStringLiteral("Descrição")) {
            cabeca = w.box.top();
        } else if (w.text == QStringLiteral("PRIMEIRA")) {
            linha = w.box.top();
        }
    }
    // The joined words equal the name only if wrapping neither dropped, split nor reordered one of
    // them.
    EXPECT_EQ(palavras.join(u' '), nome);
    // The margin of 0.6 lets the title's box touch or slightly enter the line above it.
    EXPECT_GE(titulo, fimDoNome - 0.6);
    EXPECT_GT(cabeca, titulo);
    EXPECT_GT(linha, cabeca);
}
