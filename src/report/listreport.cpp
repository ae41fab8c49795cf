#include "report/listreport.h"

#include "report/report.h"

namespace {

constexpr double PointInMm = 25.4 / 72.0;

ReportElement textElement(const QString &text, double x, double y, double w, double h, double size,
                          bool bold = false, Qt::Alignment alignment = Qt::AlignLeft)
{
    return reportText(text, x, y, w, h, size, bold, alignment);
}

ReportElement rule(double y, double width)
{
    return reportRule(y, 0, width);
}

} // namespace

double ListReport::rowHeight(double fontSize)
{
    return fontSize * PointInMm * 1.5;
}

ReportLayout ListReport::layout(const QVector<ListColumn> &allColumns, const Options &options)
{
    ReportLayout layout;
    layout.name = options.name;
    layout.title = options.title;
    layout.orientation = options.orientation;
    const double width = layout.bodySize().width();
    const QVector<ListColumn> columns = allColumns.mid(0, MaxColumns);

    const double headingSize = options.fontSize + 4;
    ReportBand header;
    header.kind = ReportBand::Kind::PageHeader;
    double y = 0;
    if (!options.heading.isEmpty()) {
        header.elements.append(textElement(options.heading, 0, y, width, rowHeight(headingSize), headingSize, true));
        y += rowHeight(headingSize);
    }
    if (!options.title.isEmpty()) {
        header.elements.append(textElement(options.title, 0, y, width, rowHeight(options.fontSize + 2),
                                           options.fontSize + 2, true, Qt::AlignHCenter));
        y += rowHeight(options.fontSize + 2);
    }
    header.height = y > 0 ? y + 1 : 0;

    double total = 0;
    for (const ListColumn &c : columns)
        total += std::max(c.width, 0.0);
    const double row = rowHeight(options.fontSize);
    ReportBand captions;
    captions.kind = ReportBand::Kind::ColumnHeader;
    captions.height = row + 1;
    ReportBand detail;
    detail.kind = ReportBand::Kind::Detail;
    detail.height = row;
    double x = 0;
    for (const ListColumn &c : columns) {
        const double w = total > 0 ? width * std::max(c.width, 0.0) / total : width / columns.size();
        ReportElement caption = textElement(c.caption, x, 0, w - 1, row, options.fontSize, true, c.alignment);
        caption.stretch = false;
        captions.elements.append(caption);
        ReportElement cell = textElement(c.field, x, 0, w - 1, row, options.fontSize, false, c.alignment);
        cell.kind = ReportElement::Kind::Field;
        cell.stretch = true;
        detail.elements.append(cell);
        x += w;
    }
    captions.elements.append(rule(row + 0.5, width));

    ReportBand footer;
    footer.kind = ReportBand::Kind::PageFooter;
    footer.height = row + 2;
    footer.elements.append(rule(0.5, width));
    footer.elements.append(textElement(Report::PageOfPages, 0, 1.5, width, row, options.fontSize, false, Qt::AlignRight));
    layout.bands = {header, captions, detail, footer};
    return layout;
}
