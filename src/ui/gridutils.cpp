#include "ui/gridutils.h"

#include "db/dataset.h"
#include "ui/dbgrid.h"

#include <QListWidget>
#include <QRegularExpression>
#include <stdexcept>

bool OrdenaGridTitulo(db::DataSet &cds, TDBGrid *grid, int coluna)
{
    if (!grid || grid->dataSet() != &cds || !cds.isActive())
        return false;
    const QString campo = grid->dataModel()->column(coluna).field;
    if (campo.isEmpty() || !cds.hasField(campo))
        return false;
    const QString asc = QStringLiteral("idx") + campo + QStringLiteral("Asc");
    const QString dec = QStringLiteral("idx") + campo + QStringLiteral("Dec");
    if (!cds.indexNames().contains(asc)) {
        cds.addIndex(asc, campo);
        cds.addIndex(dec, campo, campo);
        cds.setIndexName(asc);
    } else {
        cds.setIndexName(cds.indexName() == asc ? dec : asc);
    }
    cds.first();
    grid->dataModel()->setSortMarker(campo, cds.indexName() == dec);
    grid->refresh();
    return true;
}

FiltroSql FiltroCheckList(const QListWidget *lista, const QString &campo, const QString &prefixo)
{
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    static const QRegularExpression nomeParametro(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!nome.match(campo).hasMatch() || !nomeParametro.match(prefixo).hasMatch())
        throw std::invalid_argument("FiltroCheckList: campo ou prefixo inválido");
    FiltroSql filtro;
    if (!lista)
        return filtro;
    QStringList partes;
    for (int i = 0; i < lista->count(); ++i) {
        const QListWidgetItem *item = lista->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        if (item->text().isEmpty()) {
            partes << campo + QStringLiteral(" IS NULL");
            continue;
        }
        const QString parametro = prefixo + QString::number(filtro.parametros.size() + 1);
        filtro.parametros.insert(parametro, item->text());
        partes << campo + QStringLiteral(" = :") + parametro;
    }
    if (!partes.isEmpty())
        filtro.condicao = QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return filtro;
}
