// Grid helpers of the forms: sorting by a title click and the condition of a check-list filter.
#pragma once

#include <QString>
#include <QVariantMap>

namespace db {
class DataSet;
}
class DataSetModel;
class QListWidget;
class TDBGrid;

// Sorts the data set by the column's field when the grid shows that data set and it is open: the
// first click defines "idx" + field + "Asc" and "idx" + field + "Dec" and takes the ascending one,
// a further click switches between the two; then the first row is current and the title shows the
// marker. Returns false when nothing was sorted.
bool OrdenaGridTitulo(db::DataSet &cds, TDBGrid *grid, int coluna);

// A condition with its bound values: "(campo = :FCL1 OR campo IS NULL ...)".
struct FiltroSql
{
    QString condicao;
    QVariantMap parametros;

    bool isEmpty() const { return condicao.isEmpty(); }
};

// The condition that the field equals one of the checked items, in list order; an empty item gives
// "campo IS NULL". The item texts travel as bound values named prefixo + 1, 2, ...; the field
// expression must be a column name, optionally qualified (std::invalid_argument otherwise).
// Empty when no item is checked.
FiltroSql FiltroCheckList(const QListWidget *lista, const QString &campo,
                          const QString &prefixo = QStringLiteral("FCL"));
