// A report: a layout over a data source, paginated and painted on any paged device. Previews
// (QPrintPreviewDialog), prints and writes PDF (QPdfWriter). Pages are counted before painting,
// so "{pages}" is known on every page.
#pragma once

#include "report/reportlayout.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;
class ReportDataSource;

class Report
{
public:
    static inline const QString PageOfPages = QStringLiteral("Página {page} de {pages}");

    explicit Report(ReportLayout layout = {});

    // Where printing to a file proposes to write: the user's documents folder (the home folder
    // when there is none), never the output folder of the court files.
    static QString proposedFolder();
    QString proposedFileName() const;

    const ReportLayout &layout() const { return m_layout; }
    void setLayout(const ReportLayout &layout) { m_layout = layout; }
    // Not owned; null prints no detail rows.
    void setDataSource(const ReportDataSource *source) { m_source = source; }
    void setVariable(const QString &name, const QString &value) { m_variables.insert(name.toUpper(), value); }
    void setImage(const QString &name, const QImage &image) { m_images.insert(name.toUpper(), image); }

    // Pages the report takes (at least one: a report without rows prints a blank page).
    int pageCount() const;
    // Paints every page on the device, whose page size and margins it sets first.
    bool render(QPagedPaintDevice *device) const;
    // One page drawn on a white image (a thumbnail for a layout preview); null past the end.
    QImage pageImage(int pageNumber, int dpi = 96) const;
    bool exportPdf(const QString &fileName, QString *error = nullptr) const;
    // PDF/A-1b for the files exportPdf writes (archived printouts).
    void setPdfA(bool pdfA) { m_pdfA = pdfA; }
    void print(QPrinter *printer) const;
    // Asks for a printer and prints; false when the user cancels.
    bool print(QWidget *parent) const;
    // The preview window: continuous pages at the given zoom, or smaller where a whole page would not
    // fit the window; maximised when asked, else as tall as the screen allows.
    void preview(QWidget *parent, double zoom = 1.0, bool maximized = true) const;
    // Width in mm that a text takes on one line in that font, as the report paints it.
    static double textWidth(const QString &text, const ReportFont &font);
    // Height in mm that a text takes wrapped within `width` mm, as a stretching element paints it.
    static double textHeight(const QString &text, const ReportFont &font, double width);
    // A text with {page}, {pages}, {date}, {time} and the report variables (names in any case)
    // put in; unknown names stay as written.
    QString expand(const QString &text, int page, int pages) const;

private:
    struct Slice
    {
        int row;       // data row, -1 for the summary
        double offset; // mm into the band already printed on earlier pages
        double height; // mm printed on this page
        double y;      // mm from the top of the body
    };
    using Page = QVector<Slice>;

    QVector<Page> paginate(QPaintDevice *metrics) const;
    double bandHeight(const ReportBand &band, int row, QPaintDevice *metrics) const;
    double stepOf(const ReportBand &band, QPaintDevice *metrics) const;
    void paintPage(QPainter &p, const QVector<Page> &pages, int index) const;
    void paintBand(QPainter &p, const ReportBand &band, int row, double top, int page, int pages) const;
    QString elementText(const ReportElement &e, int row, int page, int pages) const;
    void applyPageLayout(QPagedPaintDevice *device) const;
    void preparePrinter(QPrinter *printer) const;
    void sizePreview(QWidget &dialog, bool maximized) const;

    ReportLayout m_layout;
    const ReportDataSource *m_source = nullptr;
    QHash<QString, QString> m_variables;
    QHash<QString, QImage> m_images;
    bool m_pdfA = false;
};
