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
    // A text wider than its cell ends in "…" on its one line; a wrapping cell of one line's height
    // would draw its first line cut in the middle of a letter. A grid whose rows grow wraps again.
    setWordWrap(false);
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
    QVector<LargurasDasLinhas> linhas(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        linhas[i] = larguraDasLinhas(i);
        setColumnWidth(i, std::max({ shown.at(i).width, horizontalHeader()->sectionSizeHint(i), linhas.at(i).semBrancos,
                              linhas.at(i).palavra }));
    }
    m_syncing = false;
    cedeLarguraLivre(linhas);
}

TDBGrid::LargurasDasLinhas TDBGrid::larguraDasLinhas(int coluna) const
{
    // The first rows: a long list is not measured whole at every resize. A text of several words is
    // measured on one line also where the grid wraps its words: a row of one line is what the width
    // it is given buys.
    const bool quebra = wordWrap() && verticalHeader()->sectionResizeMode(0) == QHeaderView::ResizeToContents;
    LargurasDasLinhas largura;
    const int linhas = qMin(m_model->rowCount(), 200);
    for (int r = 0; r < linhas; ++r) {
        const QModelIndex i = m_model->index(r, coluna);
        const QString texto = i.data(Qt::DisplayRole).toString().trimmed();
        const bool brancos = texto.contains(u' ');
        const int w = sizeHintForIndex(i).width();
        largura.precisam = qMax(largura.precisam, w);
        int &deste = brancos ? largura.comBrancos : largura.semBrancos;
        deste = qMax(deste, w);
        // A word wider than its column would be cut on its line.
        if (quebra && brancos) {
            const QVariant fonte = i.data(Qt::FontRole);
            const QFontMetrics fm(fonte.isValid() ? fonte.value<QFont>() : font());
            const int margem = w - fm.horizontalAdvance(texto);
            for (const QString &p : texto.split(u' ', Qt::SkipEmptyParts))
                largura.palavra = qMax(largura.palavra, fm.horizontalAdvance(p) + margem);
        }
    }
    // The grid line takes a pixel of the column.
    const int linha = showGrid() ? 1 : 0;
    for (int *w : { &largura.precisam, &largura.semBrancos, &largura.comBrancos, &largura.palavra })
        if (*w > 0)
            *w += linha;
    return largura;
}

namespace {

struct ColunaGrade
{
    int secao;
    int minimo;  // its title and its values of one piece, never cut
    int palavra; // where the grid wraps, its widest word: given up last
    int precisa; // and its texts on one line
    int dada;    // what the layout gave it
    int largura; // what it gets
    bool texto;  // it holds texts of several words
    bool inteira; // it holds values of one piece
};

// Takes up to `quanto` pixels from the texts among colunas[0, ate), the widest first, none below
// its minimum (or its widest word, with `palavras`); what it took.
int cedeDosTextos(QVector<ColunaGrade> &colunas, int ate, int quanto, bool palavras)
{
    if (palavras) {
        QVector<int> minimos;
        for (ColunaGrade &c : colunas) {
            minimos << c.minimo;
            c.minimo = qMax(c.minimo, qMin(c.palavra, c.largura));
        }
        const int cedido = cedeDosTextos(colunas, ate, quanto, false);
        for (int k = 0; k < colunas.size(); ++k)
            colunas[k].minimo = minimos.at(k);
        return cedido;
    }
    int cedido = 0;
    while (cedido < quanto) {
        int maior = -1;
        int segunda = 0;
        for (int k = 0; k < ate; ++k) {
            if (colunas[k].largura <= colunas[k].minimo)
                continue;
            if (maior < 0 || colunas[k].largura > colunas[maior].largura) {
                if (maior >= 0)
                    segunda = qMax(segunda, colunas[maior].largura);
                maior = k;
            } else {
                segunda = qMax(segunda, colunas[k].largura);
            }
        }
        if (maior < 0)
            break;
        ColunaGrade &c = colunas[maior];
        const int ate2 = qMax(c.minimo, qMin(segunda, c.largura - 1));
        const int menos = qMin(quanto - cedido, c.largura - ate2);
        c.largura -= menos;
        cedido += menos;
    }
    return cedido;
}

} // namespace

void TDBGrid::cedeLarguraLivre(const QVector<LargurasDasLinhas> &linhas)
{
    const QHeaderView *titulos = horizontalHeader();
    QVector<ColunaGrade> colunas;
    for (int i = 0; i < titulos->count(); ++i) {
        if (isColumnHidden(i))
            continue;
        const LargurasDasLinhas medida = linhas.value(i);
        ColunaGrade c;
        c.secao = i;
        c.minimo = qMax(titulos->sectionSizeHint(i), medida.semBrancos);
        c.palavra = medida.palavra;
        c.precisa = qMax(c.minimo, medida.precisam);
        c.dada = columnWidth(i);
        // What a column has beyond its needs is spare: it goes where it shows more.
        c.largura = qMin(c.dada, c.precisa);
        c.texto = medida.comBrancos > 0;
        c.inteira = medida.semBrancos > 0;
        colunas << c;
    }
    if (colunas.isEmpty())
        return;
    const int vista = viewport()->width();
    int livre = vista;
    for (const ColunaGrade &c : colunas)
        livre -= c.largura;
    if (livre >= 0) {
        // The free width goes first to the columns that cut their texts, those that lack the least
        // first, so one long text does not take it all...
        QList<int> faltam;
        for (int k = 0; k < colunas.size(); ++k)
            if (colunas[k].precisa > colunas[k].largura)
                faltam << k;
        std::stable_sort(faltam.begin(), faltam.end(), [&](int a, int b) {
            return colunas[a].precisa - colunas[a].largura < colunas[b].precisa - colunas[b].largura;
        });
        for (int k : faltam) {
            const int mais = qMin(livre, colunas[k].precisa - colunas[k].largura);
            colunas[k].largura += mais;
            livre -= mais;
        }
        // ...then to the texts, which show more of themselves with it; without texts back to the
        // columns that gave it, and the rest to the last one: the columns end at the grid's edge.
        QList<int> textos;
        for (int k = 0; k < colunas.size(); ++k)
            if (colunas[k].texto)
                textos << k;
        if (!textos.isEmpty()) {
            const int parte = livre / int(textos.size());
            for (int k : textos)
                colunas[k].largura += parte;
            colunas[textos.last()].largura += livre - parte * int(textos.size());
        } else {
            for (ColunaGrade &c : colunas) {
                const int volta = qMin(livre, c.dada - c.largura);
                c.largura += volta;
                livre -= volta;
            }
            colunas.last().largura += livre;
        }
    } else {
        // Too narrow for all: a code, a number, a date or an amount past the right edge is brought
        // into view by the texts before it, which give their width down to their titles, elided.
        int fim = 0;
        for (int k = 0; k < colunas.size(); ++k) {
            fim += colunas[k].largura;
            // A wrapped text keeps its widest word whole as long as it can.
            if (colunas[k].inteira && fim > vista)
                fim -= cedeDosTextos(colunas, k, fim - vista, true);
            if (colunas[k].inteira && fim > vista)
                fim -= cedeDosTextos(colunas, k, fim - vista, false);
        }
    }
    const QScopedValueRollback<bool> sincronizando(m_syncing, true);
    for (const ColunaGrade &c : colunas)
        setColumnWidth(c.secao, c.largura);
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
