/*
 * Marks rows for a re-send month and removes the marks. The main dialog lists the rows marked for
 * the chosen type and month, and reloads that list after an add or a remove. Adding opens
 * TFrmAdpCad, which searches the rows of the same type and leaves its dataset on the picked one;
 * the main dialog then reads CODIGO from it. Both dialogs work through the main one's
 * RelacionaReenvio, and the list sits in DM's CdsAux, not in a dataset of its own.
 */
#include "import/tfrmrelacionareenvio.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/desligasinais.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Searches within one type, fixed for the dialog's life. marcas is kept by reference and must
// outlive the dialog. CdsPesquisa belongs to the dialog, so searching does not disturb the list in
// CdsAux.
TFrmAdpCad::TFrmAdpCad(QWidget *owner, RelacionaReenvio &marcas, int tipo)
    : QDialog(owner)
    , CdsPesquisa(&DM->Conexao)
    , m_marcas(marcas)
    , m_tipo(tipo)
{
    setWindowTitle(QStringLiteral("Pesquisa de Registros"));
    resize(900, 520);
    auto *l = new QVBoxLayout(this);
    auto *filtro = new QGridLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Tag")), 0, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Descrição")), 0, 1);
    RzCampo = new QComboBox(this);
    // A blank first entry, so the search can be run with no field picked.
    RzCampo->addItem(QString());
    RzCampo->addItems(m_marcas.Campos(tipo));
    Edit1 = new QLineEdit(this);
    BtnLocalizar = new QPushButton(QStringLiteral("Localizar"), this);
    filtro->addWidget(RzCampo, 1, 0);
    filtro->addWidget(Edit1, 1, 1);
    filtro->addWidget(BtnLocalizar, 1, 2);
    l->addLayout(filtro);
    DBGrid1 = new TDBGrid(this);
    l->addWidget(DBGrid1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    auto *ok = new QPushButton(QStringLiteral("Confirmar"), this);
    auto *fecha = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(ok);
    botoes->addWidget(fecha);
    l->addLayout(botoes);
    Conecta(BtnLocalizar, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    Conecta(ok, &QPushButton::clicked, this, &QDialog::accept);
    Conecta(fecha, &QPushButton::clicked, this, &QDialog::reject);
    Conecta(DBGrid1, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    // The first load has no field or text, so rows can be there to pick before "Localizar" is
    // pressed.
    m_marcas.Pesquisa(CdsPesquisa, m_tipo);
    DBGrid1->setDataSet(&CdsPesquisa);
}

void TFrmAdpCad::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A staged row lists every column of its table: the dialog grows, as far as the screen allows,
    // so its names show whole beside them.
    DBGrid1->cresceJanelaParaColunas();
}

// Repeats the search with the field and text given, into the dataset the grid already shows. The
// columns are measured again because the new rows may need other widths.
void TFrmAdpCad::RzBitBtn3Click()
{
    m_marcas.Pesquisa(CdsPesquisa, m_tipo, RzCampo->currentText(), Edit1->text());
    DBGrid1->refresh();
    DBGrid1->cresceJanelaParaColunas();
}

TFrmRelacionaReenvio::TFrmRelacionaReenvio(QWidget *owner)
    : QDialog(owner)
    , CdsAux(DM->CdsAux)
    , m_marcas(DM->Conexao)
{
    setWindowTitle(QStringLiteral("Relaciona Registros para Reenvio"));
    resize(900, 560);
    auto *l = new QVBoxLayout(this);
    auto *escolhas = new QGridLayout;
    escolhas->addWidget(new QLabel(QStringLiteral("Mês de Referência")), 0, 0);
    escolhas->addWidget(new QLabel(QStringLiteral("Selecione o Tipo de Cadastro de Deseja Reenviar")), 0, 1);
    RzMes = new QComboBox(this);
    RzMes->addItems(RelacionaReenvio::Meses());
    RzMes->setCurrentIndex(-1);
    COMBOTIPO = new QComboBox(this);
    for (const auto &t : RelacionaReenvio::Tipos())
        COMBOTIPO->addItem(QString::fromUtf8(t.item));
    COMBOTIPO->setCurrentIndex(-1);
    escolhas->addWidget(RzMes, 1, 0);
    escolhas->addWidget(COMBOTIPO, 1, 1);
    l->addLayout(escolhas);
    wwDBGrid1 = new TDBGrid(this);
    l->addWidget(wwDBGrid1, 1);
    auto *botoes = new QHBoxLayout;
    auto *adiciona = new QPushButton(QStringLiteral("Adicionar"), this);
    auto *remove = new QPushButton(QStringLiteral("Remover"), this);
    auto *fecha = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(adiciona);
    botoes->addWidget(remove);
    botoes->addStretch();
    botoes->addWidget(fecha);
    l->addLayout(botoes);
    // CdsAux is shared through DM and may still hold another user's rows. It is closed here so
    // that RzBitBtn1Click, which tests isActive, cannot remove by a row this dialog did not load.
    CdsAux.close();
    // Connected after both combos were set to -1, so building the form does not trigger a load.
    Conecta(RzMes, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
    Conecta(COMBOTIPO, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
    Conecta(adiciona, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    Conecta(remove, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    Conecta(fecha, &QPushButton::clicked, this, &QDialog::close);
}

TFrmRelacionaReenvio::~TFrmRelacionaReenvio()
{
    DesligaSinais(this);
}

// Reloads the marked rows once both month and type are chosen; until then it returns and changes
// nothing. The month is passed as its plain index, the first entry as 0, and RzBitBtn3Click marks
// with the same count. The two must agree, or a new mark would not show in the list.
void TFrmRelacionaReenvio::COMBOTIPOChange()
{
    if (RzMes->currentIndex() < 0 || COMBOTIPO->currentIndex() < 0)
        return;
    TABELA = QString::fromUtf8(RelacionaReenvio::Tipos()[size_t(COMBOTIPO->currentIndex())].tabela);
    m_marcas.Marcados(CdsAux, COMBOTIPO->currentIndex(), RzMes->currentIndex());
    wwDBGrid1->setDataSet(&CdsAux);
    // Every column of the staged table: as far as the screen allows, the dialog grows to show the
    // names whole beside them.
    wwDBGrid1->cresceJanelaParaColunas();
}

void TFrmRelacionaReenvio::RzBitBtn3Click()
{
    if (RzMes->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Mês de Referência Antes de Adicionar um Registro!"), Dlg::Warning,
            Dlg::Ok);
        RzMes->setFocus();
        return;
    }
    if (COMBOTIPO->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!"), Dlg::Warning,
            Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    // On the stack, so its dataset is still there to be read after the dialog has closed.
    TFrmAdpCad pesquisa(this, m_marcas, COMBOTIPO->currentIndex());
    pesquisa.tabela = TABELA;
    // "Confirmar" accepts even when the search found no rows, so acceptance alone does not prove
    // that there is a CODIGO to mark.
    if (mostraPesquisa(pesquisa) == QDialog::Accepted && pesquisa.CdsPesquisa.isActive()
        && !pesquisa.CdsPesquisa.isEmpty())
        m_marcas.Marca(COMBOTIPO->currentIndex(), pesquisa.CdsPesquisa.value(QStringLiteral("CODIGO")),
            RzMes->currentIndex());
    COMBOTIPOChange();
}

void TFrmRelacionaReenvio::RzBitBtn1Click()
{
    // No month is asked for: the rows shown were loaded for one, and Desmarca takes just the type
    // and the code.
    if (COMBOTIPO->currentIndex() < 0 || !CdsAux.isActive() || CdsAux.isEmpty())
        return;
    m_marcas.Desmarca(COMBOTIPO->currentIndex(), CdsAux.value(QStringLiteral("CODIGO")));
    COMBOTIPOChange();
}
