/*
 * Collects what planning package to generate and shows the run's progress. COMBOTIPOChange decides
 * which documents can be ticked for the chosen package kind, and btngerarClick turns the ticks
 * into a TPedidoPlanejamento for m_execucao. The run reports back through the widgets lent to
 * m_saida and through two callbacks, one swapping the generate and cancel buttons and one placing
 * the focus. Cancelling only sets a flag on the run. The error report is built from the text that
 * is in Memo1 when it is asked for.
 */
#include "planning/forms/tfrminicial.h"

#include "planning/forms/tfrmcadplanej.h"
#include "planning/forms/tfrmvisualizaplanejamento.h"
#include "planning/generator/execucaoplanejamento.h"
#include "planning/tdminicial.h"
#include "report/relatorioerros.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/sqldataset.h"
#include "shell/tdm.h"
#include "ui/desligasinais.h"
#include "ui/paginaslog.h"
#include "ui/saidageracao.h"
#include "ui/teclafoco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Static, so that its address can be handed to m_saida as the icon function.
QIcon Tfrminicial::IconeEstado(int estado)
{
    return IconeEstadoLog(estado);
}

// The order matters: widgets first, then m_saida's pointers to them, then the run, which is given
// _dmInicial and m_saida by reference, and the signals last, so that filling the controls triggers
// no handler. The header declares m_execucao after the two objects it is given, so it is destroyed
// before them.
Tfrminicial::Tfrminicial(QWidget *parent)
    : QWidget(parent)
    , _dmInicial(std::make_unique<TdmInicial>())
    , m_saida(std::make_unique<SaidaGeracao>())
{
    setWindowTitle(u"Peças do Planejamento"_s);
    setObjectName(u"frminicial"_s);
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(u"Gerar Arquivos XML - Planejamento"_s, this);
    titulo->setStyleSheet(u"font-weight: bold; font-size: 14px;"_s);
    raiz->addWidget(titulo);

    auto *topo = new QHBoxLayout;
    auto *tipo = new QVBoxLayout;
    tipo->addWidget(new QLabel(u"Tipo de Pacote a ser gerado"_s, this));
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->addItems({u"INICIAL"_s, u"ATUALIZADO"_s});
    // Adding items to an empty combo box selects the first one; -1 undoes that, so the user has to
    // choose the kind.
    COMBOTIPO->setCurrentIndex(-1);
    tipo->addWidget(COMBOTIPO);
    topo->addLayout(tipo);
    panel_mes = new QWidget(this);
    auto *mes = new QVBoxLayout(panel_mes);
    mes->setContentsMargins(0, 0, 0, 0);
    mes->addWidget(new QLabel(u"Referência"_s, panel_mes));
    RzMes = new QComboBox(panel_mes);
    RzMes->addItems({u"01 - QUADRIMESTRE"_s, u"02 - QUADRIMESTRE"_s, u"03 - QUADRIMESTRE"_s});
    RzMes->setCurrentIndex(-1);
    mes->addWidget(RzMes);
    panel_mes->hide();
    topo->addWidget(panel_mes);
    PREENVIO = new QWidget(this);
    auto *envio = new QHBoxLayout(PREENVIO);
    envio->setContentsMargins(0, 0, 0, 0);
    RzBitBtn3 = new QPushButton(u"Envio de Cadastros"_s, PREENVIO);
    envio->addWidget(RzBitBtn3);
    PREENVIO->hide();
    topo->addWidget(PREENVIO);
    topo->addStretch();
    raiz->addLayout(topo);

    auto *planejamento = new QGroupBox(u"Planejamento"_s, this);
    auto *lista = new QVBoxLayout(planejamento);
    RzCheckList1 = new QListWidget(planejamento);
    // The row number is the document's identity: other methods reach rows by ItemPlanejamento
    // constants, so Nomes must keep the same order.
    for (const char *t : ItemPlanejamento::Nomes) {
        auto *it = new QListWidgetItem(QString::fromUtf8(t), RzCheckList1);
        // Without ItemIsSelectable a row can be ticked but not highlighted.
        it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        it->setCheckState(Qt::Unchecked);
    }
    mostraDisponiveis();
    lista->addWidget(RzCheckList1);
    raiz->addWidget(planejamento);

    auto *botoes = new QGridLayout;
    btngerar = new QPushButton(u"&Gerar Arquivos"_s, this);
    BtnCancelar = new QPushButton(u"Cancela&r"_s, this);
    // Both buttons share one grid cell, and mostraGerando shows one or the other.
    BtnCancelar->hide();
    botoes->addWidget(btngerar, 0, 0);
    botoes->addWidget(BtnCancelar, 0, 0);
    RzBitBtn1 = new QPushButton(u"&Visualizar Arquivos Planejamento"_s, this);
    botoes->addWidget(RzBitBtn1, 0, 1);
    raiz->addLayout(botoes);

    lblarqatu = new QLabel(this);
    // A long status text is cut, never widens the form.
    lblarqatu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    progresso = new QProgressBar(this);
    // A range of 0 to 0 would make Qt draw a moving busy bar; 0 to 1 at value 0 is an idle, empty
    // one.
    progresso->setRange(0, 1);
    progresso->setValue(0);
    raiz->addWidget(lblarqatu);
    raiz->addWidget(progresso);

    const PaginasLog log = CriaPaginasLog(this);
    RzPageControl1 = log.paginas;
    lstArqs = log.lstArqs;
    Memo1 = log.Memo1;
    BitBtn1 = log.imprimeErros;
    raiz->addWidget(RzPageControl1, 1);

    // Here a section that fails is named for the file it could not make; the picture is the same.
    raiz->addWidget(CriaLegendaEstados(this, u"Problemas ao Criar o Arquivo XML"_s));

    // These are borrowed pointers: the widgets belong to the form, and m_saida, a member, is gone
    // before QWidget deletes its children.
    m_saida->lblarqatu = lblarqatu;
    m_saida->lstArqs = lstArqs;
    m_saida->Progresso = progresso;
    m_saida->Memo1 = Memo1;
    m_saida->RzPageControl1 = RzPageControl1;
    m_saida->icone = &Tfrminicial::IconeEstado;
    m_execucao = std::make_unique<TExecucaoPlanejamento>(*_dmInicial, *m_saida);
    m_execucao->mostraGerando = [this](bool gerando) {
        btngerar->setVisible(!gerando);
        BtnCancelar->setVisible(gerando);
    };
    // The quadrimester gets the focus only while its panel is visible, that is for "ATUALIZADO";
    // otherwise the document list takes it.
    m_execucao->foca = [this](int controle) {
        if (controle == TExecucaoPlanejamento::FocoQuadrimestre && panel_mes->isVisible())
            RzMes->setFocus();
        else
            RzCheckList1->setFocus();
    };

    Conecta(COMBOTIPO, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
    // itemChanged also fires when code changes a row's tick, text or flags, which is why
    // COMBOTIPOChange blocks the list's signals.
    Conecta(RzCheckList1, &QListWidget::itemChanged, this, [this](QListWidgetItem *it) { RzCheckList1Change(it); });
    Conecta(btngerar, &QPushButton::clicked, this, [this] { btngerarClick(); });
    Conecta(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    Conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Conecta(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    Conecta(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
}

// Must happen here, while the members still exist: the child widgets outlive them and are deleted
// only in the QWidget destructor, and the connected handlers use those members.
Tfrminicial::~Tfrminicial()
{
    DesligaSinais(this);
}

void Tfrminicial::RzBitBtn1Click()
{
    TFrmVisualizaPlanejamento f(this);
    f.exec();
}

void Tfrminicial::RzBitBtn3Click()
{
    TFrmCadPlanej f(this);
    f.exec();
}

// Switching the kind starts the choice afresh: ticks, log and status text are cleared before rows
// are enabled for the new kind.
void Tfrminicial::COMBOTIPOChange()
{
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    // Without the blocker each row unticked or altered below would run RzCheckList1Change. As that
    // handler stays silent, PREENVIO is hidden by hand.
    const QSignalBlocker bloqueio(RzCheckList1);
    for (int i = 0; i < RzCheckList1->count(); ++i)
        RzCheckList1->item(i)->setCheckState(Qt::Unchecked);
    PREENVIO->hide();
    // The log and memo told of a package of the other kind; they are not this one's.
    m_saida->limpa();
    m_saida->alteraLabel(QString());
    QListWidgetItem *ppa = RzCheckList1->item(ItemPlanejamento::PPA);
    const auto habilita = [this](int i, bool sim) {
        QListWidgetItem *it = RzCheckList1->item(i);
        it->setFlags(sim ? (it->flags() | Qt::ItemIsEnabled) : (it->flags() & ~Qt::ItemIsEnabled));
    };
    // Covers "INICIAL" (0) and no choice (-1). With no choice most rows stay enabled, so that
    // ticking one can bring up the warning in RzCheckList1Change.
    if (COMBOTIPO->currentIndex() < 1) {
        panel_mes->hide();
        habilita(ItemPlanejamento::Cadastro, true);
        habilita(ItemPlanejamento::PPA, false);
        ppa->setText(u"PPA (Arquivo Inicial não é necessário para "_s + DM->QrCliente.field(u"MEXER"_s).asString() + u')');
        for (int i : {ItemPlanejamento::LDO, ItemPlanejamento::LOA, ItemPlanejamento::Reenvio})
            habilita(i, true);
    } else {
        for (int i = 0; i <= ItemPlanejamento::Reenvio; ++i)
            habilita(i, true);
        panel_mes->show();
        ppa->setText(u"PPA"_s);
    }
    mostraDisponiveis();
}

void Tfrminicial::mostraDisponiveis()
{
    // Documents whose generator this program does not have are not offered.
    for (int i = 0; i < RzCheckList1->count(); ++i)
        RzCheckList1->item(i)->setHidden(!TExecucaoPlanejamento::itemDisponivel(i, COMBOTIPO->currentIndex()));
}

// The warning does not undo the tick; picking a kind from the popup does, since COMBOTIPOChange
// unticks every row.
void Tfrminicial::RzCheckList1Change(QListWidgetItem *item)
{
    if (COMBOTIPO->currentIndex() < 0 && item && item->checkState() == Qt::Checked) {
        DialogService::show({TituloAtencao(), u"Especifique primeiramente o tipo de pacote!"_s, {}, Dlg::Warning, Dlg::Ok, 0});
        COMBOTIPO->setFocus();
        COMBOTIPO->showPopup();
    }
    // Reads the re-send row itself rather than item, so the result is right whichever row changed.
    PREENVIO->setVisible(RzCheckList1->item(ItemPlanejamento::Reenvio)->checkState() == Qt::Checked);
}

void Tfrminicial::btngerarClick()
{
    TPedidoPlanejamento pedido;
    // Indexes go as they are, so -1 tells the run that nothing was chosen.
    pedido.pacote = {COMBOTIPO->currentIndex(), RzMes->currentIndex()};
    for (int i = 0; i < RzCheckList1->count(); ++i) {
        const QListWidgetItem *it = RzCheckList1->item(i);
        // A row can stay ticked while hidden or disabled, so the tick alone is not enough.
        pedido.itens[i] = !it->isHidden() && (it->flags() & Qt::ItemIsEnabled) && it->checkState() == Qt::Checked;
    }
    m_execucao->executa(pedido);
    FocoDeVoltaAoForm(this, btngerar);
}

void Tfrminicial::BtnCancelarClick()
{
    m_execucao->Tag = 1;
}

// An empty memo still gives one empty line, and "a\n\nb" gives three.
std::unique_ptr<RelatorioErros> Tfrminicial::relatorioErros() const
{
    return _dmInicial->relatorio_erros(Memo1->toPlainText().split(u'\n'));
}

void Tfrminicial::BitBtn1Click()
{
    // The temporary pointer keeps the report alive until preview returns.
    relatorioErros()->preview(this);
}
