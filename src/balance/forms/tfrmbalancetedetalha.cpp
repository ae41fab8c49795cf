/*
 * Builds a dialog with two filtered lists side by side and passes the user's moves on to
 * SelecaoDetalhe, which holds both data sets. Filters and buttons act on those sets and then
 * refresh both grids, since the grids are views of them. The constructor creates the widgets,
 * connects them and loads the data last, through FormShow().
 */
#include "balance/forms/tfrmbalancetedetalha.h"

#include "balance/rollup/selecaodetalhe.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "ui/dbgrid.h"
#include "ui/desligasinais.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QVector<GridColumn> Colunas = {{QStringLiteral("BALCO"), QStringLiteral("Conta"), 90},
    {QStringLiteral("TITCO"), QStringLiteral("Título"), 260}, {QStringLiteral("ESPECIFIC"), QStringLiteral("TAG"), 60}};

} // namespace

TFrmBalanceteDetalha::TFrmBalanceteDetalha(QWidget *parent)
    : QDialog(parent)
    , dados(new SelecaoDetalhe(this))
{
    setObjectName(QStringLiteral("FrmBalanceteDetalha"));
    setWindowTitle(QStringLiteral("Detalhar Conta no balancete"));
    auto *raiz = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    // Builds one side of the dialog. The widget pointers are taken by reference, so each call
    // fills the members of its own side; both calls must come before the data sets and signals are
    // attached.
    const auto lado = [this](const QString &titulo, QLineEdit *&conta, QLineEdit *&nome, QComboBox *&tag, TDBGrid *&g) {
        auto *caixa = new QVBoxLayout;
        auto *rotulo = new QLabel(titulo, this);
        rotulo->setStyleSheet(QStringLiteral("font-weight: bold"));
        caixa->addWidget(rotulo);
        auto *filtros = new QGridLayout;
        conta = new QLineEdit(this);
        nome = new QLineEdit(this);
        tag = new QComboBox(this);
        filtros->addWidget(new QLabel(QStringLiteral("Filtrar conta"), this), 0, 0);
        filtros->addWidget(new QLabel(QStringLiteral("Filtrar nome"), this), 0, 1);
        filtros->addWidget(new QLabel(QStringLiteral("Filtrar TAGs (Disponíveis)"), this), 0, 2);
        filtros->addWidget(conta, 1, 0);
        filtros->addWidget(nome, 1, 1);
        filtros->addWidget(tag, 1, 2);
        caixa->addLayout(filtros);
        g = new TDBGrid(this);
        g->setColumns(Colunas);
        caixa->addWidget(g, 1);
        return caixa;
    };
    grade->addLayout(lado(QStringLiteral("CONTAS DISPONÍVEIS"), EdConta1, EdNome1, ComboBox1, DBGrid1), 0, 0);
    auto *meio = new QVBoxLayout;
    meio->addStretch();
    SpeedButton1 = new QPushButton(QStringLiteral(">>"), this);
    SpeedButton2 = new QPushButton(QStringLiteral("<<"), this);
    SpeedButton4 = new QPushButton(QStringLiteral(">"), this);
    SpeedButton3 = new QPushButton(QStringLiteral("<"), this);
    // This list sets the order from top to bottom: ">>", "<<", ">", "<". It is not the order of
    // the numbers: SpeedButton4 adds one account and SpeedButton3 takes one back.
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton3}) {
        b->setFixedWidth(40);
        meio->addWidget(b);
    }
    meio->addStretch();
    grade->addLayout(meio, 0, 1);
    grade->addLayout(lado(QStringLiteral("CONTAS QUE MOSTRARÃO DETALHAMENTO  NO BALANCETE"), EdConta2, EdNome2, ComboBox2,
                         DBGrid2),
        0, 2);
    raiz->addLayout(grade, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Contas localizadas do lado direito serão detalhadas na impressão do balancete!"), this), 1);
    btncancel = new QPushButton(QStringLiteral("Fecha&r"), this);
    rodape->addWidget(btncancel);
    raiz->addLayout(rodape);

    DBGrid1->setDataSet(dados->CDSNAODETALHA);
    DBGrid2->setDataSet(dados->cdsdetalha);
    Conecta(SpeedButton1, &QPushButton::clicked, this, &TFrmBalanceteDetalha::SpeedButton1Click);
    Conecta(SpeedButton2, &QPushButton::clicked, this, &TFrmBalanceteDetalha::SpeedButton2Click);
    Conecta(SpeedButton3, &QPushButton::clicked, this, &TFrmBalanceteDetalha::SpeedButton3Click);
    Conecta(SpeedButton4, &QPushButton::clicked, this, &TFrmBalanceteDetalha::SpeedButton4Click);
    // Closing accepts the dialog; no button here undoes moves already made.
    Conecta(btncancel, &QPushButton::clicked, this, &QDialog::accept);
    // Makes a slot for one list and one kind of filter. The inner function copies lista and f
    // because it is called long after the constructor has returned. Line edits and combo boxes can
    // share it, as both signals carry the new text.
    const auto filtro = [this](ClientDataSet *lista, SelecaoDetalhe::Filtro f) {
        return [this, lista, f](const QString &texto) {
            SelecaoDetalhe::Filtra(*lista, f, texto);
            atualizaGrades();
        };
    };
    Conecta(EdConta1, &QLineEdit::textChanged, this, filtro(dados->CDSNAODETALHA, SelecaoDetalhe::Filtro::Conta));
    Conecta(EdNome1, &QLineEdit::textChanged, this, filtro(dados->CDSNAODETALHA, SelecaoDetalhe::Filtro::Nome));
    Conecta(ComboBox1, &QComboBox::currentTextChanged, this, filtro(dados->CDSNAODETALHA, SelecaoDetalhe::Filtro::Tag));
    Conecta(EdConta2, &QLineEdit::textChanged, this, filtro(dados->cdsdetalha, SelecaoDetalhe::Filtro::Conta));
    Conecta(EdNome2, &QLineEdit::textChanged, this, filtro(dados->cdsdetalha, SelecaoDetalhe::Filtro::Nome));
    Conecta(ComboBox2, &QComboBox::currentTextChanged, this, filtro(dados->cdsdetalha, SelecaoDetalhe::Filtro::Tag));
    Conecta(DBGrid1, &TDBGrid::titleClick, this, [this](int s) { ordena(DBGrid1, s); });
    Conecta(DBGrid2, &TDBGrid::titleClick, this, [this](int s) { ordena(DBGrid2, s); });
    resize(1000, 560);
    // Called after the connections are made, which is why FormShow() has to silence the combo
    // boxes while it fills them.
    FormShow();
}

TFrmBalanceteDetalha::~TFrmBalanceteDetalha()
{
    // Done while the child widgets and dados still exist; the base class deletes them after this
    // body.
    DesligaSinais(this);
}

void TFrmBalanceteDetalha::FormShow()
{
    dados->Abre();
    for (QComboBox *c : {ComboBox1, ComboBox2}) {
        // Clearing and filling emit currentTextChanged, which would run the tag filter on a list
        // still being rebuilt. Clearing first also keeps a second call from doubling the entries.
        const QSignalBlocker bloqueio(c);
        c->clear();
        // The empty first entry lets the user go back to no tag.
        c->addItem(QString());
        c->addItems(dados->Especificos());
    }
    atualizaGrades();
}

void TFrmBalanceteDetalha::atualizaGrades()
{
    DBGrid1->refresh();
    DBGrid2->refresh();
}

void TFrmBalanceteDetalha::ordena(TDBGrid *grade, int secao)
{
    // Lets pending events run before the sort starts.
    QCoreApplication::processEvents();
    // Sorting goes by field name, so the clicked section is translated first: section 1 is TITCO.
    // The section must be an existing column.
    const QString campo = grade->dataModel()->column(secao).field;
    grade->dataSet()->setIndexFieldNames(campo);
    grade->dataSet()->first();
    grade->dataModel()->setSortMarker(campo, false);
    grade->refresh();
}

// The action comes as a member pointer, so both buttons share the question, the disabling and the
// refresh. Any answer but Yes leaves the lists as they are.
void TFrmBalanceteDetalha::todas(const QString &pergunta, TDBGrid *grade, void (SelecaoDetalhe::*acao)())
{
    if (PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) != Dlg::ResultYes)
        return;
    grade->setEnabled(false);
    (dados->*acao)();
    grade->setEnabled(true);
    atualizaGrades();
}

void TFrmBalanceteDetalha::SpeedButton1Click()
{
    todas(QStringLiteral("Adicionar todas as contas para detalhamento?"), DBGrid1, &SelecaoDetalhe::AdicionaTodas);
}

void TFrmBalanceteDetalha::SpeedButton2Click()
{
    todas(QStringLiteral("Deseja retirar detalhamento de todas as contas?"), DBGrid2, &SelecaoDetalhe::RetiraTodas);
}

void TFrmBalanceteDetalha::SpeedButton3Click()
{
    // No row is passed: SelecaoDetalhe decides which one moves. Single moves ask no question.
    dados->Retira();
    atualizaGrades();
}

void TFrmBalanceteDetalha::SpeedButton4Click()
{
    dados->Adiciona();
    atualizaGrades();
}
