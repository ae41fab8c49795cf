#include "app/textosinteiros.h"

#include "app/janelademo.h"
#include "ui/listaelidida.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPaintEngine>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace {

// A text without the blanks at its end, which take room but show nothing.
QString visivel(const QString &texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1).isSpace())
        --fim;
    return texto.left(fim);
}

QString descreve(const QWidget *w, const QString &texto)
{
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), texto);
}

// A widget's rectangle in the window's coordinates.
QRect naJanela(const QWidget *w, const QWidget *janela)
{
    return QRect(w->mapTo(janela, QPoint(0, 0)), w->size());
}

// Whether the widget lies whole inside every frame around it up to the window; the contents of a
// scrolled area count as inside it (they scroll into view).
bool dentroDasMolduras(const QWidget *w, const QWidget *janela)
{
    const QRect proprio = naJanela(w, janela);
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return true;
        if (!naJanela(p, janela).contains(proprio))
            return false;
        if (p == janela)
            break;
    }
    return true;
}

// The size the text takes in the widget's own font; `mnemonico` for texts whose '&' underlines a letter.
QSize tamanhoTexto(const QWidget *w, const QString &texto, bool mnemonico)
{
    return w->fontMetrics().size(mnemonico ? Qt::TextShowMnemonic : 0, texto);
}

QString rotuloCortado(const QLabel *l)
{
    if (!l->pixmap().isNull() || l->text().isEmpty())
        return {};
    QRect livre = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->indent() > 0)
        livre.setWidth(livre.width() - l->indent());
    const bool rico = l->textFormat() == Qt::RichText
        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    QSize precisa;
    if (rico) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap())
            doc.setTextWidth(livre.width());
        precisa = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    } else if (l->wordWrap()) {
        const QRect r = l->fontMetrics().boundingRect(QRect(0, 0, livre.width(), 100000),
            int(Qt::TextWordWrap) | int(Qt::TextShowMnemonic), l->text());
        precisa = r.size();
    } else {
        precisa = tamanhoTexto(l, visivel(l->text()), l->buddy() != nullptr);
    }
    // An indent made of blanks stays on the first line: the lines after it start at the edge.
    if (!rico && l->wordWrap() && l->text().startsWith(u' ') && precisa.height() > l->fontMetrics().height())
        return QStringLiteral("wraps on %1 lines, the ones after the first without its indent of blanks")
            .arg(precisa.height() / l->fontMetrics().lineSpacing() + 1);
    if (precisa.width() <= livre.width() && precisa.height() <= livre.height())
        return {};
    // Elided with the whole text in its tool tip.
    const QString texto = l->text();
    if (texto.endsWith(QChar(0x2026)) && !l->toolTip().isEmpty() && l->toolTip().startsWith(texto.chopped(1)))
        return {};
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(precisa.width())
        .arg(precisa.height())
        .arg(livre.width())
        .arg(livre.height());
}

QString campoCortado(const QLineEdit *e)
{
    const QString texto = visivel(e->displayText().isEmpty() ? e->placeholderText() : e->displayText());
    QRect livre = e->rect();
    if (e->hasFrame()) {
        const int moldura = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        livre.adjust(moldura, moldura, -moldura, -moldura);
    }
    livre = livre.marginsRemoved(e->textMargins());
    // The field's own margin on each side and the cursor.
    const int largura = livre.width() - 2 * 2 - 1;
    const QFontMetrics fm = e->fontMetrics();
    if (fm.height() > livre.height())
        return QStringLiteral("%1 px of height for a line of %2").arg(livre.height()).arg(fm.height());
    // A stored text longer than any field the form has room for scrolls in its field, whole in its tool tip.
    if (!texto.isEmpty() && fm.horizontalAdvance(texto) > largura && e->toolTip() != texto.trimmed())
        return QStringLiteral("needs %1 px, has %2").arg(fm.horizontalAdvance(texto)).arg(largura);
    return {};
}

QString listaCortada(const QComboBox *c)
{
    if (c->isEditable() || c->currentText().isEmpty())
        return {};
    QStyleOptionComboBox opcao;
    opcao.initFrom(c);
    opcao.editable = false;
    opcao.frame = c->hasFrame();
    opcao.currentText = c->currentText();
    opcao.subControls = QStyle::SC_All;
    const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c);
    int largura = campo.width() - 2;
    if (!c->itemIcon(c->currentIndex()).isNull())
        largura -= c->iconSize().width() + 4;
    const QFontMetrics fm = c->fontMetrics();
    const int precisa = fm.horizontalAdvance(visivel(c->currentText()));
    if (precisa > largura) {
        // A list that shows its text elided, with the whole text in its tool tip; a plain one cuts it
        // wherever its field ends, in the middle of a letter.
        const auto *elidida = qobject_cast<const ListaElidida *>(c);
        const QString mostrado = elidida ? elidida->textoMostrado() : QString();
        if (mostrado.endsWith(QChar(0x2026)) && fm.horizontalAdvance(mostrado) <= largura
            && visivel(c->currentText()).startsWith(mostrado.chopped(1)) && visivel(c->toolTip()) == visivel(c->currentText()))
            return {};
        return QStringLiteral("needs %1 px, has %2").arg(precisa).arg(largura);
    }
    if (fm.height() > campo.height())
        return QStringLiteral("%1 px of height for a line of %2").arg(campo.height()).arg(fm.height());
    return {};
}

// A widget whose font asks for a fixed pitch (a hint, the flag or a generic fixed-pitch name) drawn in
// a face that is not: its columns no longer line up. Told once, where the font is set.
QString larguraFixaPerdida(const QWidget *w)
{
    const QFont fonte = w->font();
    if (w->parentWidget() && w->parentWidget()->font() == fonte)
        return {};
    const QString nome = fonte.family().toLower();
    const bool pede = fonte.fixedPitch() || fonte.styleHint() == QFont::Monospace || fonte.styleHint() == QFont::TypeWriter
        || nome == QLatin1String("monospace") || nome == QLatin1String("courier new") || nome == QLatin1String("courier");
    if (!pede)
        return {};
    // By the advances of its narrowest and widest letters: fontconfig tells no spacing for some mono faces.
    const QFontMetricsF fm(fonte);
    const QFontInfo face(fonte);
    if (qAbs(fm.horizontalAdvance(QStringLiteral("iiiiiiiiii")) - fm.horizontalAdvance(QStringLiteral("MMMMMMMMMM"))) < 0.5)
        return {};
    return QStringLiteral("asks for a fixed pitch and is drawn in \"%1\", which has none").arg(face.family());
}

QString botaoCortado(const QAbstractButton *b)
{
    if (b->text().isEmpty())
        return {};
    QStyleOptionButton opcao;
    opcao.initFrom(b);
    opcao.text = b->text();
    opcao.icon = b->icon();
    opcao.iconSize = b->iconSize();
    QRect livre;
    int largura = tamanhoTexto(b, visivel(b->text()), true).width();
    if (!b->icon().isNull())
        largura += b->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox *>(b))
        livre = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, b);
    else if (qobject_cast<const QRadioButton *>(b))
        livre = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opcao, b);
    else if (const auto *p = qobject_cast<const QPushButton *>(b)) {
        if (p->autoDefault() || p->isDefault())
            opcao.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->menu())
            largura += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opcao, b);
        livre = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, b);
    } else {
        livre = b->rect().adjusted(2, 2, -2, -2);
    }
    const int altura = b->fontMetrics().height();
    if (largura > livre.width() || altura > livre.height())
        return QStringLiteral("needs %1x%2, has %3x%4").arg(largura).arg(altura).arg(livre.width()).arg(livre.height());
    return {};
}

QString grupoCortado(const QGroupBox *g)
{
    if (g->title().isEmpty())
        return {};
    int largura = tamanhoTexto(g, g->title(), true).width() + 12;
    if (g->isCheckable())
        largura += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 6;
    return largura > g->width() ? QStringLiteral("needs %1 px, has %2").arg(largura).arg(g->width()) : QString();
}

// The rows a view shows: the top level and, in a tree, the children of every expanded row.
QList<QModelIndex> linhasVisiveis(const QAbstractItemView *v)
{
    QList<QModelIndex> linhas;
    const QAbstractItemModel *m = v->model();
    const auto *arvore = qobject_cast<const QTreeView *>(v);
    QList<QModelIndex> pais { v->rootIndex() };
    while (!pais.isEmpty() && linhas.size() < 200) {
        const QModelIndex pai = pais.takeFirst();
        for (int r = 0; r < m->rowCount(pai) && linhas.size() < 200; ++r) {
            const QModelIndex i = m->index(r, 0, pai);
            linhas << i;
            if (arvore && arvore->isExpanded(i))
                pais << i;
        }
    }
    return linhas;
}

// A paint device that keeps the texts drawn on it, in the metrics of the widget it stands for.
class TextosDesenhados : public QPaintDevice
{
public:
    explicit TextosDesenhados(const QWidget *w) : m_w(w) { }
    QPaintEngine *paintEngine() const override { return &m_motor; }
    QString texto() const { return m_motor.texto; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 10000;
        case PdmHeight: return 1000;
        case PdmWidthMM: return 10000 * 254 / (10 * m_w->logicalDpiX());
        case PdmHeightMM: return 1000 * 254 / (10 * m_w->logicalDpiY());
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return m_w->logicalDpiX();
        case PdmDpiY: return m_w->logicalDpiY();
        case PdmPhysicalDpiX: return m_w->physicalDpiX();
        case PdmPhysicalDpiY: return m_w->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Motor : QPaintEngine
    {
        Motor() : QPaintEngine(QPaintEngine::AllFeatures) { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
        void drawRects(const QRectF *, int) override { }
        void drawRects(const QRect *, int) override { }
        void drawLines(const QLineF *, int) override { }
        void drawLines(const QLine *, int) override { }
        void drawEllipse(const QRectF &) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPoints(const QPointF *, int) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF &, const QTextItem &item) override { texto += item.text(); }
        Type type() const override { return QPaintEngine::User; }
        QString texto;
    };
    const QWidget *m_w;
    mutable Motor m_motor;
};

// The view's own option for its items, as it paints them.
struct OpcaoDaVista : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};

// What the view's delegate draws of a cell's text.
QString textoDesenhado(const QAbstractItemView *v, const QModelIndex &i, const QRect &celula)
{
    QStyleOptionViewItem opcao;
    const auto inicia = &OpcaoDaVista::initViewItemOption;
    (v->*inicia)(&opcao);
    opcao.rect = QRect(QPoint(0, 0), celula.size());
    TextosDesenhados folha(v->viewport());
    QPainter p(&folha);
    v->itemDelegateForIndex(i)->paint(&p, opcao, i);
    p.end();
    return folha.texto();
}

// Column titles narrower than their text; rows lower than their font's line; cells cut while the
// columns leave part of the view empty or another column is wider than what it shows; columns hidden
// behind a horizontal scroll bar while the dialog could grow on its screen to show them.
void vistaCortada(const QAbstractItemView *v, QStringList &cortes)
{
    const QAbstractItemModel *m = v->model();
    if (!m)
        return;
    const QHeaderView *titulos = nullptr;
    if (const auto *t = qobject_cast<const QTableView *>(v))
        titulos = t->horizontalHeader();
    else if (const auto *t = qobject_cast<const QTreeView *>(v))
        titulos = t->isHeaderHidden() ? nullptr : t->header();
    const bool comTitulos = titulos && titulos->isVisible();
    if (comTitulos) {
        for (int i = 0; i < titulos->count(); ++i)
            if (!titulos->isSectionHidden(i) && titulos->sectionSize(i) < titulos->sectionSizeHint(i))
                cortes << descreve(v, m->headerData(i, Qt::Horizontal).toString())
                        + QStringLiteral(": column title needs %1 px, has %2")
                              .arg(titulos->sectionSizeHint(i))
                              .arg(titulos->sectionSize(i));
    }
    struct Celula
    {
        QModelIndex indice;
        QRect onde;
        int precisa;
        bool quebrada; // wraps whole on the lines of its row
    };
    QList<Celula> celulas;
    // What each column needs to show its title and its rows whole.
    QList<int> precisa(m->columnCount(v->rootIndex()), 0);
    // And what its rows alone need.
    QList<int> precisamLinhas(precisa.size(), 0);
    // What its values of one piece need, and whether it holds texts of several words.
    QList<int> umaPeca(precisa.size(), 0);
    QList<bool> comTexto(precisa.size(), false);
    QList<int> palavra(precisa.size(), 0);
    for (int c = 0; c < precisa.size(); ++c)
        if (comTitulos && !titulos->isSectionHidden(c))
            precisa[c] = titulos->sectionSizeHint(c);
    for (const QModelIndex &linha : linhasVisiveis(v)) {
        for (int c = 0; c < precisa.size(); ++c) {
            const QModelIndex i = linha.siblingAtColumn(c);
            const QRect celula = v->visualRect(i);
            if (celula.isEmpty())
                continue;
            const QString texto = i.data(Qt::DisplayRole).toString();
            if (texto.isEmpty())
                continue;
            const QVariant fonte = i.data(Qt::FontRole);
            const QFontMetrics fm(fonte.isValid() ? fonte.value<QFont>() : v->font());
            if (celula.height() < fm.height())
                cortes << descreve(v, texto) + QStringLiteral(" row %1: %2 px of height for a line of %3")
                                                  .arg(linha.row())
                                                  .arg(celula.height())
                                                  .arg(fm.height());
            // As the view's delegate measures it; a tree's first column also holds the indentation.
            const int recuo = comTitulos ? qMax(0, celula.left() - titulos->sectionViewportPosition(c)) : 0;
            const int largura = v->sizeHintForIndex(i).width();
            // A table that wraps its words shows a long text whole on the lines its row has.
            bool quebrada = false;
            if (const auto *t = qobject_cast<const QTableView *>(v); t && t->wordWrap() && largura > celula.width()) {
                const int margem = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
                const QRect quebrado = fm.boundingRect(
                    QRect(0, 0, celula.width() - margem, 100000), int(Qt::TextWordWrap), texto);
                quebrada = quebrado.width() <= celula.width() - margem && quebrado.height() <= celula.height();
            }
            precisa[c] = qMax(precisa[c], largura + recuo);
            precisamLinhas[c] = qMax(precisamLinhas[c], largura + recuo);
            if (texto.trimmed().contains(u' ')) {
                comTexto[c] = true;
                // Where the table wraps its words, its widest word is what the column cannot give.
                if (const auto *t = qobject_cast<const QTableView *>(v); t && t->wordWrap()) {
                    const int margem = largura - fm.horizontalAdvance(texto.trimmed());
                    for (const QString &p : texto.split(u' ', Qt::SkipEmptyParts))
                        palavra[c] = qMax(palavra[c], fm.horizontalAdvance(p) + margem + recuo);
                }
            } else
                umaPeca[c] = qMax(umaPeca[c], largura + recuo);
            celulas.append({ i, celula, largura, quebrada });
        }
    }
    if (!comTitulos || titulos->count() == 0)
        return;
    // The width the columns leave free at the right of the view, and what each column has beyond its need.
    const int sobra = qMax(0, v->viewport()->width() - titulos->length());
    if (sobra > 0)
        cortes << descreve(v, v->objectName())
                + QStringLiteral(": the columns end %1 px short of the view's right edge").arg(sobra);
    // A table's grid line takes a pixel of each column.
    const auto *tabela = qobject_cast<const QTableView *>(v);
    const int linha = tabela && tabela->showGrid() ? 1 : 0;
    QList<int> folga(precisa.size(), 0);
    for (int c = 0; c < precisa.size(); ++c)
        if (!titulos->isSectionHidden(c))
            folga[c] = qMax(0, titulos->sectionSize(c) - linha - precisa[c]);
    int folgaTotal = 0;
    for (int f : folga)
        folgaTotal += f;
    // What the window could still grow by on its screen.
    const QWidget *janela = v->window();
    const int cresceJanela = qobject_cast<const QDialog *>(janela) && janela->screen()
        ? qMax(0, janela->screen()->availableGeometry().width() - janela->frameGeometry().width())
        : 0;
    // Columns that run past the view's right edge while the others spare the width to bring them in,
    // with what the window could grow by.
    const int alem = titulos->length() - v->viewport()->width();
    if (alem > 0 && alem <= folgaTotal + cresceJanela)
        cortes << descreve(v, v->objectName())
                + QStringLiteral(": the columns run %1 px past the view's right edge while %2 px are spare in them and the window could grow by %3 px")
                      .arg(alem)
                      .arg(folgaTotal)
                      .arg(cresceJanela);
    for (const Celula &c : celulas) {
        if (c.precisa <= c.onde.width())
            continue;
        const QString texto = c.indice.data(Qt::DisplayRole).toString();
        // A value of one piece (a code, a number, a date, an amount) cut is a wrong value, whatever
        // the columns beside it take: its column is at least as wide as the widest the list holds.
        if (!c.quebrada && !texto.trimmed().contains(u' ')) {
            cortes << descreve(v, texto)
                    + QStringLiteral(" row %1: a value without blanks needs %2 px, its column has %3")
                          .arg(c.indice.row())
                          .arg(c.precisa)
                          .arg(c.onde.width());
            continue;
        }
        // A cut text ends in "…" where its cell ends, never in the middle of a letter.
        if (!c.quebrada) {
            const QString desenhado = textoDesenhado(v, c.indice, c.onde);
            const QVariant fonte = c.indice.data(Qt::FontRole);
            const QFontMetrics fm(fonte.isValid() ? fonte.value<QFont>() : v->font());
            // A table that wraps draws a word longer than its column elided on its own line.
            const auto *t = qobject_cast<const QTableView *>(v);
            const bool elidido = t && t->wordWrap() ? desenhado.contains(QChar(0x2026)) : desenhado.endsWith(QChar(0x2026));
            if (!elidido || (!(t && t->wordWrap()) && fm.horizontalAdvance(desenhado) > c.onde.width()))
                cortes << descreve(v, texto)
                        + QStringLiteral(" row %1: cut at %2 px and drawn as \"%3\", not ended in \u2026 inside its cell")
                              .arg(c.indice.row())
                              .arg(c.onde.width())
                              .arg(desenhado);
        }
        const QString corte = c.quebrada ? QStringLiteral("wraps onto more lines at") : QStringLiteral("cut at");
        // A dialog that could grow on its screen to show the text whole.
        if (c.precisa <= c.onde.width() + cresceJanela) {
            cortes << descreve(v, texto)
                    + QStringLiteral(" row %1: needs %2 px, %5 %3 while the window could grow by %4 px")
                          .arg(c.indice.row())
                          .arg(c.precisa)
                          .arg(c.onde.width())
                          .arg(cresceJanela)
                          .arg(corte);
            continue;
        }
        // Cut where the spare width would show it whole, or where the others spare more than it has.
        const int livre = sobra + folgaTotal - folga[c.indice.column()];
        if (c.precisa <= c.onde.width() + livre || livre >= c.onde.width())
            cortes << descreve(v, c.indice.data(Qt::DisplayRole).toString())
                    + QStringLiteral(" row %1: needs %2 px, %6 %3 beside %4 px of free width and %5 px to spare in other columns")
                          .arg(c.indice.row())
                          .arg(c.precisa)
                          .arg(c.onde.width())
                          .arg(sobra)
                          .arg(livre - sobra)
                          .arg(corte);
    }
    // Where the view is too narrow for all, a code, a number, a date or an amount past its right
    // edge (cut there, or out of view) while a text before it holds more than its title needs: the
    // texts give their width first.
    for (int c = 0; c < precisa.size(); ++c) {
        if (titulos->isSectionHidden(c) || umaPeca[c] == 0)
            continue;
        const int alemDaBorda = titulos->sectionPosition(c) + titulos->sectionSize(c) - v->viewport()->width();
        if (alemDaBorda <= 0)
            continue;
        int cedivel = 0;
        QStringList textos;
        for (int d = 0; d < precisa.size(); ++d) {
            if (titulos->isSectionHidden(d) || !comTexto[d] || titulos->sectionPosition(d) >= titulos->sectionPosition(c))
                continue;
            const int mais = titulos->sectionSize(d) - linha - std::max({ titulos->sectionSizeHint(d), umaPeca[d], palavra[d] });
            if (mais > 0) {
                cedivel += mais;
                textos << m->headerData(d, Qt::Horizontal).toString();
            }
        }
        if (cedivel > 0)
            cortes << descreve(v, m->headerData(c, Qt::Horizontal).toString())
                    + QStringLiteral(": values of one piece %1 px past the view's right edge while %2 hold %3 px more than their titles need")
                          .arg(alemDaBorda)
                          .arg(textos.join(QStringLiteral(", ")))
                          .arg(cedivel);
    }
    // Columns behind the horizontal scroll bar of a dialog that the screen would let grow to show them.
    const QScrollBar *rolagem = v->horizontalScrollBar();
    if (qobject_cast<const QDialog *>(janela) && rolagem && rolagem->isVisible() && janela->screen()) {
        const int escondido = titulos->length() - v->viewport()->width();
        const int cresce = janela->screen()->availableGeometry().width() - janela->frameGeometry().width();
        if (escondido > 0 && escondido <= cresce)
            cortes << descreve(v, v->objectName())
                    + QStringLiteral(": %1 px of columns behind a horizontal scroll bar; the window could grow by %2 px")
                          .arg(escondido)
                          .arg(cresce);
        // Or that would all show, on the grown window, with their long titles on two lines.
        const QFontMetrics fm = titulos->fontMetrics();
        const bool jaQuebra = titulos->defaultAlignment().toInt() & Qt::TextWordWrap;
        int emDuasLinhas = 0;
        for (int c = 0; c < precisa.size(); ++c) {
            if (titulos->isSectionHidden(c))
                continue;
            const QString titulo = m->headerData(c, Qt::Horizontal).toString();
            int texto = fm.horizontalAdvance(titulo);
            const int margem = titulos->sectionSizeHint(c) - texto;
            if (!jaQuebra)
                for (qsizetype i = titulo.indexOf(u' '); i > 0; i = titulo.indexOf(u' ', i + 1))
                    texto = qMin(texto, qMax(fm.horizontalAdvance(titulo.left(i)), fm.horizontalAdvance(titulo.mid(i + 1))));
            emDuasLinhas += qMax(precisamLinhas[c] + linha, texto + margem);
        }
        if (escondido > 0 && escondido > cresce && emDuasLinhas <= v->viewport()->width() + cresce)
            cortes << descreve(v, v->objectName())
                    + QStringLiteral(": %1 px of columns behind a horizontal scroll bar; with their titles on two lines they need %2 px, the window could give %3")
                          .arg(escondido)
                          .arg(emDuasLinhas)
                          .arg(v->viewport()->width() + cresce);
    }
}

// The parts Qt's own composite widgets are built of (a list's field, a view's headers and scroll bars):
// not the form's widgets.
bool ehComposto(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QSplitterHandle *>(w) || (qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QScrollArea *>(w));
}

// Containers whose own parts lie over each other by design (a tab bar over its pages' frame).
bool sobrepoePartes(const QWidget *w)
{
    return qobject_cast<const QTabWidget *>(w) || qobject_cast<const QScrollArea *>(w)
        || qobject_cast<const QSplitter *>(w) || qobject_cast<const QMdiSubWindow *>(w) || qobject_cast<const QMdiArea *>(w);
}

} // namespace

QStringList TextosCortados(QWidget *janela)
{
    QStringList cortes;
    // A form wider or taller than its window's area shows the rest behind the area's scroll bars.
    if (const auto *sub = qobject_cast<const QMdiSubWindow *>(janela->parentWidget()); sub && sub->mdiArea()) {
        const QSize area = sub->mdiArea()->viewport()->size();
        if (sub->width() > area.width() || sub->height() > area.height())
            cortes << descreve(janela, janela->windowTitle())
                    + QStringLiteral(": its window is %1x%2 in an area of %3x%4")
                          .arg(sub->width())
                          .arg(sub->height())
                          .arg(area.width())
                          .arg(area.height());
    }
    QList<QWidget *> comTexto;
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (const QString fixa = larguraFixaPerdida(w); !fixa.isEmpty())
            cortes << descreve(w, QString()) + QStringLiteral(": ") + fixa;
        QString texto;
        QString corte;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            texto = l->text();
            corte = rotuloCortado(l);
            if (corte.isEmpty() && l->buddy() && !l->buddy()->isVisible())
                corte = QStringLiteral("a caption whose field is hidden");
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            texto = e->displayText();
            corte = campoCortado(e);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            texto = c->currentText();
            corte = listaCortada(c);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // The buttons a scroll bar or a tab bar draws for itself are not the form's.
            if (qobject_cast<QToolButton *>(b) && b->text().isEmpty())
                continue;
            texto = b->text();
            corte = botaoCortado(b);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            texto = g->title();
            corte = grupoCortado(g);
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            vistaCortada(v, cortes);
            texto = v->objectName();
        } else {
            continue;
        }
        if (!corte.isEmpty())
            cortes << descreve(w, texto) + QStringLiteral(": ") + corte;
        if (!qobject_cast<QGroupBox *>(w) && !qobject_cast<QAbstractItemView *>(w))
            comTexto << w;
    }
    // Every widget of the form inside its frames and clear of its siblings.
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->size().isEmpty() || qobject_cast<QSplitterHandle *>(w))
            continue;
        const QWidget *pai = w->parentWidget();
        bool parte = false;
        for (const QWidget *p = pai; p && !parte; p = p == janela ? nullptr : p->parentWidget())
            parte = ehComposto(p);
        if (parte)
            continue;
        if (!dentroDasMolduras(w, janela))
            cortes << descreve(w, QString()) + QStringLiteral(": beyond the edge of what holds it");
        if (!pai || sobrepoePartes(pai))
            continue;
        for (QObject *o : pai->children()) {
            auto *irmao = qobject_cast<QWidget *>(o);
            if (!irmao || irmao == w || !irmao->isVisible() || irmao->isWindow() || irmao->size().isEmpty())
                continue;
            // Each pair once, in the order of their parent's children.
            if (pai->children().indexOf(irmao) < pai->children().indexOf(w))
                continue;
            if (w->geometry().intersects(irmao->geometry()))
                cortes << descreve(w, QString()) + QStringLiteral(" and ") + descreve(irmao, QString())
                        + QStringLiteral(": drawn over each other");
        }
    }
    // Two controls drawn over each other hide part of one another's text.
    for (int i = 0; i < comTexto.size(); ++i) {
        const QRect a = naJanela(comTexto.at(i), janela);
        for (int j = i + 1; j < comTexto.size(); ++j) {
            QWidget *x = comTexto.at(i);
            QWidget *y = comTexto.at(j);
            // Siblings are compared above.
            if (x->isAncestorOf(y) || y->isAncestorOf(x) || x->parentWidget() == y->parentWidget())
                continue;
            if (a.intersects(naJanela(y, janela)))
                cortes << descreve(x, QString()) + QStringLiteral(" and ") + descreve(y, QString())
                        + QStringLiteral(": drawn over each other");
        }
    }
    return cortes;
}
