#include "ui/dbgrid.h"

#include <QScopedValueRollback>

#include "db/dataset.h"
#include "acao/acaoguardada.h"
#include "ui/desligasinais.h"

#include <QApplication>
#include <QHash>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {

// The list style: black text on a background by record number, a gold cell where the cursor is.
class ListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const bool odd = (index.row() + 1) % 2 == 1;
        painter->fillRect(option.rect, marked ? TDBGrid::corSelecao() : odd ? TDBGrid::corLinhaImpar() : TDBGrid::corLinhaPar());
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        opt.backgroundBrush = Qt::NoBrush;
        opt.palette.setColor(QPalette::Text, Qt::black);
        if (auto *grade = qobject_cast<const TDBGrid *>(parent()); grade && grade->estiloCelula()) {
            grade->estiloCelula()(index, opt);
            // Drawn by the style directly: the delegate's paint would fill the option again.
            const QWidget *w = option.widget;
            (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
            return;
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }
};

// The column titles; a title of several words may take two lines, split at the blank that leaves its
// longer line the shortest.
class Titulos : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;
    bool duasLinhas = false;

protected:
    QSize sectionSizeFromContents(int secao) const override
    {
        QSize tamanho = QHeaderView::sectionSizeFromContents(secao);
        if (!duasLinhas || !model())
            return tamanho;
        const QString titulo = model()->headerData(secao, orientation()).toString();
        const QFontMetrics fm = fontMetrics();
        const int umaLinha = fm.horizontalAdvance(titulo);
        int melhor = umaLinha;
        for (qsizetype i = titulo.indexOf(u' '); i > 0; i = titulo.indexOf(u' ', i + 1))
            melhor = qMin(melhor, qMax(fm.horizontalAdvance(titulo.left(i)), fm.horizontalAdvance(titulo.mid(i + 1))));
        // A pixel for the rounding of each line's advance.
        tamanho.setWidth(tamanho.width() - umaLinha + melhor + 1);
        tamanho.setHeight(tamanho.height() + fm.lineSpacing());
        return tamanho;
    }
};

} // namespace

TDBGrid::TDBGrid(QWidget *parent) : QTableView(parent), m_model(new DataSetModel(this))
{
    setModel(m_model);
    setHorizontalHeader(new Titulos(Qt::Horizontal, this));
    setItemDelegate(new ListDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    Conecta(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGrid::titleClick);
    Conecta(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (!m_syncing)
                    m_model->setColumnWidth(section, size);
            });
    Conecta(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
        if (m_syncing || !index.isValid() || !dataSet() || !dataSet()->isActive())
            return;
        dataSet()->setRecNo(index.row() + 1);
        Q_EMIT currentRecordChanged(index.row());
    });
    Conecta(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT rowActivated(index.row());
    });
}

TDBGrid::~TDBGrid()
{
    DesligaSinais(this);
}

QColor TDBGrid::corLinhaImpar() { return QColor(0xEF, 0xEF, 0xE6); }
QColor TDBGrid::corLinhaPar() { return QColor(0xF7, 0xF7, 0xEF); }
QColor TDBGrid::corSelecao() { return QColor(0xF7, 0xDE, 0x9C); }

void TDBGrid::setDataSet(db::DataSet *dataSet)
{
    m_model->setDataSet(dataSet);
    refresh();
}

void TDBGrid::setColumns(const QVector<GridColumn> &columns)
{
    m_default = columns;
    applyColumns(columns);
}

QVector<GridColumn> TDBGrid::columns() const
{
    return m_model->columns();
}

void TDBGrid::applyColumns(const QVector<GridColumn> &columns)
{
    m_model->setColumns(columns);
    applyWidths();
    refresh();
}

void TDBGrid::setTitulosEmDuasLinhas(bool duas)
{
    auto *titulos = static_cast<Titulos *>(horizontalHeader());
    titulos->duasLinhas = duas;
    titulos->setDefaultAlignment(Qt::Alignment::fromInt(duas ? Qt::AlignCenter | Qt::TextWordWrap : Qt::AlignCenter));
    // Wrapped, never elided on its first line.
    titulos->setTextElideMode(duas ? Qt::ElideNone : Qt::ElideRight);
    if (titulos->count() > 0)
        titulos->headerDataChanged(Qt::Horizontal, 0, titulos->count() - 1);
    titulos->updateGeometry();
    applyWidths();
}

void TDBGrid::fitColumnsToContents(int maxWidth)
{
    // Only the widths change: the rows already read stay as they are.
    const QVector<GridColumn> shown = m_model->visibleColumns();
    for (int i = 0; i < shown.size(); ++i)
        m_model->setColumnWidth(i, qMax(shown.at(i).width, qMin(sizeHintForColumn(i), maxWidth)));
    applyWidths();
}

void TDBGrid::cresceJanelaParaColunas()
{
    // What the columns lack for their titles and rows, beyond the widths they have.
    int precisam = 0;
    for (int i = 0; i < horizontalHeader()->count(); ++i)
        if (!isColumnHidden(i))
            precisam += std::max({ columnWidth(i), horizontalHeader()->sectionSizeHint(i), larguraDasLinhas(i).precisam });
    const int falta = precisam - viewport()->width();
    QWidget *janela = window();
    const QScreen *tela = janela->screen();
    if (falta <= 0 || !tela)
        return;
    const QRect livre = tela->availableGeometry();
    const int moldura = janela->frameGeometry().width() - janela->width();
    const int largura = qMin(janela->width() + falta, livre.width() - moldura);
    if (largura <= janela->width())
        return;
    janela->resize(largura, janela->height());
    // Kept whole on the screen: what grew past its right edge moves left.
    const int alem = janela->frameGeometry().right() - livre.right();
    if (alem > 0)
        janela->move(qMax(livre.left(), janela->x() - alem), janela->y());
}

void TDBGrid::applyWidths()
{
    m_syncing = true;
    const QVector<GridColumn> shown = m_model->visibleColumns();
    // A title is never cut: a column is at least as wide as its caption needs; nor is a value of one
    // piece (a code, a number, a date), which elided or clipped reads as another value.
    // The rows are measured once here: this runs at every resize of the viewport.
    QVector<int> linhas(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        const LargurasDasLinhas medida = larguraDasLinhas(i);
        linhas[i] = medida.precisam;
        setColumnWidth(i, std::max({ shown.at(i).width, horizontalHeader()->sectionSizeHint(i), medida.semBrancos }));
    }
    m_syncing = false;
    cedeLarguraLivre(linhas);
}

TDBGrid::LargurasDasLinhas TDBGrid::larguraDasLinhas(int coluna) const
{
    // The first rows: a long list is not measured whole at every resize. A grid that wraps its words
    // shows a text of several words on more lines of its row, whatever its width.
    const bool quebra = wordWrap() && verticalHeader()->sectionResizeMode(0) == QHeaderView::ResizeToContents;
    LargurasDasLinhas largura;
    const int linhas = qMin(m_model->rowCount(), 200);
    for (int r = 0; r < linhas; ++r) {
        const QModelIndex i = m_model->index(r, coluna);
        const bool brancos = i.data(Qt::DisplayRole).toString().trimmed().contains(u' ');
        if (quebra && brancos)
            continue;
        const int w = sizeHintForIndex(i).width();
        largura.precisam = qMax(largura.precisam, w);
        if (!brancos)
            largura.semBrancos = qMax(largura.semBrancos, w);
    }
    // The grid line takes a pixel of the column.
    const int linha = showGrid() ? 1 : 0;
    if (largura.precisam > 0)
        largura.precisam += linha;
    if (largura.semBrancos > 0)
        largura.semBrancos += linha;
    return largura;
}

void TDBGrid::cedeLarguraLivre(const QVector<int> &linhas)
{
    const QHeaderView *titulos = horizontalHeader();
    QList<int> mostradas;
    for (int i = 0; i < titulos->count(); ++i)
        if (!isColumnHidden(i))
            mostradas << i;
    if (mostradas.isEmpty())
        return;
    // What each column needs for its title and the rows on screen, and what it has beyond that.
    QHash<int, int> precisa;
    QHash<int, int> folga;
    int livre = viewport()->width() - titulos->length();
    int folgaTotal = 0;
    for (int i : mostradas) {
        precisa[i] = qMax(titulos->sectionSizeHint(i), linhas.value(i));
        folga[i] = qMax(0, columnWidth(i) - precisa.value(i));
        folgaTotal += folga.value(i);
    }
    if (livre <= 0 && folgaTotal == 0)
        return;
    // Columns past the right edge that the others' spare width cannot bring in stay there: the spare
    // width still goes to the columns that cut their rows, the columns' whole width stays as it is.
    if (livre + folgaTotal < 0)
        livre = 0;
    const QScopedValueRollback<bool> sincronizando(m_syncing, true);
    livre += folgaTotal;
    for (int i : mostradas)
        setColumnWidth(i, columnWidth(i) - folga.value(i));
    // The width goes first to the columns that lack the least, so one long text does not take it all...
    QList<int> faltam;
    for (int i : mostradas)
        if (precisa.value(i) > columnWidth(i))
            faltam << i;
    std::stable_sort(faltam.begin(), faltam.end(),
        [&](int a, int b) { return precisa.value(a) - columnWidth(a) < precisa.value(b) - columnWidth(b); });
    for (int i : faltam) {
        const int mais = qMin(livre, precisa.value(i) - columnWidth(i));
        setColumnWidth(i, columnWidth(i) + mais);
        livre -= mais;
    }
    // ...then back to the columns that gave it, and what is left to the last one: the columns end at
    // the grid's edge whatever it lists.
    for (int i : mostradas) {
        const int volta = qMin(livre, folga.value(i));
        setColumnWidth(i, columnWidth(i) + volta);
        livre -= volta;
    }
    if (livre > 0)
        setColumnWidth(mostradas.last(), columnWidth(mostradas.last()) + livre);
}

bool TDBGrid::viewportEvent(QEvent *event)
{
    // A cut cell shows its whole text as a tool tip; a cell that fits shows none.
    if (event->type() == QEvent::ToolTip) {
        const auto *ajuda = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(ajuda->pos());
        const QString texto = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
        const QRect celula = visualRect(index);
        const int margem = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        if (!texto.isEmpty() && fontMetrics().horizontalAdvance(texto) + margem > celula.width())
            QToolTip::showText(ajuda->globalPos(), texto, viewport(), celula);
        else
            QToolTip::hideText();
        return true;
    }
    // The viewport changes with the grid and with its scroll bars: the widths given start again from
    // the layout's own.
    if (event->type() == QEvent::Resize) {
        const bool tratado = QTableView::viewportEvent(event);
        applyWidths();
        return tratado;
    }
    return QTableView::viewportEvent(event);
}

void TDBGrid::refresh()
{
    m_syncing = true;
    m_model->refresh();
    m_syncing = false;
    applyWidths();
    db::DataSet *ds = dataSet();
    if (ds && ds->isActive() && ds->recNo() > 0)
        setCurrentRow(ds->recNo() - 1);
}

void TDBGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, qMax(0, currentIndex().column()));
    m_syncing = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_syncing = false;
    if (dataSet() && dataSet()->isActive())
        dataSet()->setRecNo(row + 1);
    scrollTo(index);
}

int TDBGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TDBGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_popup) {
        m_popup->popup(event->globalPos());
        event->accept();
        return;
    }
    QTableView::contextMenuEvent(event);
}
