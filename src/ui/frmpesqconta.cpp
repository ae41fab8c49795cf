#include "ui/frmpesqconta.h"

#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"
#include "ui/tdmimg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmpesqconta::TFrmpesqconta(QWidget *owner, db::Connection &conexao) : QDialog(owner), cdsLocDescon(&conexao)
{
    cdsLocDescon.setCommandText(ComandoPadrao);
    setObjectName(QStringLiteral("Frmpesqconta"));
    setWindowTitle(QStringLiteral("Pesquisa de contas"));
    resize(620, 420);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("CONTA"), QStringLiteral("Conta"), 110},
                         {QStringLiteral("NOME_COMPLETO"), QStringLiteral("Descrição"), 300},
                         {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 70},
                         {QStringLiteral("DATA_ENCERRA"), QStringLiteral("Encerramento"), 90}});
    DBGrid1->setDataSet(&cdsLocDescon);

    BtnOk = new QPushButton(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Confirmar26),
                            QStringLiteral("&Ok"), this);
    BtnCancel = new QPushButton(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Cancelar26),
                                QStringLiteral("&Cancela"), this);
    BtnOk->setDefault(true);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(botoes);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmpesqconta::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmpesqconta::~TFrmpesqconta()
{
    cdsLocDescon.close();
}

QString TFrmpesqconta::PerguntaContaEncerrada(const QDate &encerramento)
{
    return QStringLiteral("Conta Encerrada na data de ") + encerramento.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral("!!!") + QStringLiteral("\r") + QStringLiteral("Deseja continuar assim mesmo?");
}

void TFrmpesqconta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmpesqconta::FormShow()
{
    try {
        cdsLocDescon.open();
    } catch (const db::Error &e) {
        cdsLocDescon.close();
        TrataErroBanco(e.message());
    }
    DBGrid1->refresh();
    DBGrid1->setFocus();
}

void TFrmpesqconta::BtnOkClick()
{
    if (cdsLocDescon.isActive() && !cdsLocDescon.isEmpty()) {
        const db::Field encerra = cdsLocDescon.field(QStringLiteral("DATA_ENCERRA"));
        if (!encerra.isNull()
            && PerguntaDlg(PerguntaContaEncerrada(encerra.asDate()), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No)
                   != Dlg::ResultYes)
            return;
    }
    accept();
}
