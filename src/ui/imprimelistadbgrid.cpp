#include "ui/imprimelistadbgrid.h"

#include "db/error.h"
#include "report/listreport.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"
#include "ui/tdmrelatorios.h"

#include <QWidget>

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
        colunas.append(ListColumn{c.title.isEmpty() ? c.field : c.title, c.field, double(qMax(1, c.width)), horizontal});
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
