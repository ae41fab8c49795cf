/*
 * Two row sources that map upper-case field names to column numbers in their constructors and look
 * cells up by row on request. One holds its own texts; the other reads the model live, so changed
 * cells and rows show at the next call.
 */
#include "report/reportdatasource.h"

#include <QAbstractItemModel>

TableDataSource::TableDataSource(const QStringList &fields)
{
    // When a name is repeated, the last column with it wins.
    for (int i = 0; i < fields.size(); ++i)
        m_columns.insert(fields.at(i).toUpper(), i);
}

void TableDataSource::addRow(const QStringList &values)
{
    m_rows.append(values);
}

QString TableDataSource::text(int row, const QString &field) const
{
    const int column = m_columns.value(field.toUpper(), -1);
    if (row < 0 || row >= m_rows.size() || column < 0)
        return QString();
    // A row shorter than the field list gives an empty text.
    return m_rows.at(row).value(column);
}

ModelDataSource::ModelDataSource(const QAbstractItemModel *model, const QStringList &fieldNames)
    : m_model(model)
{
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        // Columns beyond the given names fall back to their header text.
        const QString name = c < fieldNames.size()
                                 ? fieldNames.at(c)
                                 : model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        m_columns.insert(name.toUpper(), c);
    }
}

int ModelDataSource::rowCount() const
{
    // The guarded pointer turns null when the model is deleted, leaving no rows.
    return m_model ? m_model->rowCount() : 0;
}

QString ModelDataSource::text(int row, const QString &field) const
{
    const int column = m_columns.value(field.toUpper(), -1);
    if (!m_model || column < 0)
        return QString();
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}
