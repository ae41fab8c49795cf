/*
 * Builds the window with the available accounts above and the month's accounts below, and runs the
 * actions that move accounts between the two. Registra hooks the form into ConstrutoresMensais;
 * showing it leads to FormShow, which creates m_dados for ENTIDADE and MES and loads both lists
 * through abre_cds. The action handlers share one pattern: test that m_dados and the list are
 * usable, read what they need from the current record, call m_dados, then reload with abre_cds.
 * CdsConta and CdsSit are shared by the grids, the search filters, the bank panels and the row
 * painter, so their cursor position matters throughout.
 */
#include "monthly/generator/tfrmcontaconciliacao.h"

#include "monthly/generator/construtoresmensais.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"
#include "ui/desligasinais.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Indexed by month minus one: month 3 is Meses[2], "MARÇO". FormShow checks the range 1 to 12
// before indexing.
const char *const Meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO",
                             "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Takes a colour packed as 0xBBGGRR, with red in the lowest byte. 0xF0CAA6 gives red 166, green
// 202, blue 240, a light blue; read as 0xRRGGBB it would come out orange.
QColor bgr(unsigned v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Amounts of the available list as "#,0.00;-#,0.00".
class DelegadoValores : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Text that doesn't parse as a number, an empty cell included, falls back to the base class's
    // display, so a blank amount isn't shown as 0,00.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        bool ok = false;
        const double v = value.toString().toDouble(&ok);
        // The mask under the program's separators, as the column's format gives it.
        return ok ? FormatFloat(QStringLiteral("#,0.00;-#,0.00"), v) : QStyledItemDelegate::displayText(value, locale);
    }
};

// The month list: alternating rows, sent accounts and the selected cell in their colours.
class DelegadoMes : public QStyledItemDelegate
{
public:
    // The dataset is held by reference, so the painter sees whatever abre_cds last loaded into
    // CdsSit. The dataset has to stay alive as long as rows are being painted.
    DelegadoMes(const ClientDataSet &cds, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_cds(cds)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        // Rows count from 0 and records from 1, so the first row is record 1 and takes the
        // odd-record colour.
        const int registro = index.row() + 1;
        QColor fundo = registro % 2 ? bgr(0xE6EFEF) : bgr(0xEFF7F7);
        // Later tests override earlier ones: "ENVIADO" replaces the alternating colour, and
        // selection or focus replaces both. A selected sent account therefore shows the selection
        // colour.
        if (situacao(index.row()) == QLatin1String("ENVIADO"))
            fundo = bgr(0xF0CAA6);
        if (o.state & (QStyle::State_Selected | QStyle::State_HasFocus))
            fundo = bgr(0x9CDEF7);
        o.backgroundBrush = fundo;
        // Text is black in both the normal and the highlighted role, and the highlight takes the
        // row's own colour, so the style's default selection colours don't come through.
        o.palette.setColor(QPalette::Text, Qt::black);
        o.palette.setColor(QPalette::HighlightedText, Qt::black);
        o.palette.setColor(QPalette::Highlight, fundo);
        QStyledItemDelegate::paint(painter, o, QModelIndex());
        o.text = index.data().toString();
        o.features |= QStyleOptionViewItem::HasDisplay;
        QStyledItemDelegate::paint(painter, o, QModelIndex());
    }

private:
    // Reads the status of a row that need not be the current one by moving the dataset's cursor
    // there and back. A row outside the dataset gives an empty string, which leaves it with the
    // plain alternating colour.
    QString situacao(int linha) const
    {
        auto &c = const_cast<ClientDataSet &>(m_cds);
        if (linha < 0 || linha >= c.recordCount())
            return {};
        // The position has to be restored before returning: the button handlers act on the current
        // record, and a repaint that left the cursor elsewhere would make them act on another
        // account.
        const int atual = c.recNo();
        c.setRecNo(linha + 1);
        const QString s = c.field(QStringLiteral("SITUACAO")).asString().trimmed();
        c.setRecNo(atual);
        return s;
    }
    const ClientDataSet &m_cds;
};

// Puts the label in row 0 and the box in row 1 of the given column. Both widgets are children of
// pai, which deletes them; the returned pointer is for reading and connecting.
QLineEdit *busca(QWidget *pai, QGridLayout *g, int coluna, const QString &rotulo)
{
    g->addWidget(new QLabel(rotulo, pai), 0, coluna);
    auto *e = new QLineEdit(pai);
    g->addWidget(e, 1, coluna);
    return e;
}

} // namespace

// Without DM the datasets get a null connection, so the form can be constructed before the data
// module exists. FormShow uses DM without testing it, so it must exist by the time the form is
// shown.
TFrmContaConciliacao::TFrmContaConciliacao(QWidget *parent)
    : QDialog(parent)
    , CdsConta(DM ? &DM->Conexao : nullptr)
    , CdsSit(DM ? &DM->Conexao : nullptr)
{
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    LbMes = new QLabel(QStringLiteral("Mês de Referência"), this);
    LbMes->setStyleSheet(QStringLiteral("font-weight: bold;"));
    CkMovimento = new QCheckBox(QStringLiteral("Mostrar apenas contas com movimento ou pendências"), this);
    // Set before the toggled signal is connected further down, so this initial state doesn't start
    // a load.
    CkMovimento->setChecked(true);
    topo->addWidget(LbMes);
    topo->addStretch();
    topo->addWidget(CkMovimento);
    raiz->addLayout(topo);

    auto *buscaDisp = new QGridLayout;
    EdContaDisp = busca(this, buscaDisp, 0, QStringLiteral("Conta Reduzida"));
    EdDescricaoDisp = busca(this, buscaDisp, 1, QStringLiteral("Descrição Completa"));
    EdCompletaDisp = busca(this, buscaDisp, 2, QStringLiteral("Conta Completa"));
    raiz->addLayout(buscaDisp);
    gridpesquisa = new TDBGrid(this);
    gridpesquisa->setDataSet(&CdsConta);
    gridpesquisa->setColumns({{QStringLiteral("CONTA"), QStringLiteral("Conta Reduzida"), 90},
                              {QStringLiteral("CONTAC"), QStringLiteral("Conta Completa"), 110},
                              {QStringLiteral("NOME_COMPLETO"), QStringLiteral("Descrição"), 220},
                              {QStringLiteral("BALCO_TCE"), QStringLiteral("Conta Contábil"), 90},
                              {QStringLiteral("CREDI"), QStringLiteral("Mov. Crédito"), 90},
                              {QStringLiteral("DEBIT"), QStringLiteral("Móv. Débito"), 90},
                              {QStringLiteral("SALDO_BANCO"), QStringLiteral("Sld.conforme Banco"), 110},
                              {QStringLiteral("SALDO_CONTABIL"), QStringLiteral("Sld.conforme Contabilidade"), 130},
                              {QStringLiteral("POSSUI_PENDENCIAS"), QStringLiteral("Possui Lançamentos não Compensados"), 90}});
    // Columns 4 to 7, counted from 0, are CREDI, DEBIT, SALDO_BANCO and SALDO_CONTABIL. Inserting
    // or reordering columns above means adjusting this range.
    for (int c = 4; c <= 7; ++c)
        gridpesquisa->setItemDelegateForColumn(c, new DelegadoValores(gridpesquisa));
    // The balances' and the pending flag's long titles would push the last columns out of sight.
    gridpesquisa->setTitulosEmDuasLinhas(true);
    raiz->addWidget(gridpesquisa, 1);
    LbBancoDisp = new QLabel(this);
    LbTceDisp = new QLabel(this);
    raiz->addWidget(LbBancoDisp);
    raiz->addWidget(LbTceDisp);

    auto *botoes = new QHBoxLayout;
    BtnAdicionaTodas = new QPushButton(QStringLiteral(">>"), this);
    BtnAdicionaTodas->setToolTip(QStringLiteral("Adicionar todas as Contas para Geração"));
    BtnAdiciona = new QPushButton(QStringLiteral(">"), this);
    BtnAdiciona->setToolTip(QStringLiteral("Adicionar apenas a Conta selecionada para Geração"));
    BtnRetira = new QPushButton(QStringLiteral("<"), this);
    BtnRetira->setToolTip(QStringLiteral("Retirar apenas a Conta selecionada da Geração"));
    BtnRetiraTodas = new QPushButton(QStringLiteral("<<"), this);
    BtnRetiraTodas->setToolTip(QStringLiteral("Retirar todas as Contas da Geração"));
    for (QPushButton *b : {BtnAdicionaTodas, BtnAdiciona, BtnRetira, BtnRetiraTodas})
        botoes->addWidget(b);
    botoes->addStretch();
    raiz->addLayout(botoes);

    auto *buscaMes = new QGridLayout;
    EdContaMes = busca(this, buscaMes, 0, QStringLiteral("Conta Reduzida"));
    EdDescricaoMes = busca(this, buscaMes, 1, QStringLiteral("Descrição Completa"));
    EdCompletaMes = busca(this, buscaMes, 2, QStringLiteral("Conta Completa"));
    raiz->addLayout(buscaMes);
    auto *baixo = new QHBoxLayout;
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setDataSet(&CdsSit);
    DBGrid1->setColumns({{QStringLiteral("CONTA"), QStringLiteral("Conta Reduzida"), 90},
                         {QStringLiteral("CONTAC"), QStringLiteral("Conta Completa"), 110},
                         {QStringLiteral("NOME_COMPLETO"), QStringLiteral("Descrição"), 220},
                         {QStringLiteral("BALCO_TCE"), QStringLiteral("Conta Contábil"), 90},
                         {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 90}});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The delegate is installed for the whole grid because the row colour applies to every column.
    // It reads SITUACAO from CdsSit itself and so doesn't depend on where that column stands.
    DBGrid1->setItemDelegate(new DelegadoMes(CdsSit, DBGrid1));
    auto *menu = new QMenu(DBGrid1);
    Desbloqueia1 = menu->addAction(QStringLiteral("1 - Desbloquear Conta selecionada para Geração do XML"));
    Desbloqueia2 = menu->addAction(QStringLiteral("2 - Desbloquear Todas para Geração do XML"));
    DBGrid1->setPopupMenu(menu);
    baixo->addWidget(DBGrid1, 1);
    baixo->addWidget(new QLabel(QStringLiteral("Para  gerar  novamente  o envio  de  uma Conta  já  gerada, \n"
                                               "clique com o Botão Direito do Mouse sobre a Conta desejada\n"
                                               "e efetue o desbloqueio"), this));
    raiz->addLayout(baixo, 1);
    LbBancoMes = new QLabel(this);
    LbTceMes = new QLabel(this);
    raiz->addWidget(LbBancoMes);
    raiz->addWidget(LbTceMes);
    // Each change is stored as it is made: closing only leaves.
    auto *fim = new QHBoxLayout;
    fim->addStretch();
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fim->addWidget(BtnFechar);
    raiz->addLayout(fim);
    Conecta(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);

    // abre_cds returns at once while m_dados is null, so a toggle before the first show does
    // nothing.
    Conecta(CkMovimento, &QCheckBox::toggled, this, [this] { abre_cds(); });
    Conecta(BtnAdiciona, &QPushButton::clicked, this, [this] { BtnAdicionaClick(); });
    Conecta(BtnAdicionaTodas, &QPushButton::clicked, this, [this] { BtnAdicionaTodasClick(); });
    Conecta(BtnRetira, &QPushButton::clicked, this, [this] { BtnRetiraClick(); });
    Conecta(BtnRetiraTodas, &QPushButton::clicked, this, [this] { BtnRetiraTodasClick(); });
    Conecta(Desbloqueia1, &QAction::triggered, this, [this] { Desbloqueia1Click(); });
    Conecta(Desbloqueia2, &QAction::triggered, this, [this] { Desbloqueia2Click(); });
    // A double click runs the same handler as the ">" or "<" button, with the same checks and
    // messages.
    Conecta(gridpesquisa, &QAbstractItemView::doubleClicked, this, [this] { BtnAdicionaClick(); });
    Conecta(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BtnRetiraClick(); });
    // Each keystroke refilters the loaded records; the database isn't queried again.
    for (QLineEdit *e : {EdContaDisp, EdDescricaoDisp, EdCompletaDisp})
        Conecta(e, &QLineEdit::textChanged, this,
                [this] { filtra(CdsConta, gridpesquisa, EdContaDisp, EdDescricaoDisp, EdCompletaDisp); });
    for (QLineEdit *e : {EdContaMes, EdDescricaoMes, EdCompletaMes})
        Conecta(e, &QLineEdit::textChanged, this, [this] { filtra(CdsSit, DBGrid1, EdContaMes, EdDescricaoMes, EdCompletaMes); });
    Conecta(gridpesquisa, &TDBGrid::rowActivated, this, [this] { mostraPainel(CdsConta, gridpesquisa, LbBancoDisp, LbTceDisp); });
    Conecta(DBGrid1, &TDBGrid::rowActivated, this, [this] { mostraPainel(CdsSit, DBGrid1, LbBancoMes, LbTceMes); });
    resize(960, 640);
}

// Runs while the datasets and m_dados still exist. The child widgets are deleted later, by the
// QWidget base destructor, when a signal reaching one of the lambdas that capture this would touch
// members already destroyed.
TFrmContaConciliacao::~TFrmContaConciliacao()
{
    DesligaSinais(this);
}

// Stores a callback in the ConstrutoresMensais singleton, so the caller needs no knowledge of this
// class. ENTIDADE and MES must be set before exec, because showing the form reads them. The form
// is a local object, so each opening starts with fresh lists and empty search boxes.
void TFrmContaConciliacao::Registra()
{
    ConstrutoresMensais::instancia().ContaConciliacao = [](QWidget *owner, const QString &entidade, const QString &mes) {
        TFrmContaConciliacao f(owner);
        f.ENTIDADE = entidade;
        f.MES = mes;
        f.exec();
    };
}

void TFrmContaConciliacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the lists, and the user's place in them, from being reloaded.
    if (!event->spontaneous())
        ExecutaGuardada([this] { FormShow(); });
}

void TFrmContaConciliacao::FormShow()
{
    setWindowTitle(QStringLiteral("Gerador XML Treska (Versão ") + VersaoExe() + QLatin1Char(')'));
    // "03" becomes 3 and shows "MARÇO". Text that isn't a number becomes 0, fails the range test
    // and leaves the label without a month name.
    const int m = MES.toInt();
    LbMes->setText(m >= 1 && m <= 12 ? QStringLiteral("Mês de Referência: ") + QString::fromUtf8(Meses[m - 1])
                                     : QStringLiteral("Mês de Referência"));
    DM->QrCliente.close();
    DM->QrCliente.open();
    // Replaces the object of an earlier show, so changed ENTIDADE or MES values take effect. The
    // three date texts and the visibility of the TCE labels come from it, which is why it precedes
    // them and abre_cds.
    m_dados = std::make_unique<ContasConciliacao>(DM->Conexao, ENTIDADE, MES);
    DTINICIO = ContasConciliacao::Texto(m_dados->inicio);
    DTFIM = ContasConciliacao::Texto(m_dados->fim);
    DTANTERIOR = ContasConciliacao::Texto(m_dados->anterior);
    LbTceDisp->setVisible(m_dados->contaTce);
    LbTceMes->setVisible(m_dados->contaTce);
    abre_cds();
}

// Loads both lists together, since an account added or taken out changes both. Any cursor position
// or account needed afterwards must be read before this call.
void TFrmContaConciliacao::abre_cds()
{
    if (!m_dados)
        return;
    m_dados->abre(CdsConta, CdsSit, CkMovimento->isChecked());
    // The search boxes keep their text across a reload, so their filters are applied again to the
    // fresh records.
    filtra(CdsConta, gridpesquisa, EdContaDisp, EdDescricaoDisp, EdCompletaDisp);
    filtra(CdsSit, DBGrid1, EdContaMes, EdDescricaoMes, EdCompletaMes);
    gridpesquisa->cresceJanelaParaColunas();
}

// Filled boxes must all match; an empty box sets no condition. The two account numbers match from
// the start and the description matches anywhere, with case respected: "12" in the first box finds
// 1234 but not 3123.
void TFrmContaConciliacao::filtra(ClientDataSet &cds, TDBGrid *grid, QLineEdit *conta, QLineEdit *descricao,
                                  QLineEdit *completa)
{
    const QString c = conta->text().trimmed(), d = descricao->text().trimmed(), k = completa->text().trimmed();
    if (c.isEmpty() && d.isEmpty() && k.isEmpty()) {
        cds.setFiltered(false);
    } else {
        // The texts are captured by value because the dataset keeps the filter after this method
        // has returned.
        cds.setFilter([c, d, k](const db::Record &r) {
            return (c.isEmpty() || r.field(QStringLiteral("CONTA")).asString().startsWith(c))
                   && (k.isEmpty() || r.field(QStringLiteral("CONTAC")).asString().startsWith(k))
                   && (d.isEmpty() || r.field(QStringLiteral("NOME_COMPLETO")).asString().contains(d));
        });
        cds.setFiltered(true);
    }
    grid->refresh();
}

// Fills the two lines under a grid from the dataset's current record. Without a current record the
// lines are cleared, so they don't go on showing the previous account.
void TFrmContaConciliacao::mostraPainel(const ClientDataSet &cds, TDBGrid *, QLabel *banco, QLabel *tce)
{
    if (!cds.isActive() || cds.isEmpty() || cds.eof()) {
        banco->clear();
        tce->clear();
        return;
    }
    const auto v = [&](const char *c) { return cds.field(QLatin1String(c)).asString().trimmed(); };
    banco->setText(QStringLiteral("Banco: ") + v("BANCO") + QStringLiteral("   Agência: ") + v("AGENCIA")
                   + QStringLiteral("   Conta Completa:") + v("CONTAC"));
    tce->setText(QStringLiteral("Agência TCE:") + v("AGENCIA_XML") + QStringLiteral("  DV:") + v("DVAGENCIA_XML")
                 + QStringLiteral("   Conta TCE:") + v("CONTA_XML") + QStringLiteral("  DV:") + v("DV_CONTA_XML"));
}

// Finds an account again after a reload. Records count from 1 and grid rows from 0, so record 5 is
// row 4. If the account isn't found, the grid's row is left alone.
void TFrmContaConciliacao::posiciona(ClientDataSet &cds, TDBGrid *grid, const QString &conta)
{
    grid->refresh();
    if (cds.locate(QStringLiteral("CONTA"), conta))
        grid->setCurrentRow(cds.recNo() - 1);
}

// Works on the current record of CdsConta; callers must first make sure that m_dados exists and
// the list has a record. The previous-month rule stops the addition, while the "114" message is a
// warning and the account is added all the same.
bool TFrmContaConciliacao::adicionaConta()
{
    const QString conta = CdsConta.field(QStringLiteral("CONTA")).asString().trimmed();
    if (!m_dados->mesAnteriorOk(conta, CdsConta.field(QStringLiteral("DTLAN")).asDate())) {
        MensagemDlg(QStringLiteral("Não foi enviada Conciliação da Conta ") + conta + QStringLiteral(" no mês anterior!!!"),
                    Dlg::Information, Dlg::Ok);
        return false;
    }
    if (m_dados->detalhe114(conta))
        MensagemDlg(QStringLiteral("Atenção: Conta: ") + conta
                        + QStringLiteral("!!! O Treska não aceita detalhamento de conta bancária com plano de contas "
                                         "iniciados com 114xx para as Conciliações Bancárias!!!\rCaso possua na mesma conta "
                                         "bancária detalhamentos com plano de contas 111x e 114x, cadastre uma nova conta "
                                         "para o detalhamento 114x e efetue a transferência dos saldos 114x para a nova "
                                         "conta equivalente!!!\rCaso já tenha efetuado o envio do Balancete Contábil "
                                         "referente ao Mês, efetue o procedimento no Mês seguinte!!!"),
                    Dlg::Warning, Dlg::Ok);
    m_dados->adiciona(conta);
    return true;
}

void TFrmContaConciliacao::BtnAdicionaClick()
{
    if (!m_dados || !CdsConta.isActive() || CdsConta.isEmpty()) {
        MensagemDlg(QStringLiteral("Não há registros para selecionar!!!"), Dlg::Information, Dlg::Ok);
        return;
    }
    // Read before the reload, which replaces the records in CdsConta; the number is then used to
    // select the account in the month's list.
    const QString conta = CdsConta.field(QStringLiteral("CONTA")).asString().trimmed();
    if (!adicionaConta())
        return;
    abre_cds();
    posiciona(CdsSit, DBGrid1, conta);
}

void TFrmContaConciliacao::BtnAdicionaTodasClick()
{
    if (!m_dados || !CdsConta.isActive() || CdsConta.isEmpty()) {
        MensagemDlg(QStringLiteral("Não há registros para selecionar!!!"), Dlg::Information, Dlg::Ok);
        return;
    }
    {
        // The inner block ends the wait box before the lists are reloaded.
        WaitBox espera(QStringLiteral("Aguarde..."), this);
        gridpesquisa->setUpdatesEnabled(false);
        // The result is ignored on purpose of the loop: a refused account shows its message and
        // the next one is still tried. The reload waits until the loop is over, because abre_cds
        // would reopen the dataset being walked.
        for (CdsConta.first(); !CdsConta.eof(); CdsConta.next())
            adicionaConta();
        gridpesquisa->setUpdatesEnabled(true);
    }
    abre_cds();
}

void TFrmContaConciliacao::BtnRetiraClick()
{
    if (!m_dados || !CdsSit.isActive() || CdsSit.isEmpty()) {
        MensagemDlg(QStringLiteral("Não há registros selecionados!!!"), Dlg::Information, Dlg::Ok);
        return;
    }
    // A sent account can't simply be taken out here; unblocking is offered separately in the
    // grid's popup menu.
    if (CdsSit.field(QStringLiteral("SITUACAO")).asString().trimmed() == QLatin1String("ENVIADO")) {
        MensagemDlg(QStringLiteral("Registro já enviado ao Treska!!!"), Dlg::Information, Dlg::Ok);
        return;
    }
    // Kept before the reload so the account can be selected in the available list once it is back
    // there.
    const QString conta = CdsSit.field(QStringLiteral("CONTA")).asString().trimmed();
    m_dados->remove(conta);
    abre_cds();
    posiciona(CdsConta, gridpesquisa, conta);
}

void TFrmContaConciliacao::BtnRetiraTodasClick()
{
    if (!m_dados || !CdsSit.isActive() || CdsSit.isEmpty()) {
        MensagemDlg(QStringLiteral("Não há registros selecionados!!!"), Dlg::Information, Dlg::Ok);
        return;
    }
    // One call covers the whole month, so neither the cursor of CdsSit nor the selected row plays
    // a part.
    m_dados->removeTodas();
    abre_cds();
}

// A false result from desbloqueia is reported as a reconciliation already made in a later month.
// The method doesn't reload the lists; its callers do that once, after the last account.
void TFrmContaConciliacao::DESBLOQUEIA_CONTA(const QString &mes, const QString &conta)
{
    if (!m_dados->desbloqueia(mes, conta))
        MensagemDlg(QStringLiteral("A Conta Bancária \"") + conta
                        + QStringLiteral("\" não pode ser desbloqueada pois já foi efetuada a conciliação em mês posterior!!!"),
                    Dlg::Information, Dlg::Ok);
}

void TFrmContaConciliacao::Desbloqueia1Click()
{
    if (!m_dados || !CdsSit.isActive() || CdsSit.isEmpty())
        return;
    {
        WaitBox espera(QStringLiteral("Aguarde..."), this);
        // Painting is held back while the account is processed, since painting a row moves the
        // cursor of CdsSit.
        DBGrid1->setUpdatesEnabled(false);
        DESBLOQUEIA_CONTA(MES, CdsSit.field(QStringLiteral("CONTA")).asString().trimmed());
        DBGrid1->setUpdatesEnabled(true);
    }
    abre_cds();
}

void TFrmContaConciliacao::Desbloqueia2Click()
{
    if (!m_dados || !CdsSit.isActive() || CdsSit.isEmpty())
        return;
    {
        WaitBox espera(QStringLiteral("Aguarde..."), this);
        // The account numbers are collected first and processed afterwards, so the work doesn't
        // depend on the cursor of CdsSit while accounts are being unblocked and messages may
        // appear. An account that can't be unblocked doesn't stop the others.
        QStringList contas;
        for (CdsSit.first(); !CdsSit.eof(); CdsSit.next())
            contas << CdsSit.field(QStringLiteral("CONTA")).asString().trimmed();
        for (const QString &c : contas)
            DESBLOQUEIA_CONTA(MES, c);
    }
    abre_cds();
}
