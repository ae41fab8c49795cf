// The eight tabs of the selection form as data: caption, grid, columns, filter fields in the order of
// their search's parameters, the row colour column and the stored-copy kind with its key columns.
#pragma once

#include "procurement/selection/tdmselecaolicit.h"
#include "ui/datasetmodel.h"

#include <QStringList>
#include <QVector>

struct CampoFiltro
{
    enum Tipo { Modo, Marca, Texto, Mascara, Data, Valor, Lista };
    Tipo tipo;
    QString nome;
    QString rotulo;
    // The edit mask of a masked field; the items of a list, separated by "|".
    QString extra;
};

struct AbaSelecao
{
    TdmSelecaoLicit::Tipo tipo;
    QString legenda;
    QString folha;
    QString grade;
    QVector<GridColumn> colunas;
    QVector<CampoFiltro> filtros;
    // Column whose value colours the row ("COMP" on procurements, a flag elsewhere).
    QString corPor;
    QString tipoCopia;
    QStringList chavesCopia;
    QString menu;
    QString paineis; // status pane prefix: stspn<paineis>1 and 2
};

const QVector<AbaSelecao> &AbasSelecao();
