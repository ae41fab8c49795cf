#include "ui/imprimelistadbgrid.h"

#include "db/error.h"
#include "report/listreport.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"
#include "ui/tdmrelatorios.h"

#include <QWidget>

namespace {

// A long text wraps at its words past this width; shorter values keep one line.
constexpr double LarguraMaximaValor = 60; // mm

// mm the column's caption and values take on one line at the report's size.
double larguraNecessaria(const DataSetModel *modelo, int coluna, const QString &titulo, double tamanho)
{
    ReportFont fonte;
    fonte.size = tamanho;
    double valores = 0;
    for (int r = 0; r < modelo->rowCount(); ++r)
        valores = std::max(valores, Report::textWidth(modelo->index(r, coluna).data().toString(), fonte));
    // The caption wraps at its words: its longest word must fit.
    fonte.bold = true;
    double palavra = 0;
    for (const QString &p : titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        palavra = std::max(palavra, Report::textWidth(p, fonte));
    return std::max(palavra, std::min(valores, LarguraMaximaValor));
}

} // namespace

std::unique_ptr<ListaDBGrid> MontaListaDBGrid(DataSetModel *fonte, TDBGrid *grid, QWidget *dono, const QString &titulo,
                                              double tamanhoFonte, const QString &nomeLayout, bool semLayoutPadrao)
{
    if (!grid)
        return nullptr;
    DataSetModel *modelo = fonte ? fonte : grid->dataModel();
    QVector<ListColumn> colunas;
    QStringList campos;
    const QVector<GridColumn> visiveis = modelo->visibleColumns();
    for (int i = 0; i < visiveis.size() && colunas.size() < ListReport::MaxColumns; ++i) {
        const GridColumn &c = visiveis.at(i);
        const QVariant alinhamento = modelo->rowCount() > 0 ? modelo->index(0, i).data(Qt::TextAlignmentRole) : QVariant();
        const Qt::Alignment horizontal = alinhamento.isValid()
                                             ? Qt::Alignment(alinhamento.toInt()) & Qt::AlignHorizontal_Mask
                                             : Qt::AlignLeft;
        const QString titulo = c.title.isEmpty() ? c.field : c.title;
        colunas.append(ListColumn{titulo, c.field, double(qMax(1, c.width)), horizontal,
            larguraNecessaria(modelo, i, titulo, tamanhoFonte > 0 ? tamanhoFonte : 8)});
        campos << c.field;
    }
    ListReport::Options opcoes;
    opcoes.heading = dono ? dono->windowTitle() : QString();
    opcoes.title = titulo;
    opcoes.fontSize = tamanhoFonte > 0 ? tamanhoFonte : 8;
    opcoes.name = nomeLayout;

    auto lista = std::make_unique<ListaDBGrid>();
    lista->fonte = std::make_unique<ModelDataSource>(modelo, campos);
    lista->relatorio = std::make_unique<Report>(ListReport::layout(colunas, opcoes));
    lista->relatorio->setDataSource(lista->fonte.get());
    if (!semLayoutPadrao && !nomeLayout.isEmpty()) {
        if (TdmRelatorios *store = TdmRelatorios::dmRelatorios()) {
            try {
                store->CarregarLayoutPadrao(nullptr, nomeLayout, *lista->relatorio);
            } catch (const db::Error &e) {
                TrataErroBanco(e);
            }
        }
    }
    return lista;
}

bool ImprimeListaDBGrid(DataSetModel *fonte, TDBGrid *grid, QWidget *dono, const QString &titulo, double tamanhoFonte,
                        const QString &nomeLayout, bool semLayoutPadrao, bool visualizar, const QString &arquivoPdf)
{
    const auto lista = MontaListaDBGrid(fonte, grid, dono, titulo, tamanhoFonte, nomeLayout, semLayoutPadrao);
    if (!lista)
        return false;
    if (visualizar) {
        lista->relatorio->preview(dono, 1.0, true);
        return true;
    }
    if (!arquivoPdf.isEmpty())
        return lista->relatorio->exportPdf(arquivoPdf);
    return lista->relatorio->print(dono);
}
