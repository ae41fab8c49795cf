// Builds the layout of a list report from grid-like columns: heading and optional title line,
// column captions with a rule, one wrapping cell per column and row, "Página n de m" at the foot.
// Widths are shared out over the printable width in proportion to the columns' own widths.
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

    // Columns past MaxColumns are left out.
    static ReportLayout layout(const QVector<ListColumn> &columns, const Options &options);
    // Height in mm of one line of text at that size, with the spacing the detail band uses.
    static double rowHeight(double fontSize);
};
