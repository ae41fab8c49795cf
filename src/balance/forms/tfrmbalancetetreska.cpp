/*
 * Shows the monthly trial balance of an entity or a group of entities, checks it and prints it.
 * The form holds the choices and filters, while TDmBalanceteTRESKA calculates, holds the data sets
 * and prints. A button passes the current choices to the module inside executa(), which reports
 * errors and then redraws the grid and the totals. Changing a choice closes the module's view,
 * whereas changing a filter only narrows the open one. The constructor builds the widgets,
 * connects them, sets the first choices and only then starts to watch for changed choices.
 */
#include "balance/forms/tfrmbalancetetreska.h"

#include "balance/forms/tfrmbalancetedetalha.h"
#include "balance/chart/estadostce.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/error.h"
#include "report/relatorioerros.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "balance/rollup/rotinasconta.h"
#include "ui/dbgrid.h"
#include "ui/editmask.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/rotuloelidido.h"
#include "ui/desligasinais.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The position is the month number given to the module: 0 is the opening balance, 1 to 12 are the
// months, 13 and 14 the closings and 15 the whole year. Entries must not be reordered.
const char *const Meses[] = {"Saldo Abertura", "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
    "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro", "13º Mês - Encerramento Parcial",
    "14º Mês - Encerramento Final", "Acumulado do Ano"};

// Rows whose final balance is against the account's nature are drawn red; the account code as the
// chart mask shows it.
void estiloBalancete(const TDBGrid *grade, const QModelIndex &index, QStyleOptionViewItem &opt)
{
    // Built at the first call and kept until the program ends, since this function runs for the
    // grid's cells again and again.
    static const EditMask mascara(RETORNA_MASCARA_CONTA());
    const DataSetModel *m = grade->dataModel();
    if (m->column(index.column()).field == QLatin1String("BALCO")) {
        QString t = mascara.displayFor(opt.text.trimmed());
        // Blank characters left by the mask become spaces, so that trimmed() can drop those at the
        // ends.
        t.replace(mascara.blank(), QLatin1Char(' '));
        opt.text = t.trimmed();
    }
    // The balance and the nature are read by field name from the row, not from the cell being
    // drawn, so every cell of the row gets the same colour.
    const double saldo = m->value(index.row(), QStringLiteral("SALDO_FINAL")).toDouble();
    const QString natureza = m->value(index.row(), QStringLiteral("D_C")).toString().trimmed();
    // A debit account with -10.00 or a credit account with 10.00 turns red. A zero balance does
    // not, nor does a row with another nature.
    if ((natureza == QLatin1String("D") && saldo < 0) || (natureza == QLatin1String("C") && saldo > 0))
        opt.palette.setColor(QPalette::Text, Qt::red);
}

// Wraps a layout in a widget so that a caption and its fields can be shown or hidden together, as
// ajustaPaineis() does. The widget takes over the layout.
QWidget *painel(QWidget *pai, QLayout *layout)
{
    auto *w = new QWidget(pai);
    layout->setContentsMargins(0, 0, 0, 0);
    w->setLayout(layout);
    return w;
}

// The layout returned has no parent yet; the caller must add it to another layout or give it to
// painel().
QVBoxLayout *rotulado(QWidget *pai, const QString &rotulo, QWidget *campo)
{
    auto *l = new QVBoxLayout;
    l->addWidget(new QLabel(rotulo, pai));
    l->addWidget(campo);
    return l;
}

} // namespace

TfrmBalanceteTRESKA::TfrmBalanceteTRESKA(QWidget *parent)
    : QWidget(parent)
    , m_modulo(DmBalanceteTRESKA)
{
    // Uses the module that already exists, if there is one. Otherwise the form makes its own as a
    // child, which is destroyed with it.
    if (!m_modulo) {
        m_modulo = new TDmBalanceteTRESKA(this);
        m_proprio = true;
    }
    // The module outlives the form: what it still holds is another form's view, not this one's.
    m_modulo->FechaVisao();
    // The argument is ignored. The dialog belongs to whichever window is active when the hook is
    // called, and exec() holds the caller until it is closed.
    m_modulo->AbreSelecaoDetalhe = [](QObject *) {
        TFrmBalanceteDetalha selecao(QApplication::activeWindow());
        selecao.exec();
    };
    setObjectName(QStringLiteral("frmBalanceteTRESKA"));
    setWindowTitle(QStringLiteral("Gera"));
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("   Balancete das Contas"), this);
    titulo->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold"));
    raiz->addWidget(titulo);
    PageControl1 = new QTabWidget(this);
    raiz->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("BALANCETE"));
    auto *pagina = new QVBoxLayout(TabSheet1);

    // The order of these calls is the order on the page from top to bottom. ligaSinais() comes
    // last because it uses widgets that the others create.
    montaEscolhas(pagina);
    montaFiltros(pagina);
    montaGrade(pagina);
    montaBotoes(pagina);
    montaValidacoes();
    ligaSinais();

    if (DM && DM->CADCLI) {
        if (!DM->CADCLI->aberto())
            DM->CADCLI->Abre();
        // The signals are already connected, so setting the code also fills in the entity's name.
        EDITEMPRESA->setText(QString::number(DM->CADCLI->FEmpresa));
    }
    // Item 1 is January; item 0 would be the opening balance.
    RzMes->setCurrentIndex(1);
    // Called directly because the kind has stood at item 0 since before its signal was connected,
    // so no change will set the panels.
    ajustaPaineis();
    // After the first choices are set: those are no change of the user's, and what the module still
    // holds was cleared above.
    ligaEscolhas();
}


// The entity, the kind of balance, the month and the entity group.
void TfrmBalanceteTRESKA::montaEscolhas(QVBoxLayout *pagina)
{
    auto *escolhas = new QHBoxLayout;
    EDITEMPRESA = new QLineEdit(TabSheet1);
    EDITEMPRESA->setMaximumWidth(70);
    BtnConsultaEmpresa = new QPushButton(QStringLiteral("..."), TabSheet1);
    BtnConsultaEmpresa->setToolTip(QStringLiteral("Consulta tabela de Entidades"));
    LABELEMPRESA = new RotuloElidido(TabSheet1);
    auto *entidade = new QHBoxLayout;
    entidade->addWidget(EDITEMPRESA);
    entidade->addWidget(BtnConsultaEmpresa);
    entidade->addWidget(LABELEMPRESA, 1);
    auto *caixaEntidade = new QVBoxLayout;
    caixaEntidade->addWidget(new QLabel(QStringLiteral("Entidade"), TabSheet1));
    caixaEntidade->addLayout(entidade);
    PAINELEMPRESA = painel(TabSheet1, caixaEntidade);
    pagina->addWidget(PAINELEMPRESA);
    COMBOTIPO = new QComboBox(TabSheet1);
    // The position is the kind of balance given to the module: 0 isolated, 1 joint, 2
    // consolidated. Position 0 is tested in several places as "a single entity".
    COMBOTIPO->addItems({QStringLiteral("BALANCETE-ISOLADO"), QStringLiteral("BALANCETE-CONJUNTO"),
        QStringLiteral("BALANCETE-CONSOLIDADO")});
    escolhas->addLayout(rotulado(TabSheet1, QStringLiteral("Tipo de Balancete Contábil"), COMBOTIPO));
    RzMes = new QComboBox(TabSheet1);
    for (const char *m : Meses)
        RzMes->addItem(QString::fromUtf8(m));
    escolhas->addLayout(rotulado(TabSheet1, QStringLiteral("Mês de Referência"), RzMes));
    CkMostraEntidades = new QCheckBox(QStringLiteral("Mostrar Valores por Entidade"), TabSheet1);
    // Set before the signals are connected, so it starts no filter.
    CkMostraEntidades->setChecked(true);
    escolhas->addWidget(CkMostraEntidades);
    EDGRUPO = new QLineEdit(TabSheet1);
    EDGRUPO->setMaximumWidth(70);
    PAINELGRUPO = painel(TabSheet1, rotulado(TabSheet1, QStringLiteral("Grupo de Entidade (Opcional)"), EDGRUPO));
    PAINELGRUPO->hide();
    escolhas->addWidget(PAINELGRUPO);
    escolhas->addStretch();
    pagina->addLayout(escolhas);

}

// The action buttons, and the filters of the accounts shown.
void TfrmBalanceteTRESKA::montaFiltros(QVBoxLayout *pagina)
{
    auto *filtros = new QHBoxLayout;
    PainelAcoes = new QHBoxLayout;
    BtnVisualizar = new QPushButton(QStringLiteral("Visualizar"), TabSheet1);
    BtnRecalcular = new QPushButton(QStringLiteral("Recalcular"), TabSheet1);
    // The handlers of these three buttons read the choices at the moment of the click.
    BtnInconsistencias = new QPushButton(QStringLiteral("Inconsistências"), TabSheet1);
    for (QPushButton *b : {BtnVisualizar, BtnRecalcular, BtnInconsistencias})
        PainelAcoes->addWidget(b);
    PainelAcoes->addStretch();
    pagina->addLayout(PainelAcoes);
    ComboNatureza = new QComboBox(TabSheet1);
    // aplicaFiltro() uses the first letter alone, so each entry must begin with its code; the
    // empty entry gives an empty one.
    ComboNatureza->addItems({QString(), QStringLiteral("P - Patrimonial"), QStringLiteral("V - Variação"),
        QStringLiteral("O - Orçamentário"), QStringLiteral("C - Controle")});
    filtros->addLayout(rotulado(TabSheet1, QStringLiteral("Natureza da informação"), ComboNatureza));
    EdLocalizaConta = new QLineEdit(TabSheet1);
    filtros->addLayout(rotulado(TabSheet1, QStringLiteral("Localizar Conta"), EdLocalizaConta));
    EDFILTRACONTA = new QLineEdit(TabSheet1);
    EDFILTRACONTA->setToolTip(QStringLiteral("Vários inícios de conta separados por ponto e vírgula"));
    filtros->addLayout(rotulado(TabSheet1, QStringLiteral("Filtrar Conta Iniciando"), EDFILTRACONTA));
    ComboIsf = new QComboBox(TabSheet1);
    ComboIsf->addItems({QString(), QStringLiteral("F"), QStringLiteral("P")});
    filtros->addLayout(rotulado(TabSheet1, QStringLiteral("ISF"), ComboIsf));
    // No signal is connected to this box: its state is read when a view is built or the checks
    // run.
    CkOrigemExtra = new QCheckBox(QStringLiteral("Efetuar análise da Origem Extra? (Está opção é recomendável\n"
                                                 "para o mês 12 e 13 e pode demorar alguns minutos)"),
        TabSheet1);
    filtros->addStretch();
    pagina->addLayout(filtros);
    pagina->addWidget(CkOrigemExtra);

}

// The accounts, their legend and the totals.
void TfrmBalanceteTRESKA::montaGrade(QVBoxLayout *pagina)
{
    // The widths up to the final balance add up to 745: 100 + 40 + 30 + 125 + 35 + 35, plus four
    // amounts of 95.
    DBGrid1 = new TDBGrid(TabSheet1);
    // Up to the final balance within a maximised form at 1024x768, a row a line: a title longer than
    // its column ends in "…", whole in its tool tip.
    DBGrid1->setColumns({{QStringLiteral("BALCO"), QStringLiteral("Conta Contábil"), 100}, {QStringLiteral("UG"), QStringLiteral("Ent."), 40},
        {QStringLiteral("TIPO"), QStringLiteral("Tp"), 30}, {QStringLiteral("TITCO"), QStringLiteral("Título da Conta"), 125},
        {QStringLiteral("ISF"), QStringLiteral("ISF"), 35}, {QStringLiteral("GRUPO"), QStringLiteral("Gr."), 35},
        {QStringLiteral("SALDO_INICIAL"), QStringLiteral("Saldo Inicial"), 95}, {QStringLiteral("DEBIT"), QStringLiteral("Débito"), 95},
        {QStringLiteral("CREDI"), QStringLiteral("Crédito"), 95}, {QStringLiteral("SALDO_FINAL"), QStringLiteral("Saldo Final"), 95},
        {QStringLiteral("D_C"), QStringLiteral("D/C"), 35}, {QStringLiteral("CC"), QStringLiteral("CC"), 45}});
    // The callback keeps its own copy of the grid pointer and does not need the form.
    DBGrid1->setEstiloCelula([grade = DBGrid1](const QModelIndex &index, QStyleOptionViewItem &opt) {
        estiloBalancete(grade, index, opt);
    });
    DBGrid1->setDataSet(m_modulo->cdsbalancete);
    pagina->addWidget(DBGrid1, 1);
    auto *legenda = new QLabel(QStringLiteral("(Contas em vermelho)->Saldos finais invertidos em relação a sua natureza.\n"
                                              " Merecem uma análise mais detalhada. Pois podem conter erros na abertura ou nos lançamentos mensais.\n"
                                              "Clique 2 vezes na linha em vermelho para visualizar os lançamentos do periodo e analise-os!"),
        TabSheet1);
    legenda->setStyleSheet(QStringLiteral("color: red"));
    legenda->setWordWrap(true);
    LblTotais = new QLabel(TabSheet1);
    LblTotais->setObjectName(QStringLiteral("LblTotais"));
    // Each total stays on one line: the label grows rather than wrap an amount away from its caption.
    LblTotais->setWordWrap(false);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(legenda, 1);
    rodape->addWidget(LblTotais);
    pagina->addLayout(rodape);
}

// The printouts and the close button of the first tab.
void TfrmBalanceteTRESKA::montaBotoes(QVBoxLayout *pagina)
{
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), TabSheet1);
    MenuImprimir = new QMenu(BtnImprimir);
    MenuImprimir->addAction(QStringLiteral("Balancete PLAV"), this, Guardada(this, &TfrmBalanceteTRESKA::ImprimeBalancete));
    MenuImprimir->addAction(QStringLiteral("TCE - Anexo VII"), this, Guardada(this, &TfrmBalanceteTRESKA::ImprimeAnexo7));
    // Annex 35 is the MS court's.
    AcaoAnexo35 = MenuImprimir->addAction(QStringLiteral("TCE - Anexo 35"), this, Guardada(this, &TfrmBalanceteTRESKA::ImprimeAnexo35));
    // Worked out now and again each time the menu opens, because the client data may have changed
    // in between. DM and CADCLI are tested first, so the state is not asked for without them.
    const auto anexo35 = [this] { AcaoAnexo35->setVisible(DM && DM->CADCLI && VerificaEstadoMS()); };
    anexo35();
    Conecta(MenuImprimir, &QMenu::aboutToShow, this, anexo35);
    BtnImprimir->setMenu(MenuImprimir);
    BtnFechar = new QPushButton(QStringLiteral("Fecha&r"), TabSheet1);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnFechar);
    pagina->addLayout(botoes);

}

// The second tab: the findings of the checks.
void TfrmBalanceteTRESKA::montaValidacoes()
{
    TabSheet2 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet2, QStringLiteral("VALIDAÇÕES"));
    auto *validacoes = new QVBoxLayout(TabSheet2);
    validacoes->addWidget(new QLabel(QStringLiteral("   Inconsistências entre as Contas"), TabSheet2));
    // Read-only, because linhasMemo() reads this text back as the lines of the printed report.
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setReadOnly(true);
    validacoes->addWidget(Memo1, 1);
    auto *botoesErros = new QHBoxLayout;
    botoesErros->addStretch();
    BtnImprimirErros = new QPushButton(QStringLiteral("&Imprimir"), TabSheet2);
    BtnFecharErros = new QPushButton(QStringLiteral("Fecha&r"), TabSheet2);
    botoesErros->addWidget(BtnImprimirErros);
    botoesErros->addWidget(BtnFecharErros);
    validacoes->addLayout(botoesErros);

}

void TfrmBalanceteTRESKA::ligaSinais()
{
    Conecta(BtnVisualizar, &QPushButton::clicked, this, &TfrmBalanceteTRESKA::BtnVisualizarClick);
    Conecta(BtnRecalcular, &QPushButton::clicked, this, &TfrmBalanceteTRESKA::BtnRecalcularClick);
    Conecta(BtnInconsistencias, &QPushButton::clicked, this, &TfrmBalanceteTRESKA::BtnInconsistenciasClick);
    // Inside an MDI area the surrounding frame is what has to close; elsewhere the form closes
    // itself. The frame is recognised by its class name.
    for (QPushButton *b : {BtnFechar, BtnFecharErros})
        Conecta(b, &QPushButton::clicked, this, [this] {
            if (QWidget *janela = parentWidget(); janela && janela->inherits("QMdiSubWindow"))
                janela->close();
            else
                close();
        });
    Conecta(BtnImprimirErros, &QPushButton::clicked, this, [this] {
        // The client data must be open before its name, CNPJ and address are read for the report
        // heading.
        if (!DM->CADCLI->aberto())
            DM->CADCLI->Abre();
        RelatorioErros relatorio(linhasMemo(), DM->CADCLI->FNome, DM->CADCLI->FCNPJ, DM->CADCLI->FEndereco, RzMes->currentText());
        relatorio.preview(this);
    });
    Conecta(BtnConsultaEmpresa, &QPushButton::clicked, this, [this] {
        TFrmPesquisaEmpresa pesquisa(this, DM->Conexao);
        // Cancelling, or accepting an empty result, keeps the entity as it was. Setting the text
        // sets off the same steps as typing it: the name is looked up and the old view is closed.
        if (pesquisa.exec() == QDialog::Accepted && !pesquisa.cdsLocEmpresa.isEmpty())
            EDITEMPRESA->setText(pesquisa.cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asString());
    });
    Conecta(EDITEMPRESA, &QLineEdit::textChanged, this, [this](const QString &t) { LABELEMPRESA->setText(m_modulo->NomeEntidade(t)); });
    Conecta(COMBOTIPO, &QComboBox::currentIndexChanged, this, &TfrmBalanceteTRESKA::ajustaPaineis);
    // The module announces changes of its view itself, so the grid and the totals also follow
    // changes that did not start from a button here.
    Conecta(m_modulo, &TDmBalanceteTRESKA::visaoMudou, this, [this] {
        DBGrid1->refresh();
        atualizaTotais();
    });
    Conecta(ComboNatureza, &QComboBox::currentIndexChanged, this, &TfrmBalanceteTRESKA::aplicaFiltro);
    Conecta(ComboIsf, &QComboBox::currentIndexChanged, this, &TfrmBalanceteTRESKA::aplicaFiltro);
    Conecta(CkMostraEntidades, &QCheckBox::toggled, this, &TfrmBalanceteTRESKA::aplicaFiltro);
    // This filter waits for Enter or the loss of focus, so a half-typed list of prefixes is not
    // applied. The search below follows each keystroke, as it only moves the current row.
    Conecta(EDFILTRACONTA, &QLineEdit::editingFinished, this, &TfrmBalanceteTRESKA::aplicaFiltro);
    Conecta(EdLocalizaConta, &QLineEdit::textChanged, this, &TfrmBalanceteTRESKA::localizaConta);
    Conecta(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { m_modulo->cdsbalanceteAfterScroll(); });

}

// Another month, kind, entity or group: the grid, the totals and the findings were the old choices'.
void TfrmBalanceteTRESKA::ligaEscolhas()
{
    Conecta(COMBOTIPO, &QComboBox::currentIndexChanged, this, &TfrmBalanceteTRESKA::escolhaMudou);
    Conecta(RzMes, &QComboBox::currentIndexChanged, this, &TfrmBalanceteTRESKA::escolhaMudou);
    // Reacts to each keystroke, so figures of the former entity do not stay beside a code that is
    // being changed.
    Conecta(EDITEMPRESA, &QLineEdit::textChanged, this, &TfrmBalanceteTRESKA::escolhaMudou);
    Conecta(EDGRUPO, &QLineEdit::textChanged, this, &TfrmBalanceteTRESKA::escolhaMudou);
}

// The selection hook stays: it needs nothing of this form, and a form reopened from the main window is
// made before this one is deleted, so clearing it here would take it from the new form.
TfrmBalanceteTRESKA::~TfrmBalanceteTRESKA()
{
    // The child widgets, and a module made by this form, still exist here; the base class deletes
    // them after this body.
    DesligaSinais(this);
}

// Runs an action and turns its exceptions into messages, with database errors caught first to get
// their own. The grid and the totals are redrawn after success and failure alike, since an action
// may fail halfway. Calls may be nested: an error in the inner one is shown there and does not
// reach the outer one.
template <typename F>
void TfrmBalanceteTRESKA::executa(F &&acao)
{
    try {
        acao();
    } catch (const db::Error &e) {
        MostraErroBanco(e);
    } catch (const std::exception &e) {
        MensagemDlg(TextoErroUsuario(e), Dlg::Error, Dlg::Ok);
    }
    DBGrid1->refresh();
    atualizaTotais();
}

void TfrmBalanceteTRESKA::ajustaPaineis()
{
    // The entity and the group exclude each other. The hidden state of the two panels also serves
    // as data: other methods read it to tell whether the entity or the group counts.
    const bool isolado = COMBOTIPO->currentIndex() == 0;
    PAINELEMPRESA->setVisible(isolado);
    PAINELGRUPO->setVisible(!isolado);
    CkMostraEntidades->setVisible(!isolado);
}

void TfrmBalanceteTRESKA::escolhaMudou()
{
    // The findings go along with the view, since they belong to the same choices.
    m_modulo->FechaVisao();
    Memo1->clear();
}

bool TfrmBalanceteTRESKA::visaoDasEscolhas() const
{
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false when
    // the other tab is in front or the form is not on screen, and the group would then be ignored.
    return m_modulo->VisaoConfere(EDITEMPRESA->text(), RzMes->currentIndex(), COMBOTIPO->currentIndex(),
        !PAINELGRUPO->isHidden(), EDGRUPO->text());
}

QStringList TfrmBalanceteTRESKA::linhasMemo() const
{
    const QString texto = Memo1->toPlainText();
    // Splitting an empty text would give one empty line, not none.
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TfrmBalanceteTRESKA::BtnVisualizarClick()
{
    executa([this] {
        QStringList achados;
        const bool isolado = COMBOTIPO->currentIndex() == 0;
        // Comes first: if it throws, no view is built and the memo keeps its text.
        m_modulo->VERIFICA_MESMO_CODIGO_TRESKA(EDITEMPRESA->text(), COMBOTIPO->currentIndex());
        m_modulo->VISUALIZAR(EDITEMPRESA->text(), RzMes->currentIndex(), COMBOTIPO->currentIndex(), true,
            !PAINELGRUPO->isHidden(), EDGRUPO->text(), isolado, achados, CkOrigemExtra->isChecked());
        // The findings replace the former text even when there are none, so old ones do not
        // linger.
        Memo1->setPlainText(achados.join(QLatin1Char('\n')));
        // The filters chosen earlier are applied to the new view at once; otherwise the grid would
        // show accounts that the filter fields exclude.
        if (m_modulo->cdsbalancete->isActive())
            aplicaFiltro();
    });
}

void TfrmBalanceteTRESKA::BtnRecalcularClick()
{
    executa([this] {
        const int tipo = COMBOTIPO->currentIndex();
        m_modulo->VERIFICA_MESMO_CODIGO_TRESKA(EDITEMPRESA->text(), tipo);
        // The entity is passed for the isolated kind only; the others get an empty text. The view
        // is rebuilt only if the calculation reports success, and BtnVisualizarClick() then
        // handles its own errors.
        if (m_modulo->CALCULA_BALANCETE(RzMes->currentIndex(), tipo, tipo == 0 ? EDITEMPRESA->text() : QString()))
            BtnVisualizarClick();
    });
}

void TfrmBalanceteTRESKA::BtnInconsistenciasClick()
{
    executa([this] {
        QStringList achados;
        // This check needs no view, so it runs even when nothing has been shown yet.
        m_modulo->CONTAS_INEXISTENTES_COM_LANCAMENTO(EDITEMPRESA->text(), achados, COMBOTIPO->currentIndex());
        // The rules read the shown month's totals: only a view of these choices has them.
        if (m_modulo->Inconsistencias && visaoDasEscolhas()) {
            // The rules fill a list of their own, appended afterwards, so whatever they do with it
            // the earlier findings stay and come first.
            QStringList regras;
            m_modulo->Inconsistencias(EDITEMPRESA->text(), COMBOTIPO->currentIndex() == 0, RzMes->currentIndex(),
                COMBOTIPO->currentIndex(), regras, CkOrigemExtra->isChecked());
            achados << regras;
        }
        Memo1->setPlainText(achados.join(QLatin1Char('\n')));
        // Reached only if the checks did not throw; after an error the user stays on the current
        // tab.
        PageControl1->setCurrentWidget(TabSheet2);
    });
}

void TfrmBalanceteTRESKA::aplicaFiltro()
{
    // Without an open view there is nothing to filter. The fields keep their values, and
    // BtnVisualizarClick() applies them later.
    if (!m_modulo->cdsbalancete->isActive())
        return;
    executa([this] {
        // "V - Variação" gives "V".
        const QString natureza = ComboNatureza->currentText().left(1);
        // A hidden group field may still hold text from an earlier kind of balance, so an empty
        // text is passed in its place.
        m_modulo->FiltraBalancete(m_modulo->retorna_filtro(COMBOTIPO->currentIndex(), CkMostraEntidades->isChecked(),
            !PAINELGRUPO->isHidden() ? EDGRUPO->text() : QString(), QString(), EDFILTRACONTA->text(), natureza,
            ComboIsf->currentText()));
    });
}

void TfrmBalanceteTRESKA::localizaConta(const QString &texto)
{
    // The grid shows the code with the mask's dots; the set holds digits.
    const QString conta = PrefixosConta(texto).value(0);
    // value(0) gives an empty text when nothing usable was typed, and the row then stays where it
    // is. With several prefixes the first one is searched for.
    if (conta.isEmpty() || !m_modulo->cdsbalancete->isActive())
        return;
    // PartialKey lets the start of a code match, so the search works while the user types. Record
    // numbers start at 1 and grid rows at 0, so record 5 is row 4. If nothing matches, the current
    // row stays.
    if (m_modulo->cdsbalancete->locate(QStringLiteral("BALCO"), conta, db::LocateOption::PartialKey))
        DBGrid1->setCurrentRow(m_modulo->cdsbalancete->recNo() - 1);
}

void TfrmBalanceteTRESKA::atualizaTotais()
{
    ClientDataSet *t = m_modulo->cds_saldos;
    // Closed or empty totals clear the label, so the sums of a former view do not remain.
    if (!t->isActive() || t->isEmpty()) {
        LblTotais->clear();
        return;
    }
    // The amounts are read from the first record of the totals.
    t->first();
    // A caption and its amount are joined by non-breaking spaces, so no line ever splits them.
    const auto v = [t](const char *rotulo, const char *c) {
        return QString::fromUtf8(rotulo) + QChar::Nbsp
            + FormatFloat(QStringLiteral("#,##0.00"), t->field(QLatin1String(c)).asDouble());
    };
    // Two lines of two amounts: opening balance and debit, then credit and final balance.
    LblTotais->setText(v("Saldo Inicial:", "SALDO_INICIAL") + QStringLiteral("   ") + v("Débito:", "DEBIT")
        + QLatin1Char('\n') + v("Crédito:", "CREDI") + QStringLiteral("   ") + v("Saldo Final:", "SALDO_FINAL"));
}

void TfrmBalanceteTRESKA::ImprimeBalancete()
{
    executa([this] {
        // The month and the kind go both as number and as text. The two flags tell whether the
        // entity or the group counts, taken from the panels that ajustaPaineis() hides.
        m_modulo->IMPRIMIR_BALANCETE(EDITEMPRESA->text(), RzMes->currentIndex(), RzMes->currentText(), COMBOTIPO->currentIndex(),
            COMBOTIPO->currentText(), !PAINELEMPRESA->isHidden(), EDFILTRACONTA->text(), LABELEMPRESA->text(),
            !PAINELGRUPO->isHidden(), EDGRUPO->text());
    });
}

void TfrmBalanceteTRESKA::ImprimeAnexo35()
{
    executa([this] {
        // ImpANX35() takes no arguments, so the entity has to be in the module before the call.
        m_modulo->_Empresa = EDITEMPRESA->text().trimmed();
        m_modulo->ImpANX35();
    });
}

void TfrmBalanceteTRESKA::ImprimeAnexo7()
{
    executa([this] {
        // The arguments and their order are the same as for IMPRIMIR_BALANCETE(), so a change to
        // the choices has to be made in both calls.
        m_modulo->IMPRIMIR_BALANCETE_PE_ANX7(EDITEMPRESA->text(), RzMes->currentIndex(), RzMes->currentText(),
            COMBOTIPO->currentIndex(), COMBOTIPO->currentText(), !PAINELEMPRESA->isHidden(), EDFILTRACONTA->text(),
            LABELEMPRESA->text(), !PAINELGRUPO->isHidden(), EDGRUPO->text());
    });
}
