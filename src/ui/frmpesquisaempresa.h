// The entity look-up "Pesquisa de Entidades": lists cdsLocEmpresa (by default every entity by name);
// a double click or "&Confirmar" ends with OK and leaves the chosen entity as the current row.
#pragma once

#include "shell/clientdataset.h"
#include "ui/lookupdialog.h"

class QLabel;
class TDBGrid;

class TFrmPesquisaEmpresa : public LookupDialog
{
    Q_OBJECT

public:
    static inline const QString ComandoPadrao = QStringLiteral("select EMPRESA, NOME from TABEMPRESA order by NOME");

    TFrmPesquisaEmpresa(QWidget *owner, db::Connection &conexao);
    ~TFrmPesquisaEmpresa() override;

    // Callers may close it and replace its command text before showing the dialog.
    ClientDataSet cdsLocEmpresa;

    TDBGrid *DBGrid1;
    // A line above the list on what it offers (hidden while empty).
    QLabel *LblNota;
    void setNota(const QString &texto);

private:
    void FormShow() override;
};
