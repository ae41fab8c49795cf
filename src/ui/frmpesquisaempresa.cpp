#include "ui/frmpesquisaempresa.h"

#include "ui/dbgrid.h"

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget *owner, db::Connection &conexao)
    : LookupDialog(owner), cdsLocEmpresa(&conexao)
{
    cdsLocEmpresa.setCommandText(ComandoPadrao);
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Entidades"));
    resize(520, 420);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 70},
                         {QStringLiteral("NOME"), QStringLiteral("Descrição"), 390}});
    DBGrid1->setDataSet(&cdsLocEmpresa);

    montaJanela(DBGrid1, QStringLiteral("&Confirmar"), QStringLiteral("Cancela&r"));
    connect(DBGrid1, &TDBGrid::rowActivated, this, &TFrmPesquisaEmpresa::BtnOkClick);
}

TFrmPesquisaEmpresa::~TFrmPesquisaEmpresa()
{
    cdsLocEmpresa.close();
}

void TFrmPesquisaEmpresa::FormShow()
{
    AbreGuardado(cdsLocEmpresa);
    DBGrid1->refresh();
    DBGrid1->setFocus();
}
