/*
 * Copies a data set's rows into memory and serves them to views as a table. refresh() fills the
 * names, types, scales and rows; data() reads that copy, not the data set. A section number goes
 * through m_shown to a column in m_columns, and the column's field name goes through fieldIndex()
 * to a position in the copy. m_fields, m_types, m_scales and each row share that position, so they
 * must be filled together and in the same order.
 */
#include "ui/datasetmodel.h"

#include "db/dataset.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QStyle>

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) { }

void DataSetModel::setDataSet(db::DataSet *dataSet)
{
    m_dataSet = dataSet;
    refresh();
}

void DataSetModel::setColumns(const QVector<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    // An empty list hands the choice back to the fields: the next refresh() on an active data set
    // builds the columns from them.
    m_ownColumns = !columns.isEmpty();
    rebuildShown();
    endResetModel();
}

QVector<GridColumn> DataSetModel::visibleColumns() const
{
    QVector<GridColumn> out;
    for (int i : m_shown)
        out << m_columns.at(i);
    return out;
}

GridColumn DataSetModel::column(int section) const
{
    if (section < 0 || section >= m_shown.size())
        return {};
    return m_columns.at(m_shown.at(section));
}

// The width is only remembered; no signal is sent, so the view has to apply it itself.
void DataSetModel::setColumnWidth(int section, int width)
{
    if (section >= 0 && section < m_shown.size())
        m_columns[m_shown.at(section)].width = width;
}

// Must follow every change to m_columns or its visibility. With three columns and the second
// hidden, m_shown is {0, 2}, so section 1 is column 2.
void DataSetModel::rebuildShown()
{
    m_shown.clear();
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).visible)
            m_shown << i;
    }
}

// Columns of no one's choosing follow the fields: another data set, or the same one opened on
// other fields, shows its own; the same fields keep the widths the user gave them.
void DataSetModel::columnsFromFields()
{
    QStringList shown;
    for (const GridColumn &c : std::as_const(m_columns))
        shown << c.field;
    // Same names in the same order: the columns stay, with their widths.
    if (shown == m_fields)
        return;
    m_columns.clear();
    for (const QString &name : std::as_const(m_fields))
        m_columns.append(GridColumn{name, name});
    rebuildShown();
}

void DataSetModel::refresh()
{
    // Views must not read between the clearing and the refill, so both lie inside one model reset.
    // With no active data set the rows end up empty while the columns remain.
    beginResetModel();
    m_rows.clear();
    m_fields.clear();
    m_types.clear();
    m_scales.clear();
    if (m_dataSet && m_dataSet->isActive()) {
        for (const db::FieldDef &def : m_dataSet->fieldDefs()) {
            m_fields << def.name;
            m_types << int(def.type);
            m_scales << def.scale;
        }
        if (!m_ownColumns)
            columnsFromFields();
        // The loop below moves the data set to its end, so the position is saved here and put back
        // afterwards.
        const int current = m_dataSet->recNo();
        m_rows.reserve(m_dataSet->recordCount());
        for (m_dataSet->first(); !m_dataSet->eof(); m_dataSet->next()) {
            QVector<QVariant> row;
            row.reserve(m_fields.size());
            for (const QString &name : std::as_const(m_fields))
                row << m_dataSet->value(name);
            m_rows << row;
        }
        if (current > 0)
            m_dataSet->setRecNo(current);
        else
            m_dataSet->first();
    }
    endResetModel();
}

// Sorts nothing; it stores the marker and has the headers redrawn.
void DataSetModel::setSortMarker(const QString &field, bool descending)
{
    m_sortField = field;
    m_sortDescending = descending;
    // Without shown columns the last section would be -1, which is no valid range.
    if (!m_shown.isEmpty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_shown.size()) - 1);
}

// Linear search ignoring case; -1 when the loaded fields lack the name, as a column set by hand
// may.
int DataSetModel::fieldIndex(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant DataSetModel::value(int row, const QString &field) const
{
    const int f = fieldIndex(field);
    if (row < 0 || row >= m_rows.size() || f < 0)
        return {};
    return m_rows.at(row).at(f);
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children in a table, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QString DataSetModel::displayText(const QVariant &value, int f, int decimals) const
{
    if (!value.isValid() || value.isNull())
        return {};
    const db::Field field(m_fields.at(f), db::FieldType(m_types.at(f)), value);
    switch (field.type()) {
    case db::FieldType::Double:
    case db::FieldType::Decimal:
        // Brazilian format whatever the current locale. With decimals -1 and scale 0, 1250 shows
        // as "1.250,00"; a scale of 4 gives four places, and decimals 0 gives "1.250".
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(field.asDouble(), 'f', decimals >= 0 ? decimals : qMax(2, m_scales.at(f)));
    case db::FieldType::Boolean:
        return field.asBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case db::FieldType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return field.asString();
    }
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_shown.size())
        return {};
    const GridColumn &c = m_columns.at(m_shown.at(index.column()));
    const int f = fieldIndex(c.field);
    // A column whose field is not loaded stays blank instead of failing.
    if (f < 0)
        return {};
    const QVariant &v = m_rows.at(index.row()).at(f);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(v, f, c.decimals);
    case Qt::EditRole:
        return v;
    case Qt::TextAlignmentRole: {
        const auto type = db::FieldType(m_types.at(f));
        const bool number = type == db::FieldType::Integer || type == db::FieldType::BigInt
                            || type == db::FieldType::Double || type == db::FieldType::Decimal;
        // Numbers align right so that their digits line up; everything else aligns left.
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_shown.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn &c = m_columns.at(m_shown.at(section));
    // A column without a title falls back to its field name.
    if (role == Qt::DisplayRole)
        return c.title.isEmpty() ? c.field : c.title;
    if (role == Qt::FontRole && c.bold) {
        QFont negrito;
        negrito.setBold(true);
        return negrito;
    }
    // An empty sort field means no marker, even for a column with an empty field name.
    if (role == Qt::DecorationRole && !m_sortField.isEmpty()
        && c.field.compare(m_sortField, Qt::CaseInsensitive) == 0) {
        return QApplication::style()->standardIcon(m_sortDescending ? QStyle::SP_ArrowDown : QStyle::SP_ArrowUp);
    }
    return {};
}
