// The data grid of every form: a read-only table view over a DataSetModel whose current row follows
// the data set's, painted in the system's list style, with the platform grid's Tag, pop-up menu and
// default column layout (the one the form gave, for "Restaurar Padrão").
#pragma once

#include "ui/datasetmodel.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <functional>

#include <QMenu>

class TDBGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)

public:
    explicit TDBGrid(QWidget *parent = nullptr);
    ~TDBGrid() override;

    DataSetModel *dataModel() const { return m_model; }
    // Not owned; the rows are read at once.
    void setDataSet(db::DataSet *dataSet);
    db::DataSet *dataSet() const { return m_model->dataSet(); }

    // The form's columns: they become the current and the default layout.
    void setColumns(const QVector<GridColumn> &columns);
    const QVector<GridColumn> &defaultColumns() const { return m_default; }
    // Every column with the widths now on screen.
    QVector<GridColumn> columns() const;
    void applyColumns(const QVector<GridColumn> &columns);
    void restoreDefaultColumns() { applyColumns(m_default); }
    // Titles of several words on two lines, so a long title takes half its width.
    void setTitulosEmDuasLinhas(bool duas);
    // Widens each shown column to what its rows show, up to maxWidth pixels; never narrows one.
    void fitColumnsToContents(int maxWidth);
    // Widens the grid's window, as far as its screen allows, so the columns show their titles and rows
    // whole without scrolling sideways.
    void cresceJanelaParaColunas();

    // The values offered for the cells of a column (by field name) when they are edited.
    void setPickList(const QString &field, const QStringList &values) { m_pickLists.insert(field.toUpper(), values); }
    QStringList pickList(const QString &field) const { return m_pickLists.value(field.toUpper()); }

    // Reads the rows again and selects the data set's current row.
    void refresh();
    // Moves the data set and the selection to a row of the model (0-based).
    void setCurrentRow(int row);
    int currentRow() const;

    // A form's own touch on a cell after the list style (text colour, font, shown text), given the
    // cell and its option.
    using EstiloCelula = std::function<void(const QModelIndex &index, QStyleOptionViewItem &opcao)>;
    void setEstiloCelula(EstiloCelula estilo) { m_estilo = std::move(estilo); }
    const EstiloCelula &estiloCelula() const { return m_estilo; }

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QMenu *PopupMenu() const { return m_popup; }
    void setPopupMenu(QMenu *menu) { m_popup = menu; }

    // The list colours: odd record numbers, even ones, and a selected or focused cell.
    static QColor corLinhaImpar();
    static QColor corLinhaPar();
    static QColor corSelecao();

Q_SIGNALS:
    // A click on a column title (section of the shown columns).
    void titleClick(int section);
    void rowActivated(int row);
    // The user moved the current row (click, keys): the data set is already on it. Not emitted when the
    // grid follows the data set itself (refresh, setCurrentRow).
    void currentRecordChanged(int row);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void applyWidths();
    struct LargurasDasLinhas
    {
        int precisam = 0;   // what the column's rows need on one line
        int semBrancos = 0; // what its rows whose text has no blank need
        int comBrancos = 0; // what its rows whose text has blanks need
        int palavra = 0;    // where the grid wraps its words, what its widest word needs
    };
    // All three in one pass over the first rows.
    LargurasDasLinhas larguraDasLinhas(int coluna) const;
    // Shares the grid's width among the shown columns by what they need, from the widths applyWidths
    // gave them; the layout the form gave (and the user saves) keeps its own widths.
    void cedeLarguraLivre(const QVector<LargurasDasLinhas> &linhas);

    DataSetModel *m_model;
    QVector<GridColumn> m_default;
    QPointer<QMenu> m_popup;
    QHash<QString, QStringList> m_pickLists;
    int m_tag = 0;
    EstiloCelula m_estilo;
    bool m_syncing = false;
};
