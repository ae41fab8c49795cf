// The declarative description of a report: page, margins and bands of positioned elements, in
// millimetres. It is stored as text (layout store) and read back with parse().
#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <optional>

struct ReportFont
{
    QString family = QStringLiteral("Arial");
    double size = 8; // points
    bool bold = false;
    bool italic = false;

    bool operator==(const ReportFont &) const = default;
};

struct ReportElement
{
    enum class Kind { Text, Field, Line, Image };

    Kind kind = Kind::Text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // Text: the text, where {page}, {pages}, {date}, {time} and {NAME} of a report variable are
    // replaced. Field: the data column. Image: the name of a report image.
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Wraps (anywhere, if need be) and grows downwards, so no text is cut.
    bool stretch = false;
    // One line that does not wrap: a text wider than its box is printed smaller instead of cut.
    bool shrink = false;
    double lineWidth = 0.2; // mm, for lines

    bool operator==(const ReportElement &) const = default;
};

// A text (a data cell with kind Field) placed in millimetres, and a horizontal rule.
ReportElement reportText(const QString &text, double x, double y, double width, double height, double size = 8,
                         bool bold = false, Qt::Alignment alignment = Qt::AlignLeft,
                         ReportElement::Kind kind = ReportElement::Kind::Text);
ReportElement reportRule(double y, double x, double width);

struct ReportBand
{
    // Page header, column header and page footer repeat on every page; detail prints once per
    // data row; summary once after the last row.
    enum class Kind { PageHeader, ColumnHeader, Detail, Summary, PageFooter };

    Kind kind = Kind::Detail;
    double height = 0;
    QVector<ReportElement> elements;
    // Every other detail row is shaded with this colour (invalid: no shading).
    QColor alternateColor;
    // Summary: when it must start a new page, up to this many of the last detail rows go with it,
    // so that it never stands alone under the page header.
    int keepWithRows = 0;

    bool operator==(const ReportBand &) const = default;
};

struct ReportLayout
{
    QString name;
    // What the user reads as the report's name (the preview's caption); the name when empty.
    QString title;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{6.35, 6.35, 6.35, 6.35};
    QVector<ReportBand> bands;

    const ReportBand *band(ReportBand::Kind kind) const;
    // The reference holds only until the next band is added.
    ReportBand &addBand(ReportBand::Kind kind, double height);
    // Printable area in millimetres, margins taken off.
    QSizeF bodySize() const;
    // The caption of its preview: the title, else the name.
    QString caption() const;

    QString serialize() const;
    // Nothing, with the reason in *error, for a text that is not a layout of ours (a foreign
    // template, say).
    static std::optional<ReportLayout> parse(const QString &text, QString *error = nullptr);

    bool operator==(const ReportLayout &) const = default;
};
