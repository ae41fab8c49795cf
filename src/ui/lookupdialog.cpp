#include "ui/lookupdialog.h"

#include "db/error.h"
#include "acao/acaoguardada.h"
#include "shell/clientdataset.h"
#include "shell/trataerrobanco.h"
#include "ui/tdmimg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

LookupDialog::LookupDialog(QWidget *owner)
    : QDialog(owner)
{ }

void LookupDialog::montaJanela(QWidget *lista, const QString &textoOk, const QString &textoCancela)
{
    BtnOk = new QPushButton(
        TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Confirmar26), textoOk, this);
    BtnCancel
        = new QPushButton(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Cancelar26),
            textoCancela, this);
    BtnOk->setDefault(true);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lista);
    layout->addLayout(botoes);

    Conecta(BtnOk, &QPushButton::clicked, this, &LookupDialog::BtnOkClick);
    Conecta(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void LookupDialog::AbreGuardado(ClientDataSet &dados)
{
    CarregaGuardado(dados, [&dados] { dados.open(); }, {});
}

void LookupDialog::CarregaGuardado(
    ClientDataSet &dados, const std::function<void()> &carrega, const std::function<void()> &descarta)
{
    try {
        carrega();
    } catch (const db::Error &e) {
        dados.close();
        if (descarta)
            descarta();
        TrataErroBanco(e);
    }
}

void LookupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ExecutaGuardada([this] { FormShow(); });
}

void LookupDialog::BtnOkClick()
{
    accept();
}
