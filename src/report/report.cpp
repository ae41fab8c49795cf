/*
 * Turns a layout and its rows into pages in two passes. paginate measures each detail row and the
 * summary on the target device and records slices, the part of a band that falls on a page;
 * paintPage then draws the fixed bands and the slices with the page total already known. Positions
 * are kept in millimetres from the top left of the printable area and scaled to the device for
 * drawing. PDF export, printing and preview go through render, which sets the page layout before
 * measuring; pageImage runs the same two passes on an image.
 */
#include "report/report.h"

#include "report/reportdatasource.h"

#include "io/gravaarquivo.h"
#include "acao/acaoguardada.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTextLayout>
#include <memory>

namespace {

constexpr double Epsilon = 1e-6;
constexpr int PdfResolution = 1200;

// Scale between the layout's millimetres and device units, used for both axes: at 1200 dpi one
// millimetre is about 47.24 units.
double pxPerMm(const QPaintDevice *device)
{
    return device->logicalDpiY() / 25.4;
}

QFont qtFont(const ReportFont &f)
{
    QFont font(f.family);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Word wrap, falling back to breaking anywhere, so a long token is never cut off.
std::unique_ptr<QTextLayout> wrappedText(const QString &text, const ReportElement &e, QPaintDevice *device)
{
    QString t = text;
    // QTextLayout takes its text as one paragraph, so a newline has to become a line separator to
    // force a break.
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(t, qtFont(e.font), device);
    QTextOption option(e.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const double width = e.width * pxPerMm(device);
    double y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width comes first: it decides which words the line takes, and with them the height
        // added to y below.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

double layoutHeight(const QTextLayout &layout)
{
    if (layout.lineCount() == 0)
        return 0;
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.position().y() + last.height();
}

} // namespace

Report::Report(ReportLayout layout) : m_layout(std::move(layout)) {}

// Copies the text between the matches and replaces each match in a single pass, so braces inside a
// variable's value are not expanded again. The four built-in names are tested first and win over a
// variable of the same name.
QString Report::expand(const QString &text, int page, int pages) const
{
    if (!text.contains(QLatin1Char('{')))
        return text;
    static const QRegularExpression name(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    QString out;
    qsizetype last = 0;
    for (auto it = name.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        // Upper case, because setVariable stores its names that way.
        const QString key = m.captured(1).toUpper();
        if (key == QLatin1String("PAGE"))
            out += QString::number(page);
        else if (key == QLatin1String("PAGES"))
            out += QString::number(pages);
        else if (key == QLatin1String("DATE"))
            out += QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        else if (key == QLatin1String("TIME"))
            out += QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        else if (m_variables.contains(key))
            out += m_variables.value(key);
        else
            out += m.captured(0);
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

// A field needs a source and a data row. In the header, footer and summary, painted with row -1,
// it gives an empty text; fixed texts go through expand instead.
QString Report::elementText(const ReportElement &e, int row, int page, int pages) const
{
    if (e.kind == ReportElement::Kind::Field)
        return m_source && row >= 0 ? m_source->text(row, e.text) : QString();
    return expand(e.text, page, pages);
}

// The declared height is a minimum that stretching texts can push down. In a 4 mm band, a text at
// y 1 that wraps to 10.5 mm makes the row 11.5 mm high.
double Report::bandHeight(const ReportBand &band, int row, QPaintDevice *metrics) const
{
    double height = band.height;
    for (const ReportElement &e : band.elements) {
        if (!e.stretch || (e.kind != ReportElement::Kind::Text && e.kind != ReportElement::Kind::Field))
            continue;
        // Page numbers are not known yet; their width does not change the height.
        const auto layout = wrappedText(elementText(e, row, 1, 1), e, metrics);
        height = std::max(height, e.y + layoutHeight(*layout) / pxPerMm(metrics));
    }
    return height;
}

// Distance between possible cuts in a band too tall for a page: the largest line spacing among its
// stretching elements. It is 0 when nothing stretches, and the band may then be cut at any height.
double Report::stepOf(const ReportBand &band, QPaintDevice *metrics) const
{
    double step = 0;
    for (const ReportElement &e : band.elements)
        if (e.stretch)
            step = std::max(step, QFontMetricsF(qtFont(e.font), metrics).lineSpacing() / pxPerMm(metrics));
    return step;
}

QVector<Report::Page> Report::paginate(QPaintDevice *metrics) const
{
    // Header, column captions and footer count at their declared height; the detail and summary
    // bands are the ones measured row by row.
    auto heightOf = [this](ReportBand::Kind kind) {
        const ReportBand *b = m_layout.band(kind);
        return b ? b->height : 0.0;
    };
    const double body = m_layout.bodySize().height() - heightOf(ReportBand::Kind::PageHeader)
                        - heightOf(ReportBand::Kind::ColumnHeader) - heightOf(ReportBand::Kind::PageFooter);
    QVector<Page> pages(1);
    // Without room for a body no cut could advance, and place would add pages without end.
    if (body <= Epsilon)
        return pages;
    double y = 0;
    // Puts one band at y on the last page, moving on to new pages as needed. The offset is how
    // much of the band is already placed, and y carries over to the next call.
    auto place = [&](const ReportBand &band, int row) {
        const double height = bandHeight(band, row, metrics);
        const double step = stepOf(band, metrics);
        double offset = 0;
        while (height - offset > Epsilon) {
            const double need = height - offset;
            const double room = body - y;
            // The tolerance keeps rounding in the sums from pushing a band that just fits to the
            // next page.
            if (need <= room + Epsilon) {
                pages.last().append({row, offset, need, y});
                y += need;
                return;
            }
            // A band that fits a page of its own starts one; a taller one is cut at a line.
            if (offset < Epsilon && need <= body + Epsilon && y > Epsilon) {
                pages.append(Page());
                y = 0;
                continue;
            }
            // Whole lines only: with 10 mm of room and a 3.5 mm step, two lines fit and the cut is
            // 7 mm.
            double cut = step > Epsilon ? std::floor((room + Epsilon) / step) * step : room;
            if (cut < Epsilon) {
                // Less than one line fits below earlier content, so a fresh page is tried first.
                if (y > Epsilon) {
                    pages.append(Page());
                    y = 0;
                    continue;
                }
                // Even an empty page is lower than one line. Cutting at the page's end still moves
                // the offset on, which lets the loop finish.
                cut = room;
            }
            pages.last().append({row, offset, cut, y});
            offset += cut;
            pages.append(Page());
            y = 0;
        }
    };
    if (const ReportBand *detail = m_layout.band(ReportBand::Kind::Detail); detail && m_source)
        for (int row = 0; row < m_source->rowCount(); ++row)
            place(*detail, row);
    if (const ReportBand *summary = m_layout.band(ReportBand::Kind::Summary)) {
        const double need = bandHeight(*summary, -1, metrics);
        // Totals alone on a page under the header read as a page of their own: the last rows come along.
        if (summary->keepWithRows > 0 && y > Epsilon && need > body - y + Epsilon && need <= body + Epsilon) {
            Page &last = pages.last();
            int move = 0;
            double moved = 0;
            // At least one slice stays behind, so the page the rows come from is never emptied.
            // With a 100 mm body, y at 95, a 20 mm summary, 4 mm rows and keepWithRows 3, three
            // rows move and the summary follows at 12 mm.
            while (move < summary->keepWithRows && move < last.size() - 1) {
                const Slice &s = last.at(last.size() - 1 - move);
                // A row continued from the page before stays where it started.
                if (s.row < 0 || s.offset > Epsilon || moved + s.height + need > body + Epsilon)
                    break;
                moved += s.height;
                ++move;
            }
            if (move > 0) {
                Page next;
                double top = 0;
                // The moved slices keep their order and are stacked again from the top of the new
                // page.
                for (qsizetype i = last.size() - move; i < last.size(); ++i) {
                    Slice s = last.at(i);
                    s.y = top;
                    top += s.height;
                    next.append(s);
                }
                last.resize(last.size() - move);
                pages.append(next);
                y = top;
            }
        }
        // After a move the summary is sure to fit, since the loop above stopped before rows and
        // summary together passed the body's height.
        place(*summary, -1);
    }
    // A cut that ended exactly at a page's end leaves an empty page behind.
    if (pages.size() > 1 && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

// Line breaks depend on the device's metrics, so the count is taken on a PDF writer with the
// resolution exportPdf uses. Nothing is painted; the buffer is only there to give the writer a
// target.
int Report::pageCount() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfResolution);
    applyPageLayout(&writer);
    return int(paginate(&writer).size());
}

// Draws the elements in list order, later ones over earlier ones. The top is in millimetres and
// may be negative for a band continued from an earlier page; clipping is left to paintPage.
void Report::paintBand(QPainter &p, const ReportBand &band, int row, double top, int page, int pages) const
{
    QPaintDevice *device = p.device();
    const double k = pxPerMm(device);
    for (const ReportElement &e : band.elements) {
        const QRectF rect(e.x * k, (top + e.y) * k, e.width * k, e.height * k);
        switch (e.kind) {
        case ReportElement::Kind::Line: {
            // At least one device unit wide, so a thin rule still shows at a low resolution.
            p.setPen(QPen(Qt::black, std::max(e.lineWidth * k, 1.0)));
            // Drawn from corner to corner of the element's box: a height of 0 gives a horizontal
            // rule, a width of 0 a vertical one.
            p.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        }
        case ReportElement::Kind::Image: {
            const QImage image = m_images.value(e.text.toUpper());
            if (image.isNull())
                break;
            // Scaled to fit the box with its proportions kept, and set at the top left, so spare
            // space falls to the right or below.
            const QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(rect.topLeft(), size), image);
            break;
        }
        case ReportElement::Kind::Text:
        case ReportElement::Kind::Field: {
            const QString text = elementText(e, row, page, pages);
            if (text.isEmpty())
                break;
            p.setPen(Qt::black);
            if (e.stretch) {
                // The same wrapping that bandHeight measured, on the same device, so the painted
                // lines match the height reserved. The element's own height does not limit the
                // text.
                const auto layout = wrappedText(text, e, device);
                layout->draw(&p, rect.topLeft());
            } else {
                QFont font(qtFont(e.font), device);
                QString linha = text;
                linha.replace(QLatin1Char('\n'), QLatin1Char(' '));
                const double wide = QFontMetricsF(font, device).horizontalAdvance(linha);
                if (e.shrink) {
                    // The size falls in proportion to the excess, with 2% to spare because glyph
                    // widths do not scale exactly. At 8 pt, a text 50 wide in a box of 40 becomes
                    // 8 × 40 / 50 × 0.98 = 6.27 pt. It stops at 1 pt.
                    if (wide > rect.width() && wide > 0)
                        font.setPointSizeF(std::max(e.font.size * rect.width() / wide * 0.98, 1.0));
                } else if (wide > rect.width()) {
                    // A line wider than its box ends in "…" inside it, never cut mid-letter at its edge.
                    linha = QFontMetricsF(font, device).elidedText(linha, Qt::ElideRight, rect.width());
                }
                p.setFont(font);
                p.drawText(rect, int(e.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, linha);
            }
            break;
        }
        }
    }
}

QString Report::proposedFolder()
{
    // Never the output folder: what lies there is sent to the court.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QDir(documentos).exists())
        return documentos;
    return QDir::homePath();
}

namespace {
// What the user reads the report as (its title, else its name), fit for a file name.
QString documentName(const ReportLayout &layout)
{
    QString name = layout.title.trimmed().isEmpty() ? layout.name.trimmed() : layout.title.trimmed();
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    // A run of characters that file names do not take becomes a single dash: "Notas 1/2" turns
    // into "Notas 1-2".
    name.replace(proibidos, QStringLiteral("-"));
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // A title made up of dots alone ends up empty here and gets the fixed name.
    return name.isEmpty() ? QStringLiteral("Relatorio") : name;
}
} // namespace

namespace {
// The PDF's resolution, so that a size measured here is the size painted there.
QImage &medida()
{
    // Built on first use and shared by later measurements. One pixel is enough, since the image
    // serves for its resolution and is not painted on.
    static QImage i = [] {
        QImage m(1, 1, QImage::Format_RGB32);
        // QImage takes dots per metre: 1200 / 0.0254 rounds to 47244, which reads back as 1200
        // dpi.
        m.setDotsPerMeterX(qRound(PdfResolution / 0.0254));
        m.setDotsPerMeterY(qRound(PdfResolution / 0.0254));
        return m;
    }();
    return i;
}
} // namespace

double Report::textWidth(const QString &text, const ReportFont &font)
{
    return QFontMetricsF(qtFont(font), &medida()).horizontalAdvance(text) / (medida().logicalDpiX() / 25.4);
}

double Report::textHeight(const QString &text, const ReportFont &font, double width)
{
    // Font and width are what the wrapped height depends on here. Going through wrappedText, as
    // bandHeight does, keeps a height worked out in advance in step with the pagination.
    ReportElement e;
    e.font = font;
    e.width = width;
    const auto layout = wrappedText(text, e, &medida());
    return layoutHeight(*layout) / pxPerMm(&medida());
}

QString Report::proposedFileName() const
{
    const QString name = documentName(m_layout);
    return QDir(proposedFolder()).filePath(QString(name).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf"));
}

// The document's name for the print job and, where printing can only go to a file, the file in the
// user's documents; with printers installed the dialog keeps offering them first.
void Report::preparePrinter(QPrinter *printer) const
{
    printer->setDocName(documentName(m_layout));
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer->setOutputFileName(proposedFileName());
}

void Report::applyPageLayout(QPagedPaintDevice *device) const
{
    device->setPageLayout(QPageLayout(QPageSize(m_layout.pageSize), m_layout.orientation,
                                      m_layout.margins, QPageLayout::Millimeter));
}

// The order matters: the page layout is set before the painter begins, and pagination runs on the
// very device that is painted, so its metrics decide the breaks. The result is false when painting
// cannot begin or does not end properly.
bool Report::render(QPagedPaintDevice *device) const
{
    applyPageLayout(device);
    const QVector<Page> pages = paginate(device);
    QPainter p;
    if (!p.begin(device))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        // Beginning the painter already opens the first page, so a new one is asked for from the
        // second on.
        if (i > 0)
            device->newPage();
        paintPage(p, pages, i);
    }
    return p.end();
}

QImage Report::pageImage(int pageNumber, int dpi) const
{
    // The page size is given upright, so a landscape page needs its sides swapped.
    QSizeF page = QPageSize(m_layout.pageSize).size(QPageSize::Millimeter);
    if (m_layout.orientation == QPageLayout::Landscape)
        page.transpose();
    const double k = dpi / 25.4;
    QImage image(qRound(page.width() * k), qRound(page.height() * k), QImage::Format_RGB32);
    // Set before paginate, which reads the scale from the image. It must agree with k, or the text
    // would be measured at one size and placed at another. At 96 dpi an upright A4 page is 794 by
    // 1123 pixels.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    const QVector<Page> pages = paginate(&image);
    if (pageNumber < 1 || pageNumber > pages.size())
        return QImage();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A paged device starts its coordinates at the printable area, whereas an image starts at the
    // sheet's corner, so the margins are added here.
    p.translate(m_layout.margins.left() * k, m_layout.margins.top() * k);
    paintPage(p, pages, pageNumber - 1);
    return image;
}

// Expects the painter's origin at the top left of the printable area. The fixed bands are repeated
// on each page, while the slices say which parts of the rows and the summary belong to this one.
void Report::paintPage(QPainter &p, const QVector<Page> &pages, int index) const
{
    const double k = pxPerMm(p.device());
    const QSizeF bodySize = m_layout.bodySize();
    const ReportBand *header = m_layout.band(ReportBand::Kind::PageHeader);
    const ReportBand *columns = m_layout.band(ReportBand::Kind::ColumnHeader);
    const ReportBand *footer = m_layout.band(ReportBand::Kind::PageFooter);
    const ReportBand *detail = m_layout.band(ReportBand::Kind::Detail);
    const ReportBand *summary = m_layout.band(ReportBand::Kind::Summary);
    const double bodyTop = (header ? header->height : 0) + (columns ? columns->height : 0);
    const int total = int(pages.size());
    const int number = index + 1;
    if (header)
        paintBand(p, *header, -1, 0, number, total);
    if (columns)
        paintBand(p, *columns, -1, header ? header->height : 0, number, total);
    for (const Slice &s : pages.at(index)) {
        const ReportBand *band = s.row >= 0 ? detail : summary;
        // The band is placed as if whole, shifted up by what earlier pages showed. With the body
        // at 20 mm, a slice at y 0 with offset 30 puts the band's top at -10, so its part from 30
        // mm on lands at 20.
        const double top = bodyTop + s.y - s.offset;
        p.save();
        // Hides the lines of a cut band that belong to other pages; without it they would run over
        // the header or footer.
        p.setClipRect(QRectF(0, (bodyTop + s.y) * k, bodySize.width() * k, s.height * k), Qt::IntersectClip);
        // The shading follows the row's number in the data, not its place on the page, so a row
        // cut across pages keeps its colour on both.
        if (s.row >= 0 && s.row % 2 == 1 && band->alternateColor.isValid())
            p.fillRect(QRectF(0, top * k, bodySize.width() * k, bandHeight(*band, s.row, p.device()) * k),
                       band->alternateColor);
        paintBand(p, *band, s.row, top, number, total);
        p.restore();
    }
    if (footer)
        paintBand(p, *footer, -1, bodySize.height() - footer->height, number, total);
}

bool Report::exportPdf(const QString &fileName, QString *error) const
{
    // Rendered in memory, then written all or nothing, so that a refused write never passes for a PDF.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        // The writer lives in this inner block so that it is gone before the buffer's bytes are
        // read below.
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setCreator(QStringLiteral("Treska"));
        writer.setTitle(m_layout.name);
        if (m_pdfA)
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        ok = render(&writer);
    }
    QString motivo;
    if (ok) {
        try {
            // A failed write arrives as an exception and leaves here as false with a reason. When
            // the rendering itself failed, the reason stays empty and the shorter message is used.
            GravaArquivo(fileName, buffer.data());
        } catch (const FileCreateError &e) {
            ok = false;
            motivo = e.reason();
        }
    }
    if (!ok) {
        if (error)
            *error = motivo.isEmpty()
                ? QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(fileName)
                : QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\" (%2).").arg(fileName, motivo);
        return false;
    }
    return true;
}

void Report::print(QPrinter *printer) const
{
    render(printer);
}

bool Report::print(QWidget *parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    // Applied before the dialog opens so that it starts from the report's page. render applies it
    // once more afterwards, so the report's page size and orientation win over what is picked in
    // the dialog.
    applyPageLayout(&printer);
    preparePrinter(&printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return render(&printer);
}

void Report::preview(QWidget *parent, double zoom, bool maximized) const
{
    QPrinter printer(QPrinter::HighResolution);
    applyPageLayout(&printer);
    preparePrinter(&printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(m_layout.caption());
    // Each request paginates and paints the whole report again on the printer the dialog hands
    // over, so the pages follow that printer's metrics.
    Conecta(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter *target) { render(target); });
    sizePreview(dialog, maximized);
    // Shown first, so the pages exist and the view has its size before the zoom is chosen.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        view->setViewMode(QPrintPreviewWidget::SinglePageView);
        // Fitting first finds the zoom that shows a whole page, and the wanted zoom then acts as a
        // ceiling: asked for 1.0, a fit of 1.4 is lowered to 1.0 and a fit of 0.7 stays.
        view->fitInView();
        if (view->zoomFactor() > zoom)
            view->setZoomFactor(zoom);
    }
    // The dialog is already visible; exec keeps this call waiting until it closes, which the local
    // printer and dialog rely on.
    dialog.exec();
}

// The window's size is set here and not left to the window manager: without one (or where it
// ignores the state) a dialog opens at its size hint, a strip that shows no page.
void Report::sizePreview(QWidget &dialog, bool maximized) const
{
    // The parent's screen is preferred, so the preview opens on the monitor in use; without a
    // screen a 1024 by 768 area is assumed.
    const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (maximized) {
        dialog.setGeometry(area);
        dialog.setWindowState(Qt::WindowMaximized);
        return;
    }
    QSizeF page = QPageSize(m_layout.pageSize).size(QPageSize::Millimeter);
    if (m_layout.orientation == QPageLayout::Landscape)
        page.transpose();
    const int altura = area.height() * 9 / 10;
    // The width follows the page's proportions plus 160 pixels for what surrounds it. On a 1920 by
    // 1040 area the height is 936, and upright A4 gives 662 + 160 = 822.
    const int largura = qMin(area.width(), qRound(altura * page.width() / page.height()) + 160);
    dialog.resize(largura, altura);
    dialog.move(area.center() - QPoint(largura / 2, altura / 2));
}
