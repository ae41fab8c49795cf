/*
 * Builds the window where a month, a package type, an entity and a set of documents are chosen,
 * and starts the XML generation over them. Month and package type decide which rows may be ticked,
 * the builders held by ConstrutoresMensais limit that further, and the ticks drive the side
 * buttons and the pension boxes. While the form changes ticks itself m_aplicando is set, so the
 * rules are put off and run once afterwards. BtngerarClick copies the choices into _dmMensais,
 * lends it the form's widgets and calls GerarXML; m_emExecucao marks that stretch.
 */
#include "monthly/generator/tfrmmensais.h"

#include "monthly/generator/construtoresmensais.h"
#include "report/relatorioerros.h"
#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "report/report.h"
#include "acao/acaoguardada.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/encerramento.h"
#include "shell/fonteinterface.h"
#include "shell/formatsettings.h"
#include "shell/frmprincipaltreska.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/evtimeedit.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/rotuloelidido.h"
#include "ui/paginaslog.h"
#include "ui/teclafoco.h"
#include "ui/desligasinais.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The position is the combo index the rules test: 0 to 11 are the calendar months, 12 and 13 the
// two closings. Moving a text would shift the quarter tests (2, 5, 8, 11), mesFechamento and the
// month number handed to the conciliation form.
const char *const Meses[] = { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
    "Setembro", "Outubro", "Novembro", "Dezembro", "13º Encerramento Parcial", "14º Encerramento Final" };
// A text's position is its row in RzCheckList1, and constants such as ContaContabil are used as
// row numbers, so the two must keep the same order. Loops over the rows count on five entries.
const char *const Itens[] = { "CADASTROS-CONTABEIS", "CONTA-CONTABIL", "CONTA-CORRENTE",
    "CONCILIAÇÃO BANCÁRIA", "INSTIT. PREVIDÊNCIA" };

// Wraps a layout in a widget, so that a group of controls can be hidden or disabled in one call.
// The widget takes over the layout and pai owns the widget.
QWidget *painel(QWidget *pai, QLayout *layout)
{
    auto *w = new QWidget(pai);
    w->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    return w;
}

} // namespace

// Widgets come first, then connections, then the first availability pass. The handlers reach the
// widgets through the members, and the index and tick settings made while building start no rules
// because ligaEventos has not run yet.
Tfrmmensais::Tfrmmensais(QWidget *parent)
    : QWidget(parent)
    , _dmMensais(new TdmMensais(this))
{
    setObjectName(QStringLiteral("frmmensais"));
    setWindowTitle(QStringLiteral("Movimentos Contábeis"));
    _dmMensais->GERA_CODIGO_TRESKA = false;
    _dmMensais->janela = this;

    // The steps create the widgets in Tab order: keep them in this sequence.
    auto *raiz = new QVBoxLayout(this);
    criaTitulo(raiz);
    criaEscolhas(raiz);
    criaDocumentos(raiz);
    criaAbasLog(raiz);
    criaAndamento(raiz);
    criaPartes(raiz);
    QAction *parcial = criaRodape(raiz);
    ligaEventos(parcial);
    const ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    ligaBotoesLaterais(c);
    criaMenuPrevidencia(c);

    {
        // habilitaItem changes flags and may untick rows, which comes back through itemChanged;
        // with m_aplicando set, itemAlterado notes a changed tick without running the rules.
        // Asking true for the five rows still leaves disabled those whose document has no builder.
        const QScopedValueRollback<bool> guarda(m_aplicando, true);
        for (int item = 0; item < 5; ++item)
            habilitaItem(item, true);
    }

    // Enter presses the focused button, as Space does.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);

    criaPesquisaEmpresa();
}

void Tfrmmensais::criaTitulo(QVBoxLayout *raiz)
{
    auto *titulo = new QLabel(QStringLiteral("Gerar Arquivos XML - Movimentos Contabeis"), this);
    titulo->setStyleSheet(
        QStringLiteral("font-weight: bold; color: white; background: rgb(64,128,128); padding: 4px;"));
    raiz->addWidget(titulo);
}

void Tfrmmensais::criaEscolhas(QVBoxLayout *raiz)
{
    auto *escolhas = new QGridLayout;
    criaMesETipo(escolhas);
    criaEntidade(escolhas);
    raiz->addLayout(escolhas);
}

void Tfrmmensais::criaMesETipo(QGridLayout *escolhas)
{
    RzMes = new QComboBox(this);
    for (const char *m : Meses)
        RzMes->addItem(QString::fromUtf8(m));
    RzMes->setMaxVisibleItems(14);
    // A combo makes its first entry current once it is filled; -1 puts it back to no choice, which
    // the rules treat as neither a common month nor a closing.
    RzMes->setCurrentIndex(-1);
    COMBOTIPO = new QComboBox(this);
    COMBOTIPO->addItems({ QStringLiteral("BALANCETE-ISOLADO"), QStringLiteral("BALANCETE-CONJUNTO") });
    // Index 0 is the isolated package and 1 the joint one, as isolado and aplicaTipo test; with -1
    // a tick in the list brings the request to choose the type first.
    COMBOTIPO->setCurrentIndex(-1);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    escolhas->addWidget(RzMes, 1, 0);
    escolhas->addWidget(new QLabel(QStringLiteral("Tipo de Pacote a ser gerado"), this), 0, 1);
    escolhas->addWidget(COMBOTIPO, 1, 1);
}

void Tfrmmensais::criaEntidade(QGridLayout *escolhas)
{
    auto *entidade = new QHBoxLayout;
    Editempresa = new QLineEdit(this);
    // Digits or nothing: an empty field is acceptable too, so editingFinished still fires for it
    // and EditempresaExit can clear the entity.
    Editempresa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Editempresa));
    Editempresa->installEventFilter(this);
    BtnconsultaPre = new QPushButton(QStringLiteral("..."), this);
    BtnconsultaPre->setToolTip(QStringLiteral("Consulta tabela de Vinculos"));
    Labelempresa = new RotuloElidido(this);
    entidade->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    entidade->addWidget(Editempresa);
    entidade->addWidget(BtnconsultaPre);
    entidade->addWidget(Labelempresa, 1);
    PnEntidade = painel(this, entidade);
    PnEntidade->hide();
    NENTIDADE = new RotuloElidido(this);
    PnlNENTIDADE = painel(this, new QHBoxLayout);
    PnlNENTIDADE->layout()->addWidget(NENTIDADE);
    PnlNENTIDADE->hide();
    // The entity lines keep their place when hidden: the documents' list below must not move under
    // the pointer when a code is typed.
    for (QWidget *w : { PnEntidade, PnlNENTIDADE }) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    // Ignored takes the text's width out of the layout's reckoning, so a long entity name cannot
    // widen the form.
    Labelempresa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    NENTIDADE->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The name line keeps one height, written or empty: in some fonts the empty label is the taller.
    NENTIDADE->setFixedHeight(qMax(NENTIDADE->sizeHint().height(), NENTIDADE->fontMetrics().height()));
    escolhas->addWidget(PnEntidade, 2, 0, 1, 2);
    escolhas->addWidget(PnlNENTIDADE, 3, 0, 1, 2);
}

void Tfrmmensais::criaDocumentos(QVBoxLayout *raiz)
{
    auto *documentos = new QGroupBox(QStringLiteral("Balancetes Mensais"), this);
    auto *docLayout = new QHBoxLayout(documentos);
    criaListaDocumentos(documentos, docLayout);
    criaCaixasPrevidencia(documentos, docLayout);
    criaBotoesDocumentos(documentos, docLayout);
    raiz->addWidget(documentos);
}

void Tfrmmensais::criaListaDocumentos(QWidget *documentos, QHBoxLayout *docLayout)
{
    RzCheckList1 = new QListWidget(documentos);
    for (const char *item : Itens) {
        auto *it = new QListWidgetItem(QString::fromUtf8(item), RzCheckList1);
        it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        it->setCheckState(Qt::Unchecked);
    }
    docLayout->addWidget(RzCheckList1);
}

void Tfrmmensais::criaCaixasPrevidencia(QWidget *documentos, QHBoxLayout *docLayout)
{
    auto *prev = new QVBoxLayout;
    Ckcadfundo = new QCheckBox(QStringLiteral("Cadastro dos Fundos de Invest."), documentos);
    Ckmovfundo = new QCheckBox(QStringLiteral("Movimento dos Fundos de Invest."), documentos);
    ckRecFundo = new QCheckBox(QStringLiteral("Receita Previdênciaria (DRPA)"), documentos);
    CKRENT = new QCheckBox(QStringLiteral("Rentabilidade Investimentos (DREI)"), documentos);
    CkCadParc = new QCheckBox(QStringLiteral("Cadastro Parcelamento com RPPS"), documentos);
    CkMovParc = new QCheckBox(QStringLiteral("Movimento Parcelamento com RPPS"), documentos);
    // caixasPrevidencia reads the six members, so they must be created before this loop; its order
    // is also their order on the form.
    for (QCheckBox *c : caixasPrevidencia()) {
        prev->addWidget(c);
        c->hide();
    }
    docLayout->addLayout(prev);
}

void Tfrmmensais::criaBotoesDocumentos(QWidget *documentos, QHBoxLayout *docLayout)
{
    auto *botoes = new QVBoxLayout;
    RzBitBtn1 = new QPushButton(QStringLiteral("Conciliação Bancária"), documentos);
    // The rules act on the panel, while ligaBotoesLaterais enables the button itself by its
    // builder. Both must be enabled for a click to get through, so showing the panel cannot wake a
    // button that has no builder.
    PbtnConcilia = painel(documentos, new QVBoxLayout);
    PbtnConcilia->layout()->addWidget(RzBitBtn1);
    PbtnConcilia->hide();
    RzBitBtn3 = new QPushButton(QStringLiteral("Reenvio de Cadastros"), documentos);
    Pbtnreenvio = painel(documentos, new QVBoxLayout);
    Pbtnreenvio->layout()->addWidget(RzBitBtn3);
    Pbtnreenvio->hide();
    Pbtnreenvio->setEnabled(false);
    // The tag chooses the form the click opens: 0 for Reenvio, another value for ReenvioEntidade.
    // aplicaTipo sets 3 for the joint package and aplicaRegrasDocumentos sets 0 again for the
    // isolated one.
    Pbtnreenvio->setProperty("Tag", 0);
    btnPrev = new QPushButton(QStringLiteral("Previdência"), documentos);
    PopPrev = new QMenu(btnPrev);
    btnPrev->setMenu(PopPrev);
    PbtnFund = painel(documentos, new QVBoxLayout);
    PbtnFund->layout()->addWidget(btnPrev);
    PbtnFund->hide();
    PbtnFund->setEnabled(false);
    for (QWidget *w : { PbtnConcilia, Pbtnreenvio, PbtnFund })
        botoes->addWidget(w);
    RzBitBtn2 = new QPushButton(QStringLiteral("Carrega XML Entidades"), documentos);
    botoes->addWidget(RzBitBtn2);
    botoes->addStretch();
    docLayout->addLayout(botoes);
}

void Tfrmmensais::criaAbasLog(QVBoxLayout *raiz)
{
    RzPageControl1 = new QTabWidget(this);
    criaLogArquivos();
    criaLogErros();
    RzPageControl1->setCurrentIndex(1);
    raiz->addWidget(RzPageControl1, 1);
}

void Tfrmmensais::criaLogArquivos()
{
    LstArqs = new QTreeWidget(RzPageControl1);
    LstArqs->setHeaderLabels(
        { QStringLiteral("Nome"), QStringLiteral("Regs."), QStringLiteral("Descrição") });
    LstArqs->setColumnWidth(0, 320);
    LstArqs->setColumnWidth(2, 210);
    LstArqs->setRootIsDecorated(false);
    LstArqs->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstArqs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MostraNomesInteiros(LstArqs);
    // An empty list would take the focus without showing it: Tab passes it by until it has a row.
    const auto focoDaLista = [this] {
        LstArqs->setFocusPolicy(LstArqs->topLevelItemCount() > 0 ? Qt::StrongFocus : Qt::ClickFocus);
    };
    focoDaLista();
    // Inserted and removed share one signature and can go through one loop; modelReset has another
    // and is connected apart. It is needed as well, since QTreeWidget::clear reports a reset and
    // not removed rows.
    for (auto sinal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        Conecta(LstArqs->model(), sinal, this, focoDaLista);
    Conecta(LstArqs->model(), &QAbstractItemModel::modelReset, this, focoDaLista);
    RzPageControl1->addTab(LstArqs, QStringLiteral("Log Arquivos"));
}

void Tfrmmensais::criaLogErros()
{
    auto *erros = new QWidget(RzPageControl1);
    auto *errosLayout = new QVBoxLayout(erros);
    errosLayout->addWidget(new QLabel(QStringLiteral("Erros encontrados"), erros));
    Memo1 = new QPlainTextEdit(erros);
    Memo1->setReadOnly(true);
    // Read from the keyboard too: the focus shows as its cursor.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setStyleSheet(QStringLiteral("color: red;"));
    Memo1->setFont(FonteDeLarguraFixa());
    errosLayout->addWidget(Memo1);
    BitBtn1 = new QPushButton(QStringLiteral("Imprimir Erros"), erros);
    errosLayout->addWidget(BitBtn1);
    RzPageControl1->addTab(erros, QStringLiteral("Log Erros"));
}

void Tfrmmensais::criaAndamento(QVBoxLayout *raiz)
{
    Lblarqatu = new QLabel(QStringLiteral("Status"), this);
    // A long status text is cut, never widens the form.
    Lblarqatu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Progresso = new QProgressBar(this);
    Progtotal = new QProgressBar(this);
    for (QProgressBar *b : { Progresso, Progtotal }) {
        // A range of 0 to 1 at value 0 draws an empty bar; 0 to 0 would make Qt show the moving
        // busy bar instead.
        b->setRange(0, 1);
        b->setValue(0);
    }
    raiz->addWidget(Lblarqatu);
    raiz->addWidget(Progresso);
    raiz->addWidget(Progtotal);
    raiz->addWidget(CriaLegendaEstados(this, {}, true));
}

void Tfrmmensais::criaPartes(QVBoxLayout *raiz)
{
    auto *partes = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        Check[i] = new QCheckBox(QStringLiteral("Parte %1").arg(i + 1), this);
        // Ticked from the start, so a user who does not open this panel leaves the seven parts
        // chosen. The boxes go to the run through tela.check whether the panel is shown or not.
        Check[i]->setChecked(true);
        partes->addWidget(Check[i]);
    }
    PanelParte = painel(this, partes);
    PanelParte->hide();
    raiz->addWidget(PanelParte);
}

// Gives back the context menu action, which is kept in no member, so that ligaEventos can connect
// it. Evfim owns it.
QAction *Tfrmmensais::criaRodape(QVBoxLayout *raiz)
{
    auto *rodape = new QGridLayout;
    BtnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    Btngerar = new QPushButton(QStringLiteral("&Gerar Arquivos"), this);
    // The tag doubles as the cancel mark: BtnCancelarClick sets it to 1, and BtngerarClick hands
    // its value to the data module.
    Btngerar->setProperty("Tag", 0);
    rodape->addWidget(BtnCancelar, 0, 0);
    rodape->addWidget(Btngerar, 0, 0);
    // Cancelar lies under Gerar: shown only while Gerar is hidden, it is no Tab stop under it.
    BtnCancelar->hide();
    // The filter watches Gerar being shown and hidden, so whoever hides it brings Cancelar up
    // without a further call.
    Btngerar->installEventFilter(this);
    Evfim = new TEvTimeEdit(this);
    Evfim->setReadOnly(true);
    // Shown, never edited: the focus would highlight its hour.
    Evfim->setFocusPolicy(Qt::NoFocus);
    Evfim->setStyleSheet(QStringLiteral("color: red;"));
    Evfim->setTimeValue(QTime(0, 0));
    Evfim->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *parcial = new QAction(QStringLiteral("Criar xml parcialmente"), Evfim);
    Evfim->addAction(parcial);
    // Both stay out of sight: Evinicio holds the start time from which Timer1Timer counts, and
    // Evtime the time of the last tick.
    Evinicio = new TEvTimeEdit(this);
    Evinicio->hide();
    Evtime = new TEvTimeEdit(this);
    Evtime->hide();
    rodape->addWidget(Evfim, 0, 1);
    raiz->addLayout(rodape);
    Timer1 = new QTimer(this);
    // One tick a second. The timer is not started here; the run gets it through tela.Timer1.
    Timer1->setInterval(1000);
    DIR = new QStatusBar(this);
    raiz->addWidget(DIR);
    return parcial;
}

void Tfrmmensais::ligaEventos(QAction *parcial)
{
    Conecta(COMBOTIPO, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
    Conecta(RzMes, &QComboBox::currentIndexChanged, this, [this] { RzMesChange(); });
    Conecta(RzCheckList1, &QListWidget::itemChanged, this, [this](QListWidgetItem *it) { itemAlterado(it); });
    // clicked fires for the user's click and not for setChecked, so unticking these boxes from
    // code brings up no notice about the month.
    Conecta(CKRENT, &QCheckBox::clicked, this, [this] { CKRENTClick(); });
    Conecta(CkCadParc, &QCheckBox::clicked, this, [this] { CkParcClick(CkCadParc); });
    Conecta(CkMovParc, &QCheckBox::clicked, this, [this] { CkParcClick(CkMovParc); });
    Conecta(parcial, &QAction::triggered, this, [this] { Criarxmlparcialmente1Click(); });
    Conecta(Editempresa, &QLineEdit::editingFinished, this, [this] { EditempresaExit(); });
    Conecta(BtnconsultaPre, &QPushButton::clicked, this, [this] { BtnconsultaPreClick(); });
    Conecta(Btngerar, &QPushButton::clicked, this, [this] { BtngerarClick(); });
    Conecta(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    Conecta(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// The enabled states are fixed here, from the builders registered when the form is built. The
// handlers look the builder up again at click time and test it before the call.
void Tfrmmensais::ligaBotoesLaterais(const ConstrutoresMensais &c)
{
    RzBitBtn1->setEnabled(bool(c.ContaConciliacao));
    // The month goes as two digits counted from 1: March is index 2 and becomes "03", December is
    // index 11 and becomes "12".
    Conecta(RzBitBtn1, &QPushButton::clicked, this, [this] {
        if (const auto &abre = ConstrutoresMensais::instancia().ContaConciliacao)
            abre(this, _dmMensais->ENTIDADE,
                QStringLiteral("%1").arg(RzMes->currentIndex() + 1, 2, 10, QLatin1Char('0')));
    });
    RzBitBtn2->setEnabled(bool(c.CarregaXML));
    Conecta(RzBitBtn2, &QPushButton::clicked, this, [this] {
        if (const auto &abre = ConstrutoresMensais::instancia().CarregaXML)
            abre(this);
    });
    // Until both re-send forms exist the button would do nothing.
    RzBitBtn3->setEnabled(bool(c.Reenvio) && bool(c.ReenvioEntidade));
    Conecta(RzBitBtn3, &QPushButton::clicked, this, [this] {
        const auto &c = ConstrutoresMensais::instancia();
        const auto &abre = Pbtnreenvio->property("Tag").toInt() != 0 ? c.ReenvioEntidade : c.Reenvio;
        if (abre)
            abre(this);
    });
}

void Tfrmmensais::criaMenuPrevidencia(const ConstrutoresMensais &c)
{
    // Adds one entry to a menu and disables it when its builder is absent. That matters beyond
    // looks: these actions call the builder without testing it, and calling an empty std::function
    // throws.
    const auto itemMenu
        = [this](QMenu *menu, const QString &texto, std::function<void()> acao, bool disponivel) {
              QAction *a = menu->addAction(texto);
              a->setEnabled(disponivel);
              Conecta(a, &QAction::triggered, this, std::move(acao));
          };
    // Read when an entry is chosen, not when the menu is built, so the call gets the entity of
    // that moment. With no entity the empty text turns into 0.
    const auto empresa = [this] { return _dmMensais->ENTIDADE.toInt(); };
    itemMenu(
        PopPrev, QStringLiteral("Fundo de Investimento"),
        [this] { ConstrutoresMensais::instancia().RIRPP(this); }, bool(c.RIRPP));
    itemMenu(
        PopPrev, QStringLiteral("Receitas Previdênciarias (DRPA)"),
        [this, empresa] { ConstrutoresMensais::instancia().CadDRPA(this, empresa()); }, bool(c.CadDRPA));
    itemMenu(
        PopPrev, QStringLiteral("Rentabilidade de Investimentos (DREI)"),
        [this, empresa] { ConstrutoresMensais::instancia().CadDREI(this, empresa()); }, bool(c.CadDREI));
    QMenu *parcelamento = PopPrev->addMenu(QStringLiteral("Parcelamento com RPPS"));
    itemMenu(
        parcelamento, QStringLiteral("Cadastro"),
        [this, empresa] { ConstrutoresMensais::instancia().CadDParc(this, empresa()); }, bool(c.CadDParc));
    itemMenu(
        parcelamento, QStringLiteral("Movimento"),
        [this, empresa] { ConstrutoresMensais::instancia().MovDParc(this, empresa()); }, bool(c.MovDParc));
}

// Fills the replaceable look-up with the real dialog, which offers the entities with GERA_TRESKA
// 'S' plus the client's own. Code and name are copied out before the dialog, a local object, is
// destroyed.
void Tfrmmensais::criaPesquisaEmpresa()
{
    pesquisaEmpresa = [this]() -> std::optional<QPair<int, QString>> {
        TFrmPesquisaEmpresa pesquisa(this, DM->Conexao);
        pesquisa.cdsLocEmpresa.setCommandText(
            QStringLiteral("select EMPRESA, NOME from TABEMPRESA where GERA_TRESKA = 'S' or EMPRESA = :CADCLI "
                           "order by NOME"));
        pesquisa.cdsLocEmpresa.setParam(QStringLiteral("CADCLI"), DM->CADCLI->FEmpresa);
        // An accepted dialog can still have an empty list, and then there is no row to read; it
        // counts as a cancel.
        if (pesquisa.exec() != QDialog::Accepted || pesquisa.cdsLocEmpresa.isEmpty())
            return std::nullopt;
        return QPair<int, QString>(pesquisa.cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asInt(),
            pesquisa.cdsLocEmpresa.field(QStringLiteral("NOME")).asString().trimmed());
    };
}

Tfrmmensais::~Tfrmmensais()
{
    // Done while the form's members are still alive: the child widgets are destroyed later, in the
    // QWidget destructor, and a handler called from there would reach into members that are gone.
    DesligaSinais(this);
}

std::array<QCheckBox *, 6> Tfrmmensais::caixasPrevidencia() const
{
    return { Ckcadfundo, Ckmovfundo, ckRecFundo, CKRENT, CkCadParc, CkMovParc };
}

// Tells whether a builder is registered for the row's document. A number that is none of the five
// rows gives false.
bool Tfrmmensais::itemDisponivel(int item)
{
    const ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    switch (item) {
    case CadastrosContabeis:
        return bool(c.cadastros);
    case ContaContabil:
        return bool(c.ContasContabeis);
    case ContaCorrente:
        return bool(c.contasCorrentes);
    case ConciliacaoBancaria:
        return bool(c.Conciliacao);
    case InstitPrevidencia:
        // The pension row stands for six documents, so one builder is enough to offer it;
        // habilitaItem then enables the boxes one by one.
        return c.FundoInvestCad || c.FundoInvestMov || c.RecFundoInvest || c.Rentabilidade || c.CadParcRPPS
            || c.MovParcRPPS;
    }
    return false;
}

bool Tfrmmensais::itemMarcado(int item) const
{
    // item must be a row of the list, 0 to 4, because QListWidget::item gives a null pointer
    // outside it. The same holds for itemHabilitado, marcaItem and habilitaItem.
    return RzCheckList1->item(item)->checkState() == Qt::Checked;
}

bool Tfrmmensais::itemHabilitado(int item) const
{
    // Reads the row's own flag and not the state of the widget, so the answer stays right while
    // controlesDaExecucao has the whole list disabled.
    return RzCheckList1->item(item)->flags().testFlag(Qt::ItemIsEnabled);
}

void Tfrmmensais::marcaItem(int item, bool marcado)
{
    // A changed tick comes back through itemAlterado, so code that sets several rows holds
    // m_aplicando to keep the rules from running between two of them.
    RzCheckList1->item(item)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// The list reports flag changes as item changes too: only a changed tick is a change of the documents.
// A tick the form itself makes runs the rules once its handler ends (see aplicaRegrasPendentes).
void Tfrmmensais::itemAlterado(QListWidgetItem *it)
{
    const int item = RzCheckList1->row(it);
    // row gives -1 for an item that is not in the list.
    if (item < 0 || item >= int(m_marcas.size()))
        return;
    const bool marcado = it->checkState() == Qt::Checked;
    if (m_marcas[item] == marcado)
        return;
    // Stored before the rules run: ticks they set come back through this method and must be
    // compared with the new state.
    m_marcas[item] = marcado;
    if (m_aplicando) {
        m_regrasPendentes = true;
        return;
    }
    RzCheckList1Change(item);
}

void Tfrmmensais::aplicaRegrasPendentes()
{
    if (!m_regrasPendentes)
        return;
    // One flag stands for any number of ticks changed under m_aplicando: unticking several rows in
    // aplicaTipo costs a single pass here.
    m_regrasPendentes = false;
    // Without a package type nothing can be ticked by the user, and the form's own unticking shows nothing.
    if (COMBOTIPO->currentIndex() == -1)
        return;
    aplicaRegrasDocumentos();
    // With both account rows off the pair counts as unticked again, so at month index 13 the next
    // tick sets both.
    if (!itemMarcado(ContaContabil) && !itemMarcado(ContaCorrente))
        Marcado = false;
}

// Enabling is a request, granted where itemDisponivel finds a builder; disabling also unticks the
// row. The call sets the pension boxes by their builders too, whatever the row, and
// controlesDaExecucao relies on that.
void Tfrmmensais::habilitaItem(int item, bool habilita)
{
    QListWidgetItem *it = RzCheckList1->item(item);
    const bool pode = habilita && itemDisponivel(item);
    const Qt::ItemFlags flags = pode ? (it->flags() | Qt::ItemIsEnabled) : (it->flags() & ~Qt::ItemIsEnabled);
    // setFlags reports an item change even when the flags are equal, hence the test before it.
    if (flags != it->flags())
        it->setFlags(flags);
    if (!pode)
        it->setCheckState(Qt::Unchecked);
    // Pension boxes whose document has no builder stay off.
    const ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    Ckcadfundo->setEnabled(bool(c.FundoInvestCad));
    Ckmovfundo->setEnabled(bool(c.FundoInvestMov));
    ckRecFundo->setEnabled(bool(c.RecFundoInvest));
    CKRENT->setEnabled(bool(c.Rentabilidade));
    CkCadParc->setEnabled(bool(c.CadParcRPPS));
    CkMovParc->setEnabled(bool(c.MovParcRPPS));
}

void Tfrmmensais::desmarcaPrevidencia()
{
    for (QCheckBox *c : caixasPrevidencia())
        c->setChecked(false);
}

void Tfrmmensais::mostraPrevidencia(bool mostra)
{
    // Hiding leaves the ticks as they are; code that drops the pension documents also calls
    // desmarcaPrevidencia.
    for (QCheckBox *c : caixasPrevidencia())
        c->setVisible(mostra);
}

bool Tfrmmensais::isolado() const
{
    return COMBOTIPO->currentIndex() == 0;
}

bool Tfrmmensais::mesFechamento() const
{
    return RzMes->currentIndex() == 12 || RzMes->currentIndex() == 13;
}

int Tfrmmensais::exercicio() const
{
    // 0 stands for missing client data and lies below the 2022 limit in restringeItens, so that
    // limit then holds nothing back.
    return DM && DM->CADCLI ? DM->CADCLI->exercicio() : 0;
}

void Tfrmmensais::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ExecutaGuardada([this] { FormActivate(); });
}

void Tfrmmensais::closeEvent(QCloseEvent *event)
{
    // The close can arrive in the middle of GerarXML, which still works with this form's widgets.
    // Ignoring the event keeps the form open until the run has returned.
    if (m_emExecucao) {
        ExecutaGuardada([] { MensagemDlg(TFrmPrincipalTreska::MensagemExecucaoAtiva(), Dlg::Warning, Dlg::Ok); });
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Esc closes the form as its window's Fechar does, once no control took it (an open list closes first).
void Tfrmmensais::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        fecha();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Tfrmmensais::fecha()
{
    // In the main window the form is the content of an MDI subwindow. Closing that asks the
    // content to close as well, so the check in closeEvent holds on this path too.
    if (auto *janela = qobject_cast<QMdiSubWindow *>(parentWidget()))
        janela->close();
    else
        close();
}

// What a run left on screen belongs to its month and entity.
void Tfrmmensais::limpaExecucaoAnterior()
{
    // During a run the logs and bars belong to the run that is filling them.
    if (m_emExecucao)
        return;
    _dmMensais->limpaTela();
    LstArqs->clear();
    Memo1->clear();
    Lblarqatu->setText(QStringLiteral("Status"));
    Evfim->setTimeValue(QTime(0, 0));
    // The data module keeps progress objects of its own beside the form's bars. Both are put back,
    // the bars to the empty range that criaAndamento gave them.
    for (BarraProgresso *b : { &_dmMensais->tela.Progresso, &_dmMensais->tela.Progtotal }) {
        b->setVista({});
        b->setTotal(0);
        b->setCompleto(0);
    }
    for (QProgressBar *b : { Progresso, Progtotal }) {
        b->setRange(0, 1);
        b->setValue(0);
    }
}

bool Tfrmmensais::eventFilter(QObject *watched, QEvent *event)
{
    // isHidden tells whether Gerar itself was hidden. When the whole form is hidden Gerar gets a
    // Hide event too, but isHidden stays false and Cancelar does not come up; isVisible would not
    // tell the two cases apart.
    if (watched == Btngerar && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        BtnCancelar->setVisible(Btngerar->isHidden());
    if (watched == Editempresa) {
        // 0 means the event does not move the focus, and it goes on to the field. Otherwise the
        // sign chooses next or previous, and returning true keeps the key from the field.
        if (const int direcao = DirecaoFoco(event)) {
            focusNextPrevChild(direcao > 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrmmensais::FormActivate()
{
    if (!DM || !DM->CADCLI)
        return;
    // Opened first, since the year and the CNPJ below are read from its fields. A year of 2021
    // gives the key "DIR2021".
    DM->CADCLI->Abre();
    AnoBase = DM->CADCLI->FExercicio;
    DIR->showMessage(QStringLiteral(" Salvar XML em \"")
        + _dmMensais->CAMINHO(DM->CADCLI->FCNPJ, QStringLiteral("DIR") + AnoBase) + QStringLiteral("\""));
}

void Tfrmmensais::limpaEntidade()
{
    // Editempresa is left alone here: EditempresaExit calls this for a field that is already
    // empty, and clears an unknown code itself.
    PnlNENTIDADE->hide();
    Labelempresa->clear();
    NENTIDADE->clear();
    _dmMensais->ENTIDADE.clear();
}

void Tfrmmensais::aplicaEntidade(int empresa, const QString &nome)
{
    // Code, one blank, name: aplicaTipo gets the name back by cutting at the first blank, so "12
    // Prefeitura" gives "Prefeitura". Another separator would break that.
    NENTIDADE->setText(QString::number(empresa) + QLatin1Char(' ') + nome);
    _dmMensais->ENTIDADE = QString::number(empresa);
}

// Makes the client's own entity, the one in CADCLI, the current one and shows its name line. One
// row is read; with no match ENTIDADE is left empty, which aplicaTipo tests before filling the
// field.
void Tfrmmensais::defineEntidadeCadcli()
{
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT T.EMPRESA, T.NOME FROM TABEMPRESA T JOIN CADCLI C ON C.EMPRESA = "
                       "T.EMPRESA"));
    q.open();
    if (q.eof()) {
        PnlNENTIDADE->hide();
        NENTIDADE->clear();
        _dmMensais->ENTIDADE.clear();
        return;
    }
    const int empresa = q.field(0).asInt();
    const QString nome = q.field(1).asString().trimmed();
    aplicaEntidade(empresa, nome);
    PnlNENTIDADE->show();
}

void Tfrmmensais::COMBOTIPOChange()
{
    limpaExecucaoAnterior();
    {
        // The inner block ends the guard before the pending rules run. Ticks dropped inside it are
        // answered once, after the rows and panels of the new type are set.
        const QScopedValueRollback<bool> guarda(m_aplicando, true);
        aplicaTipo();
    }
    aplicaRegrasPendentes();
}

// Starts by switching the package flags off, unticking the documents and emptying the entity; one
// branch then sets up the chosen package. With no type chosen neither branch runs and that bare
// state remains.
void Tfrmmensais::aplicaTipo()
{
    TdmMensais &dm = *_dmMensais;
    dm.CONJUNTO = dm.GERA_ISOLADO = dm.CONSOLIDADO = false;
    dm.gravatabela = true;
    for (int item = 0; item < 5; ++item)
        marcaItem(item, false);
    PnlNENTIDADE->hide();
    NENTIDADE->clear();
    dm.ENTIDADE.clear();
    Pbtnreenvio->hide();
    const int mes = RzMes->currentIndex();
    if (isolado()) {
        dm.GERA_ISOLADO = dm.gravatabela = true;
        habilitaItem(CadastrosContabeis, true);
        // No month (-1) and the closings (12 and 13) offer neither conciliation nor pension
        // documents.
        const bool mesComum = mes >= 0 && mes <= 11;
        habilitaItem(ConciliacaoBancaria, mesComum);
        habilitaItem(InstitPrevidencia, mesComum);
        if (!mesComum)
            PbtnConcilia->hide();
        // The rows were unticked above, so this hides the button for now; aplicaRegrasDocumentos
        // shows it once CadastrosContabeis is ticked.
        Pbtnreenvio->setVisible(itemMarcado(CadastrosContabeis));
        Pbtnreenvio->setEnabled(itemMarcado(CadastrosContabeis));
        // Counts the entities that EditempresaExit would accept. A COUNT gives one row even over
        // an empty table, so the field is read without testing eof.
        db::Query q(DM->Conexao,
            QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE GERA_TRESKA = 'S' OR EMPRESA = "
                           "(SELECT FIRST 1 EMPRESA FROM CADCLI)"));
        q.open();
        // With more than one entity the user gets the field, filled with the client's own as the
        // default. defineEntidadeCadcli shows the name line when it finds that entity, so the line
        // is hidden again after it: the label beside the field says the same.
        if (q.field(0).asInt() > 1) {
            PnlNENTIDADE->hide();
            PnEntidade->show();
            defineEntidadeCadcli();
            PnlNENTIDADE->hide();
            if (!dm.ENTIDADE.isEmpty()) {
                Editempresa->setText(dm.ENTIDADE);
                Labelempresa->setText(NENTIDADE->text().section(QLatin1Char(' '), 1));
            }
        } else {
            defineEntidadeCadcli();
        }
    } else if (COMBOTIPO->currentIndex() == 1) {
        PbtnConcilia->hide();
        Editempresa->clear();
        Labelempresa->clear();
        PnEntidade->hide();
        // The joint package is left with the two account rows, ContaContabil and ContaCorrente.
        for (int item : { CadastrosContabeis, ConciliacaoBancaria, InstitPrevidencia })
            habilitaItem(item, false);
        Pbtnreenvio->show();
        Pbtnreenvio->setEnabled(true);
        Pbtnreenvio->setProperty("Tag", 3);
        defineEntidadeCadcli();
        dm.CONJUNTO = dm.GERA_ISOLADO = dm.gravatabela = true;
    }
    // Last, because it takes back rows that the branches above may have enabled.
    restringeItens();
    RzCheckList1->viewport()->update();
}

void Tfrmmensais::restringeItens()
{
    if (mesFechamento()) {
        habilitaItem(CadastrosContabeis, false);
        Pbtnreenvio->hide();
    }
    // From 2022 on rows 0 to 3 are off whatever the month or type, and only the pension row can
    // remain; 2021 is still free of this limit.
    if (exercicio() >= 2022)
        for (int item = 0; item <= 3; ++item)
            habilitaItem(item, false);
}

void Tfrmmensais::RzMesChange()
{
    limpaExecucaoAnterior();
    {
        const QScopedValueRollback<bool> guarda(m_aplicando, true);
        aplicaMes();
    }
    aplicaRegrasPendentes();
}

void Tfrmmensais::aplicaMes()
{
    const int m = RzMes->currentIndex();
    // Indexes 2, 5, 8 and 11 are March, June, September and December, the ends of the quarters. In
    // other months the quarterly box loses its tick without a notice.
    if (m != 2 && m != 5 && m != 8 && m != 11)
        CKRENT->setChecked(false);
    // isolado is false also when no type is chosen, so these documents need both a common month
    // and the isolated package. The boxes are unticked as well as hidden, because BtngerarClick
    // reads their ticks even when they are out of sight.
    if (m < 0 || m >= 12 || !isolado()) {
        habilitaItem(ConciliacaoBancaria, false);
        habilitaItem(InstitPrevidencia, false);
        PbtnConcilia->hide();
        PbtnFund->hide();
        mostraPrevidencia(false);
        desmarcaPrevidencia();
    } else {
        habilitaItem(ConciliacaoBancaria, true);
        habilitaItem(InstitPrevidencia, true);
    }
    // At the final closing the two account rows are ticked as a pair, so they start out unticked.
    if (m == 13) {
        habilitaItem(CadastrosContabeis, false);
        marcaItem(ContaContabil, false);
        marcaItem(ContaCorrente, false);
    } else {
        habilitaItem(CadastrosContabeis, true);
    }
    // Index 12 goes through the else branch above, which enables CadastrosContabeis, and has it
    // taken back here; the call must stay last.
    restringeItens();
}

void Tfrmmensais::RzCheckList1Change(int item)
{
    if (m_aplicando)
        return;
    // Ticks set below come back through itemAlterado; the guard keeps them from entering this
    // method again.
    const QScopedValueRollback<bool> guarda(m_aplicando, true);
    if (COMBOTIPO->currentIndex() == -1) {
        for (int i = 0; i <= 3; ++i)
            marcaItem(i, false);
        // The unticking just above may have marked rules as pending; without a package type they
        // have nothing to do.
        m_regrasPendentes = false;
        DialogRequest r;
        r.text = QStringLiteral("Informe primeiramente o Tipo de Pacote a ser gerado!!!");
        DialogService::show(r);
        return;
    }
    // At the final closing the two account rows move together, with Marcado as the state of the
    // pair. From false, ticking ContaContabil ticks ContaCorrente as well and sets Marcado;
    // unticking either one then clears both and sets it back to false.
    if (RzMes->currentIndex() == 13 && (item == ContaContabil || item == ContaCorrente)) {
        const bool marcou = itemMarcado(item);
        if (!Marcado && marcou) {
            // A disabled partner stays unticked, and the pair then counts as ticked with one row.
            marcaItem(ContaContabil, itemHabilitado(ContaContabil));
            marcaItem(ContaCorrente, itemHabilitado(ContaCorrente));
            Marcado = true;
        } else if (Marcado && !marcou) {
            marcaItem(ContaContabil, false);
            marcaItem(ContaCorrente, false);
        }
        if (!itemMarcado(ContaContabil) && !itemMarcado(ContaCorrente))
            Marcado = false;
        else if (itemMarcado(ContaContabil) && itemMarcado(ContaCorrente))
            Marcado = true;
    }
    // The rules run right here, so the changes marked above need no second pass.
    m_regrasPendentes = false;
    aplicaRegrasDocumentos();
}

// What follows from the ticks: the side buttons and the pension boxes (cleared on every change).
void Tfrmmensais::aplicaRegrasDocumentos()
{
    PbtnConcilia->setVisible(itemMarcado(ConciliacaoBancaria));
    // For the joint package the re-send button stays as aplicaTipo left it, with its tag of 3.
    if (isolado()) {
        Pbtnreenvio->setVisible(itemMarcado(CadastrosContabeis));
        Pbtnreenvio->setEnabled(itemMarcado(CadastrosContabeis));
        Pbtnreenvio->setProperty("Tag", 0);
    }
    const bool previdencia = itemMarcado(InstitPrevidencia);
    PbtnFund->setVisible(previdencia);
    PbtnFund->setEnabled(previdencia);
    mostraPrevidencia(previdencia);
    desmarcaPrevidencia();
}

void Tfrmmensais::CKRENTClick()
{
    const int m = RzMes->currentIndex();
    // With no month chosen (-1) the tick is turned down as well. Unticking passes without a
    // notice.
    if (CKRENT->isChecked() && m != 2 && m != 5 && m != 8 && m != 11) {
        const QString q = QStringLiteral("\r");
        MensagemDlg(QStringLiteral("Arquivo deve ser gerado trimestralmente!!!") + q
                + QStringLiteral("Mês de Março = 1º Trimestre ") + q
                + QStringLiteral("Mês de Junho = 2º Trimestre ") + q
                + QStringLiteral("Mês de Setembro = 3º Trimestre ") + q
                + QStringLiteral("Mês de Dezembro = 4º Trimestre "),
            Dlg::Information, Dlg::Ok);
        CKRENT->setChecked(false);
    }
}

void Tfrmmensais::CkParcClick(QCheckBox *caixa)
{
    const int m = RzMes->currentIndex();
    // The months that end a third of the year: indexes 3, 7 and 11 are April, August and December.
    if (caixa->isChecked() && m != 3 && m != 7 && m != 11) {
        const QString q = QStringLiteral("\r");
        MensagemDlg(QStringLiteral("Arquivo deve ser gerado quadrimestralmente!!!") + q
                + QStringLiteral("Mês de Abril = 1º Quadrimestre ") + q
                + QStringLiteral("Mês de Agosto = 2º Quadrimestre ") + q
                + QStringLiteral("Mês de Dezembro = 3º Quadrimestre "),
            Dlg::Information, Dlg::Ok);
        caixa->setChecked(false);
    }
}

void Tfrmmensais::Criarxmlparcialmente1Click()
{
    // Closing the panel keeps the ticks of its boxes, and BtngerarClick passes the boxes on all
    // the same.
    PanelParte->setVisible(PanelParte->isHidden());
}

void Tfrmmensais::EditempresaExit()
{
    const QString antes = _dmMensais->ENTIDADE;
    // The method has several ways out, and the destructor runs on each of them. It clears the last
    // run's output when ENTIDADE differs from its value on entry, so leaving the field with the
    // same valid code keeps the logs.
    struct Limpa
    {
        Tfrmmensais *f;
        QString antes;
        ~Limpa()
        {
            if (f->_dmMensais->ENTIDADE != antes)
                f->limpaExecucaoAnterior();
        }
    } limpa { this, antes };
    const QString codigo = Editempresa->text().trimmed();
    if (codigo.isEmpty()) {
        limpaEntidade();
        return;
    }
    // Typing a code cannot reach an entity without GERA_TRESKA 'S', unless it is the client's own.
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :E AND "
                       "(GERA_TRESKA = 'S' OR EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI))"));
    q.bind(QStringLiteral("E"), codigo.toLongLong());
    q.open();
    if (!q.eof()) {
        const QString nome = q.field(1).asString().trimmed();
        // The entity field's label already names the entity: the name line stays hidden beside it.
        PnlNENTIDADE->setVisible(PnEntidade->isHidden());
        aplicaEntidade(q.field(0).asInt(), nome);
        Labelempresa->setText(nome);
        return;
    }
    // An unknown code does not stay behind: a cancelled look-up would open again on the next exit.
    limpaEntidade();
    Editempresa->clear();
    // A choice in the look-up fills the field, the name and the entity; on a cancel they stay
    // empty.
    BtnconsultaPreClick();
    Editempresa->setFocus();
}

void Tfrmmensais::BtnconsultaPreClick()
{
    if (!pesquisaEmpresa)
        return;
    if (const auto escolha = pesquisaEmpresa()) {
        // Compared before aplicaEntidade overwrites ENTIDADE. Choosing the current entity again
        // keeps the last run's logs.
        const bool outra = _dmMensais->ENTIDADE != QString::number(escolha->first);
        Editempresa->setText(QString::number(escolha->first));
        aplicaEntidade(escolha->first, escolha->second);
        Labelempresa->setText(escolha->second);
        if (outra)
            limpaExecucaoAnterior();
    }
    if (Editempresa->isEnabled())
        Editempresa->setFocus();
}

// Locks what the run depends on and unlocks it afterwards. The two loops enable more than the
// rules allow, so the last part narrows it again.
void Tfrmmensais::controlesDaExecucao(bool habilita)
{
    for (QWidget *w : { static_cast<QWidget *>(RzMes), static_cast<QWidget *>(COMBOTIPO), PnEntidade,
             static_cast<QWidget *>(RzCheckList1), PanelParte, PbtnConcilia, Pbtnreenvio, PbtnFund,
             static_cast<QWidget *>(BitBtn1) })
        w->setEnabled(habilita);
    for (QCheckBox *c : caixasPrevidencia())
        c->setEnabled(habilita);
    if (habilita) {
        const QScopedValueRollback<bool> guarda(m_aplicando, true);
        // Row 0 is given its own state and does not change. The call is made for its side effect:
        // it disables again the pension boxes without a builder, which the loop above had enabled.
        habilitaItem(0, itemHabilitado(0));
        Pbtnreenvio->setEnabled(Pbtnreenvio->isVisible());
        PbtnFund->setEnabled(itemMarcado(InstitPrevidencia));
    }
}

void Tfrmmensais::BtngerarClick()
{
    // A run over no document would end "com sucesso" with nothing written.
    const auto caixas = caixasPrevidencia();
    // The pension row alone yields no document; it counts only with at least one of its boxes
    // ticked.
    const bool algumPrevidencia = itemMarcado(InstitPrevidencia)
        && std::any_of(caixas.begin(), caixas.end(), [](const QCheckBox *c) { return c->isChecked(); });
    const bool algumDocumento = itemMarcado(CadastrosContabeis) || itemMarcado(ContaContabil)
        || itemMarcado(ContaCorrente) || itemMarcado(ConciliacaoBancaria);
    if (!algumDocumento && !algumPrevidencia) {
        MensagemDlg(QStringLiteral("Nenhum documento foi escolhido para a geração."), Dlg::Warning, Dlg::Ok);
        return;
    }
    TdmMensais &dm = *_dmMensais;
    DM->CADCLI->Abre();
    dm.CNPJ_CLI = DM->CADCLI->FCNPJ;
    // For instance "Março/2021". Relatorio_erros prints it later, so the report names the month of
    // the run and not one chosen since.
    LBLREF = RzMes->currentText() + QLatin1Char('/') + DM->CADCLI->FExercicio;
    dm.ANOSCHEMA = AnoXSD;
    dm.SCHEMA_CONTACORR = NomesXSD.value(QStringLiteral("CONTASCORRENTES"));
    dm.SCHEMA_CONTACONT = NomesXSD.value(QStringLiteral("CONTASCONTABEIS"));
    dm.SCHEMA_FUNDO_CAD = NomesXSD.value(QStringLiteral("CADASTRO_FUNDOS_INVESTIMENTO"));
    dm.SCHEMA_FUNDO_MOV = NomesXSD.value(QStringLiteral("FUNDOS_INVESTIMENTO"));
    dm.SCHEMA_FUNDO_REC_PREV = NomesXSD.value(QStringLiteral("DRPR"));
    dm.SCHEMA_CONCILIA_MENSAL = NomesXSD.value(QStringLiteral("CONCILIACOESBANCARIASMENSAIS"));
    dm.SCHEMA_RENTABILIDADE_PREV = NomesXSD.value(QStringLiteral("DREI"));
    dm.SCHEMA_CADASTRO_PARC_RPPS = NomesXSD.value(QStringLiteral("CADASTRO_PARCELAMENTOS_RPPS"));
    dm.SCHEMA_MOVIMENTO_PARC_RPPS = NomesXSD.value(QStringLiteral("PARCELAMENTOS_RPPS"));
    // Copied as values, so these fields hold the choices as they were at the click.
    dm.ComboMesText = RzMes->currentText();
    dm.ComboMesIndex = RzMes->currentIndex();
    dm.ComboTipoText = COMBOTIPO->currentText();
    dm.ComboTipoIndex = COMBOTIPO->currentIndex();
    dm.BtnGerarTag = Btngerar->property("Tag").toInt();
    dm.ckCadContabeisChecked = itemMarcado(CadastrosContabeis);
    dm.ckContaContabilChecked = itemMarcado(ContaContabil);
    dm.ckContaCorrenteChecked = itemMarcado(ContaCorrente);
    dm.ckConciBancariaChecked = itemMarcado(ConciliacaoBancaria);
    dm.ckFundoInvestChecked = itemMarcado(InstitPrevidencia);
    dm.ckcadfundoChecked = Ckcadfundo->isChecked();
    dm.ckmovfundoChecked = Ckmovfundo->isChecked();
    dm.ckrecfundoChecked = ckRecFundo->isChecked();
    dm.ckrentChecked = CKRENT->isChecked();
    dm.ckCadParcChecked = CkCadParc->isChecked();
    dm.ckMovParcChecked = CkMovParc->isChecked();
    // The run gets pointers to the form's widgets to show its progress on; the form keeps owning
    // them and must outlive the run.
    dm.tela.lblarqatu = Lblarqatu;
    dm.tela.lstArqs = LstArqs;
    dm.tela.Progresso.setBarra(Progresso);
    dm.tela.Progtotal.setBarra(Progtotal);
    dm.tela.Memo1 = Memo1;
    dm.tela.page = RzPageControl1;
    dm.tela.btnGerar = Btngerar;
    dm.tela.EditTempo = Evinicio;
    for (int i = 0; i < 7; ++i)
        dm.tela.check[i] = Check[i];
    dm.tela.Timer1 = Timer1;
    dm.PreparaExecucao();

    // The run yields to the event loop: what would change its entity, package or documents waits.
    controlesDaExecucao(false);
    m_emExecucao = true;
    // The destructor runs when GerarXML returns and also when an exception unwinds through here,
    // so the form does not stay locked. Declared before the two objects below, it is destroyed
    // after them: they are gone before the controls are released.
    struct Restaura
    {
        Tfrmmensais *f;
        ~Restaura()
        {
            f->m_emExecucao = false;
            f->controlesDaExecucao(true);
            FocoDeVoltaAoForm(f, f->Btngerar);
        }
    } restaura { this };
    // A TERM from the system cancels the run as the Cancelar button does.
    const Encerramento::Cancelamento cancela([this] { BtnCancelarClick(); });
    // Point and comma are the separators for the length of the run; the guard lives to the end of
    // this method.
    const FormatSettingsGuard separadores(QLatin1Char('.'), QLatin1Char(','));
    // The elapsed time counts from this run, not on from the last one until the first tick.
    Evfim->setTimeValue(QTime(0, 0));
    dm.GerarXML();
}

void Tfrmmensais::BtnCancelarClick()
{
    // Marks the wish to stop and returns at once. The data module was given its own copy of the
    // tag, so that copy is set together with the button's.
    Btngerar->setProperty("Tag", 1);
    _dmMensais->BtnGerarTag = 1;
}

void Tfrmmensais::Timer1Timer()
{
    const QTime agora = QTime::currentTime();
    // Whole seconds since the start: from 10:00:05 to 10:01:10 is 65, shown as 00:01:05. A start
    // later than the present time of day gives a negative count, which is held at 0.
    const int segundos = Evinicio->TimeValue().secsTo(QTime(agora.hour(), agora.minute(), agora.second()));
    Evfim->setTimeValue(QTime(0, 0).addSecs(qMax(0, segundos)));
    Evtime->setTimeValue(agora);
}

// Builds the report from what the error log holds now, one entry per line; an empty log gives a
// single empty line. Without client data the name, CNPJ and address are empty. The caller owns the
// report.
std::unique_ptr<RelatorioErros> Tfrmmensais::Relatorio_erros() const
{
    const TCadCli *c = DM && DM->CADCLI ? DM->CADCLI.get() : nullptr;
    return std::make_unique<RelatorioErros>(Memo1->toPlainText().split(QLatin1Char('\n')),
        c ? c->FNome : QString(), c ? c->FCNPJ : QString(), c ? c->FEndereco : QString(), LBLREF);
}

void Tfrmmensais::BitBtn1Click()
{
    // The report is a temporary that lives to the end of this statement, so it is destroyed as
    // soon as preview returns.
    Relatorio_erros()->preview(this);
}
