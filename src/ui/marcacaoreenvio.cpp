#include "ui/marcacaoreenvio.h"

#include "acao/acaoguardada.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/gridutils.h"
#include "ui/desligasinais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

QString TextoContagemReenvio(int linhas)
{
    if (linhas == 0)
        return QStringLiteral("Nenhum Registro Selecionado pra Reenvio");
    if (linhas == 1)
        return QStringLiteral("1 Registro Selecionado para Reenvio");
    return QString::number(linhas) + QStringLiteral(" Registros Selecionados para Reenvio");
}

int PerguntaRemocaoMarcas(QWidget *dono, const QString &texto, const QStringList &botoes, int padrao)
{
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Treska 2010"), texto, QMessageBox::NoButton, dono);
    QList<QPushButton *> criados;
    for (int i = 0; i < botoes.size(); ++i) {
        // Roles only keep Qt's order of the buttons as given; the answer is the index.
        QPushButton *b = caixa.addButton(botoes.at(i), i + 1 == botoes.size() ? QMessageBox::RejectRole
                                                                                 : QMessageBox::ActionRole);
        b->setFixedWidth(110);
        b->setCursor(Qt::PointingHandCursor);
        criados << b;
    }
    if (!criados.isEmpty())
        caixa.setEscapeButton(criados.last());
    if (padrao >= 0 && padrao < criados.size())
        caixa.setDefaultButton(criados.at(padrao));
    caixa.exec();
    return int(criados.indexOf(qobject_cast<QPushButton *>(caixa.clickedButton())));
}

FormMarcacaoReenvio::FormMarcacaoReenvio(QWidget *owner, const QString &titulo, const QString &faixa,
    const QStringList &tipos, const QStringList &status)
    : QDialog(owner)
    , cdsQuery(&DM->Conexao)
{
    setWindowTitle(titulo);
    auto *l = new QVBoxLayout(this);
    auto *banda = new QLabel(faixa, this);
    banda->setStyleSheet(QStringLiteral("font-weight:bold;font-size:14px"));
    l->addWidget(banda);
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->addItems(tipos);
    COMBOTIPO->setCurrentIndex(-1);
    cbTipo = new QComboBox(this);
    cbTipo->addItems(status);
    cbTipo->setCurrentIndex(-1);
    escolhas = new QGridLayout;
    l->addLayout(escolhas);
    auto *acoes = new QHBoxLayout;
    RzBitBtn3 = new QPushButton(QStringLiteral("Adicionar"), this);
    RzBitBtn1 = new QPushButton(QStringLiteral("Remover"), this);
    CkAdiciona = new QCheckBox(QStringLiteral("Adicionar todos os Registros do Tipo de Cadastro"), this);
    acoes->addWidget(RzBitBtn3);
    acoes->addWidget(RzBitBtn1);
    acoes->addWidget(CkAdiciona);
    acoes->addStretch();
    l->addLayout(acoes);
    l->addWidget(new QLabel(QStringLiteral("Inserir abaixo os Registros que deseja Reenviar"), this));
    wwDBGrid1 = new TDBGrid(this);
    l->addWidget(wwDBGrid1, 1);
    auto *rodape = new QHBoxLayout;
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    BitBtn2 = new QPushButton(QStringLiteral("Fechar"), this);
    rodape->addWidget(StatusBar1, 1);
    rodape->addWidget(BitBtn2);
    l->addLayout(rodape);

    Conecta(COMBOTIPO, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
    Conecta(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    Conecta(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    Conecta(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
    Conecta(wwDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int coluna) { OrdenaGridTitulo(cdsQuery, wwDBGrid1, coluna); });
}

FormMarcacaoReenvio::~FormMarcacaoReenvio()
{
    DesligaSinais(this);
}
