// Builds the layout of a list report from grid-like columns: heading and optional title line,
// column captions with a rule, one wrapping cell per column and row, "Página n de m" at the foot.
// Widths are shared out over the printable width in proportion to the columns' own widths. Columns
// that say what they need are never narrower: the page turns to landscape when they would not fit
// across a portrait one, and the columns past what a landscape page takes are left out and counted.
#pragma once

#include "report/reportlayout.h"

#include <QString>
#include <QVector>

struct ListColumn
{
    QString caption;
    QString field;
    double width = 1; // any unit: only the proportions count (a grid's pixel widths)
    Qt::Alignment alignment = Qt::AlignLeft;
    // mm the caption and the values take on one line at the report's size; 0 when not known.
    double needed = 0;
};

class ListReport
{
public:
    static constexpr int MaxColumns = 250;

    struct Options
    {
        QString heading;     // first header line (the entity's name, say)
        QString title;       // a line under the heading when not empty
        double fontSize = 8; // cells and captions
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QString name;
    };

    // Text of the line that counts the columns left out (none: empty).
    static QString leftOutText(int count);
    // Columns past MaxColumns are left out.
    static ReportLayout layout(const QVector<ListColumn> &columns, const Options &options);
    // Height in mm of one line of text at that size, with the spacing the detail band uses.
    static double rowHeight(double fontSize);
};
