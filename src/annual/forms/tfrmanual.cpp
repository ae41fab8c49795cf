/*
 * Builds the annual accounts form, turns the user's choices into a TPedidoAnual and passes it to
 * m_execucao, which was given the form's log, memo and progress widgets through m_saida. ENTIDADE
 * is the state the handlers share: the package combo, the typed code and the look-up window set or
 * clear it, and btngerarClick copies it into the request. The execution object reaches back
 * through two callbacks that show or hide buttons. The first show also reads one client setting,
 * through FormShow.
 */
#include "annual/forms/tfrmanual.h"

#include "annual/execucaoanual.h"
#include "annual/tdmauxiliar.h"
#include "report/listreport.h"
#include "report/relatorioerros.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/fonteinterface.h"
#include "shell/sqldataset.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/paginaslog.h"
#include "ui/saidageracao.h"
#include "ui/teclafoco.h"
#include "ui/desligasinais.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Static, so that its plain address can be stored in m_saida->icone.
QIcon TFrmAnual::IconeEstado(int estado)
{
    return IconeEstadoLog(estado);
}

// The order matters: widgets first, then m_saida's pointers to them, then m_execucao built on
// m_saida, and the signal connections last. Filling the combo and the check list changes their
// state, and with the handlers not yet connected none of them runs while m_execucao is still null.
TFrmAnual::TFrmAnual(QWidget *parent)
    : QWidget(parent)
    , _dmAuxiliar(std::make_unique<TdmAuxiliar>())
    , m_saida(std::make_unique<SaidaGeracao>())
{
    setWindowTitle(u"Contas Anuais"_s);
    setObjectName(u"FrmAnual"_s);
    auto *raiz = new QVBoxLayout(this);

    auto *topo = new QHBoxLayout;
    auto *tipo = new QVBoxLayout;
    tipo->addWidget(new QLabel(u"Tipo de Pacote a ser gerado"_s, this));
    ComboTipo = new QComboBox(this);
    ComboTipo->addItems({u"ISOLADO"_s, u"CONJUNTO"_s});
    // Adding items to an empty combo selects the first one. Going back to -1 leaves the kind open,
    // so that picking "ISOLADO" counts as a change and runs ComboTipoChange.
    ComboTipo->setCurrentIndex(-1);
    tipo->addWidget(ComboTipo);
    topo->addLayout(tipo);

    PnEntidade = new QWidget(this);
    auto *entidade = new QHBoxLayout(PnEntidade);
    entidade->setContentsMargins(0, 0, 0, 0);
    entidade->addWidget(new QLabel(u"Entidade"_s, PnEntidade));
    editempresa = new QLineEdit(PnEntidade);
    editempresa->setMaximumWidth(80);
    // Never squeezed by a long entity name beside it.
    editempresa->setMinimumWidth(editempresa->fontMetrics().horizontalAdvance(u"0000000"_s) + 12);
    // Digits only; the empty text passes too, and editempresaExit takes it as "no entity".
    editempresa->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), editempresa));
    editempresa->installEventFilter(this);
    entidade->addWidget(editempresa);
    btnconsultaPre = new QPushButton(u"..."_s, PnEntidade);
    btnconsultaPre->setToolTip(u"Consulta tabela de Vinculos"_s);
    // As narrow as its caption: the room goes to the entity's name beside it.
    btnconsultaPre->setFixedWidth(btnconsultaPre->fontMetrics().horizontalAdvance(u"..."_s) + 24);
    entidade->addWidget(btnconsultaPre);
    labelempresa = new QLabel(PnEntidade);
    // A long name takes the room there is, on a second line where one is not enough, and never
    // widens the form past the screen.
    labelempresa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labelempresa->setWordWrap(true);
    entidade->addWidget(labelempresa, 1);
    PnEntidade->hide();
    topo->addWidget(PnEntidade, 1);

    pnlNENTIDADE = new QWidget(this);
    auto *nentidade = new QHBoxLayout(pnlNENTIDADE);
    nentidade->setContentsMargins(0, 0, 0, 0);
    NENTIDADE = new QLabel(pnlNENTIDADE);
    NENTIDADE->setStyleSheet(u"font-weight: bold;"_s);
    nentidade->addWidget(NENTIDADE);
    pnlNENTIDADE->hide();
    topo->addWidget(pnlNENTIDADE, 1);
    topo->addStretch();
    raiz->addLayout(topo);

    auto *anuais = new QGroupBox(u"Arquivos Anuais"_s, this);
    auto *lista = new QVBoxLayout(anuais);
    CkAnual = new QListWidget(anuais);
    // The rows follow ItemAnual::Nomes, so a row number is also an ItemAnual index. CkAnualChange
    // and btngerarClick rely on that match.
    for (const char *t : ItemAnual::Nomes) {
        auto *it = new QListWidgetItem(QString::fromUtf8(t), CkAnual);
        // Without the selectable flag a row can be ticked but not highlighted.
        it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        it->setCheckState(Qt::Unchecked);
    }
    CkAnual->setMaximumHeight(100);
    lista->addWidget(CkAnual);
    raiz->addWidget(anuais);

    auto *botoes = new QGridLayout;
    btngerar = new QPushButton(u"&Gerar Arquivos"_s, this);
    RzBitbtn1 = new QPushButton(u"Cancela&r"_s, this);
    // The cancel button lies under the generate button; a run uncovers it.
    RzBitbtn1->hide();
    botoes->addWidget(btngerar, 0, 0);
    botoes->addWidget(RzBitbtn1, 0, 0);
    BtnImp = new QPushButton(u"&Imprimir Balanços"_s, this);
    BtnImp->hide();
    botoes->addWidget(BtnImp, 0, 1);
    botoes->setColumnStretch(2, 1);
    raiz->addLayout(botoes);

    auto *status = new QHBoxLayout;
    status->addWidget(new QLabel(u"Status"_s, this));
    lblarqatu = new QLabel(this);
    // A long status text is cut, never widens the form.
    lblarqatu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(lblarqatu, 1);
    raiz->addLayout(status);
    Progresso = new QProgressBar(this);
    // With 0 to 1 the idle bar is drawn empty; a range of 0 to 0 would make Qt show the moving
    // "busy" bar.
    Progresso->setRange(0, 1);
    Progresso->setValue(0);
    Progtotal = new QProgressBar(this);
    Progtotal->setRange(0, 1000);
    Progtotal->setValue(0);
    raiz->addWidget(Progresso);
    raiz->addWidget(Progtotal);

    const PaginasLog log = CriaPaginasLog(this, u"Erros encontrados"_s);
    RzPageControl1 = log.paginas;
    RzPageControl1->setTabPosition(QTabWidget::South);
    lstArqs = log.lstArqs;
    lstArqs->setSelectionBehavior(QAbstractItemView::SelectRows);
    Memo1 = log.Memo1;
    Memo1->setStyleSheet(u"color: red;"_s);
    Memo1->setFont(FonteDeLarguraFixa());
    BitBtn1 = log.imprimeErros;
    raiz->addWidget(RzPageControl1, 1);

    raiz->addWidget(CriaLegendaEstados(this, {}, true));

    m_saida->lblarqatu = lblarqatu;
    m_saida->lstArqs = lstArqs;
    m_saida->Progresso = Progresso;
    m_saida->Memo1 = Memo1;
    m_saida->RzPageControl1 = RzPageControl1;
    m_saida->icone = &TFrmAnual::IconeEstado;
    // The header declares m_execucao after _dmAuxiliar and m_saida, so it is destroyed before the
    // two objects it is built from. Keep that order when adding members.
    m_execucao = std::make_unique<TExecucaoAnual>(*_dmAuxiliar, *m_saida);
    m_execucao->Progtotal = Progtotal;
    // Both buttons share cell (0, 0) of the grid, so they are switched together and just one of
    // them is seen.
    m_execucao->mostraGerando = [this](bool gerando) {
        btngerar->setVisible(!gerando);
        RzBitbtn1->setVisible(gerando);
    };
    m_execucao->mostraImprimir = [this](bool visivel) { BtnImp->setVisible(visivel); };

    Conecta(ComboTipo, &QComboBox::currentIndexChanged, this, [this] { ComboTipoChange(); });
    Conecta(btnconsultaPre, &QPushButton::clicked, this, [this] { btnconsultaPreClick(); });
    Conecta(CkAnual, &QListWidget::itemChanged, this, [this](QListWidgetItem *it) { CkAnualChange(it); });
    Conecta(btngerar, &QPushButton::clicked, this, [this] { btngerarClick(); });
    Conecta(RzBitbtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    Conecta(BtnImp, &QPushButton::clicked, this, [this] { BtnImpClick(); });
    Conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

TFrmAnual::~TFrmAnual()
{
    // The members are destroyed right after this body, but QWidget deletes the child widgets later
    // still. The connected handlers use m_execucao, so the signals are dealt with here, before it
    // goes.
    DesligaSinais(this);
}

void TFrmAnual::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the form appears again, but FormShow is meant for the first
    // one. The mark is set before the call, so a show event arriving during FormShow does not
    // start it again.
    if (!m_mostrado) {
        m_mostrado = true;
        ExecutaGuardada([this] { FormShow(); });
    }
}

void TFrmAnual::FormShow()
{
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    // An exact comparison: "G" turns the option on, while "g", an empty field or another letter
    // leaves it off.
    m_execucao->GERA_CODIGO_TRESKA = DM->QrCliente.field(u"ADP_TIPOBALANC"_s).asString() == u"G"_s;
}

// Handles the keys and the focus loss of the entity field. A non-zero direction moves the focus,
// forward when positive and backward when negative, and returning true keeps that key from the
// field. A focus loss is not swallowed: after the exit handling, the event still goes on to the
// field itself.
bool TFrmAnual::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == editempresa) {
        if (const int direcao = DirecaoFoco(evento)) {
            focusNextPrevChild(direcao > 0);
            return true;
        }
        // The look-up that leaving may open takes the focus too: that is not another exit.
        if (evento->type() == QEvent::FocusOut && !m_saindo
            && static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason) {
            // Switching to another window also takes the focus away, but with
            // ActiveWindowFocusReason, which the test above leaves out: coming and going between
            // windows starts no look-up.
            m_saindo = true;
            ExecutaGuardada([this] { editempresaExit(); });
            m_saindo = false;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Sets the caption and the code together, so both name the same entity: 3 and "CAMARA" give the
// caption "3 CAMARA" and ENTIDADE "3". The test uses isHidden() and not isVisible(), because a
// panel that was not hidden still counts as not visible while the form itself is off screen.
void TFrmAnual::mostraEntidade(int empresa, const QString &nome)
{
    const QString texto = QString::number(empresa) + u' ' + nome;
    NENTIDADE->setText(texto);
    // With the entity field shown, its label already names the entity: the bold copy stays hidden.
    pnlNENTIDADE->setVisible(PnEntidade->isHidden());
    ENTIDADE = QString::number(empresa);
}

// Leaves the text of editempresa alone, so a code that was not found stays there to be corrected.
void TFrmAnual::limpaEntidade()
{
    pnlNENTIDADE->hide();
    NENTIDADE->clear();
    labelempresa->clear();
    ENTIDADE.clear();
}

// Only row 0, "ISOLADO", works with a single entity; the joint package and the empty choice clear
// it. For row 0 the client's own entity is the default. With, say, three generating entities the
// code field opens, filled with that default, so another can be chosen; with one, the bold caption
// is enough.
void TFrmAnual::ComboTipoChange()
{
    if (ComboTipo->currentIndex() != 0) {
        pnlNENTIDADE->hide();
        NENTIDADE->clear();
        ENTIDADE.clear();
        return;
    }
    const auto geradoras = m_execucao->EntidadesGeradoras();
    const auto cliente = m_execucao->EntidadeCliente();
    if (!cliente) {
        pnlNENTIDADE->hide();
        NENTIDADE->clear();
        ENTIDADE.clear();
        return;
    }
    if (geradoras.size() > 1) {
        PnEntidade->show();
        mostraEntidade(cliente->empresa, cliente->nome);
        pnlNENTIDADE->hide();
        labelempresa->setText(cliente->nome);
        editempresa->setText(QString::number(cliente->empresa));
    } else {
        mostraEntidade(cliente->empresa, cliente->nome);
    }
}

// Runs when the focus leaves the code field. An empty code means no entity, a known code selects
// its entity, and an unknown one opens the look-up window.
void TFrmAnual::editempresaExit()
{
    const QString codigo = editempresa->text().trimmed();
    if (codigo.isEmpty()) {
        limpaEntidade();
        return;
    }
    if (const auto e = m_execucao->LocalizaGeradora(codigo)) {
        mostraEntidade(e->empresa, e->nome);
        labelempresa->setText(e->nome);
        return;
    }
    // Cleared before the look-up opens, so that cancelling it leaves no entity chosen instead of
    // the previous one.
    limpaEntidade();
    btnconsultaPreClick();
}

void TFrmAnual::btnconsultaPreClick()
{
    TFrmPesquisaEmpresa pesquisa(this, DM->Conexao);
    // The data set is closed first because its command is being replaced: the window must list the
    // generating entities.
    pesquisa.cdsLocEmpresa.close();
    pesquisa.cdsLocEmpresa.setCommandText(TExecucaoAnual::ComandoGeradoras());
    // Cancelling, or accepting with no row to take, changes neither the code nor ENTIDADE.
    if (pesquisa.exec() == QDialog::Accepted && pesquisa.cdsLocEmpresa.isActive() && !pesquisa.cdsLocEmpresa.isEmpty()) {
        const int empresa = pesquisa.cdsLocEmpresa.field(u"EMPRESA"_s).asInt();
        const QString nome = pesquisa.cdsLocEmpresa.field(u"NOME"_s).asString();
        const QSignalBlocker bloqueio(editempresa);
        editempresa->setText(QString::number(empresa));
        mostraEntidade(empresa, nome);
        labelempresa->setText(nome);
    }
    // The focus returns to the code field after a choice and after a cancel alike, provided the
    // field can take it.
    if (editempresa->isEnabled() && editempresa->isVisible())
        editempresa->setFocus();
}

void TFrmAnual::CkAnualChange(QListWidgetItem *item)
{
    const int linha = CkAnual->row(item);
    // itemChanged also reports an unticked row, so the check state is tested: only ticking one of
    // the two rows brings the message.
    if ((linha != ItemAnual::Concessao && linha != ItemAnual::Atividades) || item->checkState() != Qt::Checked)
        return;
    {
        // These two are sent on the court's site, not generated here.
        const QSignalBlocker bloqueio(CkAnual);
        CkAnual->item(ItemAnual::Concessao)->setCheckState(Qt::Unchecked);
        CkAnual->item(ItemAnual::Atividades)->setCheckState(Qt::Unchecked);
    }
    // The blocker's scope has ended by now, so the list sends its signals again while the message
    // is open.
    DialogService::show({TituloAtencao(),
        u"Esta opção deve ser efetuada via Interação Direta efetuando Login no site do Treska!"_s, {}, Dlg::Warning,
        Dlg::Ok, 0});
}

void TFrmAnual::btngerarClick()
{
    TPedidoAnual pedido;
    // The combo index goes as it is: 0 for "ISOLADO", 1 for "CONJUNTO" and -1 when nothing was
    // chosen.
    pedido.tipo = ComboTipo->currentIndex();
    pedido.ENTIDADE = ENTIDADE;
    // Stops at the shorter of the list and the request's array, so neither is read or written past
    // its end.
    for (int i = 0; i < CkAnual->count() && i < int(pedido.itens.size()); ++i)
        pedido.itens[i] = CkAnual->item(i)->checkState() == Qt::Checked;
    m_execucao->executa(pedido);
    FocoDeVoltaAoForm(this, btngerar);
}

// Only sets a mark on the execution object; the click itself interrupts nothing.
void TFrmAnual::RzBitBtn1Click()
{
    m_execucao->Tag = 1;
}

// The column's field, "LINHA", must be the same name LinhasBalancos gives its data source. The
// heading stays empty when no client is loaded.
ReportLayout TFrmAnual::LayoutBalancos() const
{
    ListReport::Options opcoes;
    opcoes.heading = DM->CADCLI ? DM->CADCLI->FNome : QString();
    opcoes.title = u"Balanços"_s;
    opcoes.name = u"Relatorio"_s;
    return ListReport::layout({{u"Descrição"_s, u"LINHA"_s, 1}}, opcoes);
}

TableDataSource TFrmAnual::LinhasBalancos() const
{
    TableDataSource fonte({u"LINHA"_s});
    for (const QString &l : m_execucao->LinhasImpressao())
        fonte.addRow({l});
    return fonte;
}

void TFrmAnual::BtnImpClick()
{
    // The report gets a pointer to this local source. Being declared first, the source is
    // destroyed after the report that reads it.
    const TableDataSource fonte = LinhasBalancos();
    Report relatorio(LayoutBalancos());
    relatorio.setDataSource(&fonte);
    relatorio.preview(this);
}

void TFrmAnual::BitBtn1Click()
{
    // Without a data module or a loaded client the errors can still be previewed, with the
    // client's name, CNPJ and address left empty.
    const TCadCli *c = DM && DM->CADCLI ? DM->CADCLI.get() : nullptr;
    RelatorioErros(Memo1->toPlainText().split(u'\n'), c ? c->FNome : QString(), c ? c->FCNPJ : QString(),
        c ? c->FEndereco : QString(), QString(), RelatorioErros::Modelo::Planejamento)
        .preview(this);
}
