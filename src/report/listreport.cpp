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

constexpr double ColumnGap = 1; // mm between two columns

double neededOf(const ListColumn &c)
{
    return c.needed + ColumnGap;
}

// The columns a page takes: all of them when one does not say what it needs or when they fit;
// else the page turns to landscape and takes the first ones that fit.
QVector<ListColumn> fitting(const QVector<ListColumn> &columns, ReportLayout &layout, int *leftOut)
{
    *leftOut = 0;
    double sum = 0;
    for (const ListColumn &c : columns) {
        if (c.needed <= 0)
            return columns;
        sum += neededOf(c);
    }
    if (sum > layout.bodySize().width() && layout.orientation == QPageLayout::Portrait)
        layout.orientation = QPageLayout::Landscape;
    const double width = layout.bodySize().width();
    QVector<ListColumn> kept;
    double used = 0;
    for (const ListColumn &c : columns) {
        if (!kept.isEmpty() && used + neededOf(c) > width)
            break;
        kept.append(c);
        used += neededOf(c);
    }
    *leftOut = int(columns.size() - kept.size());
    return kept;
}

// Each column's share of the width: what it needs plus a part of the rest in proportion to that,
// or, when the needs are not known, in proportion to the columns' own widths.
QVector<double> widths(const QVector<ListColumn> &columns, double width)
{
    QVector<double> out;
    double needed = 0;
    double total = 0;
    bool known = true;
    for (const ListColumn &c : columns) {
        known = known && c.needed > 0;
        needed += neededOf(c);
        total += std::max(c.width, 0.0);
    }
    for (const ListColumn &c : columns) {
        if (known)
            out.append(neededOf(c) * width / needed);
        else
            out.append(total > 0 ? width * std::max(c.width, 0.0) / total : width / columns.size());
    }
    return out;
}

// Lines a caption takes wrapped at its words within the width (a word is never broken: the
// column is at least as wide as its longest word).
int captionLines(const QString &caption, double width, double size)
{
    ReportFont font;
    font.size = size;
    font.bold = true;
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int lines = 1;
    QString line;
    for (const QString &w : words) {
        const QString longer = line.isEmpty() ? w : line + QLatin1Char(' ') + w;
        if (!line.isEmpty() && Report::textWidth(longer, font) > width) {
            ++lines;
            line = w;
        } else {
            line = longer;
        }
    }
    return lines;
}

} // namespace

QString ListReport::leftOutText(int count)
{
    if (count <= 0)
        return {};
    const QString quantas = count == 1 ? QStringLiteral("1 coluna não coube") : QStringLiteral("%1 colunas não couberam").arg(count);
    return quantas + QStringLiteral(" na página: escolha as colunas a imprimir em \"Adicionar / Remover Colunas\".");
}

double ListReport::rowHeight(double fontSize)
{
    return fontSize * PointInMm * 1.5;
}

ReportLayout ListReport::layout(const QVector<ListColumn> &allColumns, const Options &options)
{
    ReportLayout layout;
    layout.name = options.name;
    // The preview's caption and the proposed file's name: the title line, else the heading.
    layout.title = options.title.trimmed().isEmpty() ? options.heading : options.title;
    layout.orientation = options.orientation;
    int leftOut = 0;
    const QVector<ListColumn> columns = fitting(allColumns.mid(0, MaxColumns), layout, &leftOut);
    const double width = layout.bodySize().width();

    const double headingSize = options.fontSize + 4;
    ReportBand header;
    header.kind = ReportBand::Kind::PageHeader;
    double y = 0;
    // The heading (a stored name: the entity's) and the title wrap at their words within the page.
    const auto headerLine = [&](const QString &text, double size, Qt::Alignment alignment) {
        ReportElement e = textElement(text, 0, y, width, rowHeight(size), size, true, alignment);
        e.stretch = true;
        const double oneLine = Report::textHeight(QStringLiteral("X"), e.font, width);
        e.height = rowHeight(size) + Report::textHeight(text, e.font, width) - oneLine;
        header.elements.append(e);
        y += e.height;
    };
    if (!options.heading.isEmpty())
        headerLine(options.heading, headingSize, Qt::AlignLeft);
    if (!options.title.isEmpty())
        headerLine(options.title, options.fontSize + 2, Qt::AlignHCenter);
    if (leftOut > 0) {
        header.elements.append(textElement(leftOutText(leftOut), 0, y, width, rowHeight(options.fontSize),
                                           options.fontSize));
        y += rowHeight(options.fontSize);
    }
    header.height = y > 0 ? y + 1 : 0;

    const QVector<double> shares = widths(columns, width);
    const double row = rowHeight(options.fontSize);
    int lines = 1;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).needed > 0)
            lines = std::max(lines, captionLines(columns.at(i).caption, shares.at(i) - ColumnGap, options.fontSize));
    }
    ReportBand captions;
    captions.kind = ReportBand::Kind::ColumnHeader;
    captions.height = row * lines + 1;
    ReportBand detail;
    detail.kind = ReportBand::Kind::Detail;
    detail.height = row;
    double x = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const ListColumn &c = columns.at(i);
        const double w = shares.at(i);
        ReportElement caption = textElement(c.caption, x, 0, w - ColumnGap, row * lines, options.fontSize, true, c.alignment);
        // A caption of a column sized to its values wraps at its words; one of a free width stays on a line.
        caption.stretch = c.needed > 0;
        captions.elements.append(caption);
        ReportElement cell = textElement(c.field, x, 0, w - ColumnGap, row, options.fontSize, false, c.alignment);
        cell.kind = ReportElement::Kind::Field;
        cell.stretch = true;
        detail.elements.append(cell);
        x += w;
    }
    captions.elements.append(rule(row * lines + 0.5, width));

    ReportBand footer;
    footer.kind = ReportBand::Kind::PageFooter;
    footer.height = row + 2;
    footer.elements.append(rule(0.5, width));
    footer.elements.append(textElement(Report::PageOfPages, 0, 1.5, width, row, options.fontSize, false, Qt::AlignRight));
    layout.bands = {header, captions, detail, footer};
    return layout;
}
