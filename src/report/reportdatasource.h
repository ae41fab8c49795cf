// Rows a report prints: a field by name (case ignored, as the system's data sets do) gives the
// text of one row. Tables for built reports, models for grids.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;

class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;
    virtual int rowCount() const = 0;
    // Empty for an unknown field.
    virtual QString text(int row, const QString &field) const = 0;
};

class TableDataSource : public ReportDataSource
{
public:
    explicit TableDataSource(const QStringList &fields);

    void addRow(const QStringList &values);
    int rowCount() const override { return int(m_rows.size()); }
    QString text(int row, const QString &field) const override;

private:
    QHash<QString, int> m_columns;
    QVector<QStringList> m_rows;
};

// The display text of a model's cells. Fields are the horizontal header texts, or names given
// per column (a grid's field names).
class ModelDataSource : public ReportDataSource
{
public:
    explicit ModelDataSource(const QAbstractItemModel *model, const QStringList &fieldNames = {});

    int rowCount() const override;
    QString text(int row, const QString &field) const override;

private:
    QPointer<const QAbstractItemModel> m_model;
    QHash<QString, int> m_columns;
};
