// The printed lists of the registry forms: a list layout over the rows of a data set, headed by the
// entity master row, with the user's default stored layout when there is one.
#pragma once

#include "report/listreport.h"
#include "report/report.h"
#include "report/reportdatasource.h"

#include <memory>

class QObject;
class QWidget;

namespace db {
class DataSet;
}

struct ListaImpressa
{
    Report relatorio;
    std::unique_ptr<TableDataSource> dados;
};

// The report of the visible rows of `ds` (texts as the fields give them; formats "#,0.00" for the
// fields listed in `valores`). The title goes under the entity's name, address and CNPJ.
std::unique_ptr<ListaImpressa> MontaLista(const db::DataSet &ds, const QVector<ListColumn> &colunas,
                                         const QString &titulo, const QStringList &valores = {});
