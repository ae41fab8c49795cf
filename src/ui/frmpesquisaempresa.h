// The entity look-up "Pesquisa de Entidades": lists cdsLocEmpresa (by default every entity by name);
// a double click or "&Confirmar" ends with OK and leaves the chosen entity as the current row.
#pragma once

#include "ui/clientdataset.h"

#include <QDialog>

class QPushButton;
class TDBGrid;

class TFrmPesquisaEmpresa : public QDialog
{
    Q_OBJECT

public:
    static inline const QString ComandoPadrao = QStringLiteral("select EMPRESA, NOME from TABEMPRESA order by NOME");

    TFrmPesquisaEmpresa(QWidget *owner, db::Connection &conexao);
    ~TFrmPesquisaEmpresa() override;

    // Callers may close it and replace its command text before showing the dialog.
    ui::ClientDataSet cdsLocEmpresa;

    TDBGrid *DBGrid1;
    QPushButton *BtnOk;
    QPushButton *BtnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void BtnOkClick();
};
