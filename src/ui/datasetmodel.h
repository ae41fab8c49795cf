// The table model of every grid: the visible rows of a db::DataSet, in its index order, through a
// list of columns (field, title, width, visibility). The rows are read when refresh() is called, so
// painting never moves the data set's current row.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

namespace db {
class DataSet;
}

struct GridColumn
{
    QString field;
    QString title;
    int width = 100; // pixels
    bool visible = true;
    bool bold = false; // title in bold
    int decimals = -1; // places of a number; -1 for the field's scale, at least 2

    bool operator==(const GridColumn &) const = default;
};

class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DataSetModel(QObject *parent = nullptr);

    // Not owned. Without columns of its own the model shows every field under its name, those of
    // the data set as it is at each refresh.
    void setDataSet(db::DataSet *dataSet);
    db::DataSet *dataSet() const { return m_dataSet; }
    // Every column in display order, hidden ones included.
    void setColumns(const QVector<GridColumn> &columns);
    const QVector<GridColumn> &columns() const { return m_columns; }
    // The shown columns (visible ones, in order).
    QVector<GridColumn> visibleColumns() const;
    GridColumn column(int section) const;
    void setColumnWidth(int section, int width);

    // Reads the data set's visible rows again (after open, close, a new index or filter); the data
    // set's current row is kept.
    void refresh();

    // The sorted column's marker: the section's field and whether the order descends.
    void setSortMarker(const QString &field, bool descending);
    QString sortField() const { return m_sortField; }
    bool sortDescending() const { return m_sortDescending; }

    // Raw value of a cell (Qt::EditRole gives the same).
    QVariant value(int row, const QString &field) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void rebuildShown();
    void columnsFromFields();
    int fieldIndex(const QString &field) const;
    QString displayText(const QVariant &value, int fieldIndex, int decimals = -1) const;

    db::DataSet *m_dataSet = nullptr;
    QVector<GridColumn> m_columns;
    bool m_ownColumns = false; // given by setColumns, not made from the fields
    QVector<int> m_shown; // index into m_columns per section
    QStringList m_fields; // field names of the data set, as loaded
    QVector<int> m_types;  // db::FieldType per field
    QVector<int> m_scales;
    QVector<QVector<QVariant>> m_rows;
    QString m_sortField;
    bool m_sortDescending = false;
};
