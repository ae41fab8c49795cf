// A grid printed as a list report: its visible columns (at most 250) over its rows, with an optional
// title line, the cell font size and, unless asked not to, the stored default layout of the name.
#pragma once

#include "report/report.h"
#include "report/reportdatasource.h"

#include <QString>
#include <memory>

class DataSetModel;
class QWidget;
class TDBGrid;

// The report with the data source it prints from (the report does not own it).
struct ListaDBGrid
{
    std::unique_ptr<ModelDataSource> fonte;
    std::unique_ptr<Report> relatorio;
};

std::unique_ptr<ListaDBGrid> MontaListaDBGrid(DataSetModel *fonte, TDBGrid *grid, QWidget *dono, const QString &titulo,
                                              double tamanhoFonte, const QString &nomeLayout, bool semLayoutPadrao);

// With preview the report opens in the preview window (pages one under the other, 100 %); without
// it, it goes to the PDF file when one is given, else to a printer the user picks. False when
// nothing was printed (no grid, a cancelled printer dialog, a file that could not be written).
bool ImprimeListaDBGrid(DataSetModel *fonte, TDBGrid *grid, QWidget *dono, const QString &titulo, double tamanhoFonte,
                        const QString &nomeLayout, bool semLayoutPadrao, bool visualizar,
                        const QString &arquivoPdf = {});
