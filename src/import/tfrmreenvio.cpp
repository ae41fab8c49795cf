#include "import/tfrmreenvio.h"

#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/gridutils.h"
#include "ui/marcacaoreenvio.h"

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

TfrmReenvio::Pesquisa &TfrmReenvio::PesquisaDoTipo(int tipo)
{
    static Pesquisa pesquisas[8];
    return pesquisas[qBound(0, tipo, 7)];
}

TfrmReenvio::TfrmReenvio(QWidget *owner)
    : QDialog(owner)
    , cdsQuery(&DM->Conexao)
    , m_marcas(DM->Conexao)
{
    setWindowTitle(QStringLiteral("..:: Acerta Cadastros para Reenvio ::.."));
    resize(860, 560);
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Relacionar Cadastros para Reenvio"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight:bold;font-size:14px"));
    l->addWidget(titulo);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Cadastro"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Status"), this), 0, 2);
    RzMes = new QComboBox(this);
    RzMes->addItems(MarcaReenvio::Meses());
    RzMes->setCurrentIndex(-1);
    COMBOTIPO = new QComboBox(this);
    for (const auto &t : MarcaReenvio::Tipos())
        COMBOTIPO->addItem(QString::fromUtf8(t.item));
    COMBOTIPO->setCurrentIndex(-1);
    cbTipo = new QComboBox(this);
    cbTipo->addItems(MarcaReenvio::Status());
    cbTipo->setCurrentIndex(-1);
    g->addWidget(RzMes, 1, 0);
    g->addWidget(COMBOTIPO, 1, 1);
    g->addWidget(cbTipo, 1, 2);
    l->addLayout(g);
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

    perguntaRemover = [this] {
        // Index 0 "Remover Todos", 1 "Remover Seleção", 2 or a closed box: cancel.
        switch (PerguntaRemocaoMarcas(this, QStringLiteral("Selecione uma das opções...") + QString(48, QLatin1Char(' ')),
            { QStringLiteral("Remover Todos"), QStringLiteral("Remover &Seleção"), QStringLiteral("&Cancelar") })) {
        case 0:
            return int(Dlg::ResultYes);
        case 1:
            return int(Dlg::ResultNo);
        default:
            return int(Dlg::ResultCancel);
        }
    };

    connect(RzMes, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
    connect(COMBOTIPO, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
    connect(wwDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int coluna) { OrdenaGridTitulo(cdsQuery, wwDBGrid1, coluna); });
}

void TfrmReenvio::COMBOTIPOChange()
{
    cdsQuery.close();
    StatusBar1->clearMessage();
    if (RzMes->currentIndex() >= 0 && COMBOTIPO->currentIndex() >= 0) {
        m_marcas.Selecao(cdsQuery, COMBOTIPO->currentIndex(), RzMes->currentIndex() + 1);
        StatusBar1->showMessage(TextoContagemReenvio(cdsQuery.recordCount()));
    }
    wwDBGrid1->setDataSet(&cdsQuery);
}

void TfrmReenvio::RzBitBtn3Click()
{
    if (RzMes->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Mês de Referência antes de adicionar um registro!"), Dlg::Warning,
            Dlg::Ok);
        RzMes->setFocus();
        return;
    }
    if (COMBOTIPO->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Tipo de Cadastro antes de adicionar um registro!"), Dlg::Warning,
            Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    if (cbTipo->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione o Status do Reenvio antes de adicionar um registro!"), Dlg::Warning,
            Dlg::Ok);
        cbTipo->setFocus();
        return;
    }
    const int tipo = COMBOTIPO->currentIndex();
    const int mes = RzMes->currentIndex() + 1;
    const QString status = MarcaReenvio::ValorStatus(cbTipo->currentIndex());
    if (CkAdiciona->isChecked()) {
        const QString pergunta = QStringLiteral("Deseja adicionar todo o cadastro ")
            + QString::fromUtf8(MarcaReenvio::Tipos()[size_t(tipo)].substantivo) + QStringLiteral(" com o status ")
            + cbTipo->currentText() + QLatin1Char('?');
        if (PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::Yes) != Dlg::ResultYes)
            return;
        m_marcas.MarcaTodos(tipo, mes, status);
    } else if (const Pesquisa &pesquisa = PesquisaDoTipo(tipo)) {
        const QVariantList chave = pesquisa(this);
        if (!chave.isEmpty())
            m_marcas.Marca(tipo, chave, mes, status);
    }
    COMBOTIPOChange();
}

void TfrmReenvio::RzBitBtn1Click()
{
    if (COMBOTIPO->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!"), Dlg::Warning,
            Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    const int resposta = perguntaRemover();
    if (resposta != Dlg::ResultYes && resposta != Dlg::ResultNo)
        return;
    const int tipo = COMBOTIPO->currentIndex();
    const QVariantList chave = MarcaReenvio::ChaveDaGrade(cdsQuery, tipo);
    if (!chave.isEmpty()) {
        if (resposta == Dlg::ResultNo)
            m_marcas.Desmarca(tipo, chave);
        else
            m_marcas.DesmarcaMes(tipo, RzMes->currentIndex() + 1);
    }
    COMBOTIPOChange();
}
