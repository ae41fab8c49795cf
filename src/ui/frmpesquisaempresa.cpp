#include "ui/frmpesquisaempresa.h"

#include "db/error.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"
#include "ui/tdmimg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget *owner, db::Connection &conexao)
    : QDialog(owner), cdsLocEmpresa(&conexao)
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

    BtnOk = new QPushButton(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Confirmar26),
                            QStringLiteral("&Confirmar"), this);
    BtnCancel = new QPushButton(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Cancelar26),
                                QStringLiteral("Cancela&r"), this);
    BtnOk->setDefault(true);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(botoes);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmPesquisaEmpresa::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &TDBGrid::rowActivated, this, &TFrmPesquisaEmpresa::BtnOkClick);
}

TFrmPesquisaEmpresa::~TFrmPesquisaEmpresa()
{
    cdsLocEmpresa.close();
}

void TFrmPesquisaEmpresa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmPesquisaEmpresa::FormShow()
{
    try {
        cdsLocEmpresa.open();
    } catch (const db::Error &e) {
        cdsLocEmpresa.close();
        TrataErroBanco(e.message());
    }
    DBGrid1->refresh();
    DBGrid1->setFocus();
}

void TFrmPesquisaEmpresa::BtnOkClick()
{
    accept();
}
