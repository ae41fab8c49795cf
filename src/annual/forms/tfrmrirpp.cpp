/*
 * Runs the screen for the monthly movements of investment funds, its search dialog and the month's
 * printed list. Data access, checks and saving are left to TdmFundoInvestMov; the code here moves
 * values between its datasets and the controls and decides what the user may touch. In browsing, a
 * row change passes through CdsListaAfterScroll, which refreshes label and panel. In editing, the
 * control values go to CdsMov on OK, are checked there and then saved. The search dialog borrows
 * the form's data module but fills its own list, while the printing side owns a separate data
 * module.
 */
#include "annual/forms/tfrmrirpp.h"

#include "annual/forms/impressao.h"
#include "annual/forms/tfrmcadfundoinv.h"
#include "annual/forms/tfrmfundoinvesttiponovo.h"
#include "monthly/generator/tfrmlocfundoinvest.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/evnumedit.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/rotuloelidido.h"
#include "ui/habilitacampos.h"
#include "ui/tdmrelatorios.h"
#include "ui/desligasinais.h"
#include "ui/teclafoco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds the month choices as pairs of stored value and shown name. The value is the position
// counted from 1 and padded to two digits, so index 5 gives "06". The entry form and the search
// dialog share this list, so both use the same codes.
QList<QPair<QString, QString>> itensMes()
{
    QList<QPair<QString, QString>> l;
    const QStringList &n = TdmFundoInvestMov::NomesMes();
    for (int i = 0; i < n.size(); ++i)
        l.append({QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), n[i]});
    return l;
}

} // namespace

TFrmRIRPP::TFrmRIRPP(QWidget *parent)
    : TFormBase(parent)
    , dm(this)
{
    setObjectName(QStringLiteral("FrmRIRPP"));
    PreparaFormBase(this);
    LblTitulo->setText(QStringLiteral("   MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO"));
    BtnFundo = new QPushButton(QStringLiteral("Cadastro de &Fundos"), PnInc);
    PnInc->layout()->addWidget(BtnFundo);
    auto *raiz = new QVBoxLayout(PnConteudo);
    DBGrid1 = new TDBGrid(PnConteudo);
    DBGrid1->setDataSet(&dm.CdsLista);
    DBGrid1->setColumns({{QStringLiteral("MES"), QStringLiteral("Mês Ref."), 60}, {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 60},
        {QStringLiteral("NOMEFUNDO"), QStringLiteral("Nome do Fundo"), 380}, {QStringLiteral("CNPJ"), QStringLiteral("CNPJ/SELIC/IMÓVEL"), 140}});
    DBGrid1->setMaximumHeight(200);
    raiz->addWidget(DBGrid1);
    auto *painel = new QWidget(PnConteudo);
    auto *grade = new QGridLayout(painel);
    auto *linhaFundo = new QWidget(painel);
    auto *h = new QHBoxLayout(linhaFundo);
    h->setContentsMargins(0, 0, 0, 0);
    auto *edFundo = new QLineEdit(linhaFundo);
    edFundo->setObjectName(QStringLiteral("EdCodFI"));
    btncadfundo = new QPushButton(QStringLiteral("..."), linhaFundo);
    btncadfundo->setProperty("Tag", 3);
    LblFundo = new RotuloElidido(linhaFundo);
    h->addWidget(edFundo);
    h->addWidget(btncadfundo);
    h->addWidget(LblFundo, 1);
    grade->addWidget(new QLabel(QStringLiteral("ID Fundo de Investimento"), painel), 0, 0);
    grade->addWidget(linhaFundo, 0, 1, 1, 3);
    // The fund code is bound by hand because its edit shares a row with the search button and the
    // name label. The remaining fields get their controls from campos.cria, but all of them are
    // later reached through campos by field name.
    campos.liga(QStringLiteral("CODFI"), edFundo, TipoCampo::Inteiro);
    campos.cria(painel, grade,
        {{QStringLiteral("MES"), QStringLiteral("Mês de Envio"), TipoCampo::Lista, 0, itensMes(), {}, QStringLiteral("EdMes")},
            {QStringLiteral("PERCINVESTIDO"), QStringLiteral("Perc. Investindo"), TipoCampo::Valor},
            {QStringLiteral("RESGATE"), QStringLiteral("Resgate"), TipoCampo::Valor},
            {QStringLiteral("REINVESTIMENTO"), QStringLiteral("Reinvestimento"), TipoCampo::Valor},
            {QStringLiteral("RENDIMENTOPERIODO"), QStringLiteral("Rendimento no Periodo"), TipoCampo::Valor},
            {QStringLiteral("SALDO"), QStringLiteral("Saldo"), TipoCampo::Valor},
            {QStringLiteral("NUMERODOCUMENTOAPR"), QStringLiteral("Número APR"), TipoCampo::Texto, 0, {}, {}, {}, 200},
            {QStringLiteral("VALUEATRISK"), QStringLiteral("Valor de Risco (VAR)"), TipoCampo::Valor, 2, {}, {}, QStringLiteral("EdVlrRisco")},
            {QStringLiteral("VOLATILIDADE"), QStringLiteral("Volatilidade"), TipoCampo::Valor},
            {QStringLiteral("FATORELEVANTE"), QStringLiteral("Fato Relevante"), TipoCampo::Texto, 0, {}, {}, {}, 255},
            {QStringLiteral("PROVISIONAMENTO"), QStringLiteral("Provisionamento"), TipoCampo::Valor},
            {QStringLiteral("QTDCOTAS"), QStringLiteral("Qtd.Cotas"), TipoCampo::Valor, 6},
            {QStringLiteral("VALORUNITCOTA"), QStringLiteral("Vlr. Unitário da Cota"), TipoCampo::Valor, 6},
            {QStringLiteral("QTDCOTISTAS"), QStringLiteral("Qtd.Cotistas"), TipoCampo::Inteiro},
            {QStringLiteral("PATRIMONIOLIQUIDO"), QStringLiteral("Vlr. Patrimônio Liquido"), TipoCampo::Valor},
            {QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), TipoCampo::Texto, 0, {}, {}, {}, 200}},
        1, 2);
    raiz->addWidget(painel);
    raiz->addStretch();
    NavegacaoTeclado(this);

    Conecta(edFundo, &QLineEdit::editingFinished, this, &TFrmRIRPP::EdCodFIExit);
    // QComboBox sends activated for a choice made by the user, not for an index set by code, so
    // filling the panel from a record does not bring up the month warning.
    Conecta(static_cast<QComboBox *>(campos.controle(QStringLiteral("MES"))), &QComboBox::activated, this, &TFrmRIRPP::EdMesExit);
    // The numeric control wraps a line edit, and leaving the field is reported by that inner
    // editor, so the connection goes to editor() and not to the control itself.
    Conecta(static_cast<TEvNumEdit *>(campos.controle(QStringLiteral("VALUEATRISK")))->editor(), &QLineEdit::editingFinished, this,
        &TFrmRIRPP::EdVlrRiscoExit);
    // The grid has moved the list already; the panel follows it.
    Conecta(DBGrid1, &TDBGrid::currentRecordChanged, this, [this] {
        // An enabled BtnIncluir is taken as the sign of browsing, here and in EdCodFIExit. Without
        // this test, a row change while a record is being edited would refill the panel and lose
        // what was typed.
        if (BtnIncluir->isEnabled())
            CdsListaAfterScroll();
    });
    Conecta(BtnIncluir, &QPushButton::clicked, this, &TFrmRIRPP::BtnIncluirClick);
    Conecta(BtnAlterar, &QPushButton::clicked, this, &TFrmRIRPP::BtnAlterarClick);
    Conecta(BtnExcluir, &QPushButton::clicked, this, &TFrmRIRPP::BtnExcluirClick);
    Conecta(BtnOk, &QPushButton::clicked, this, &TFrmRIRPP::BtnOkClick);
    Conecta(BtnCancel, &QPushButton::clicked, this, &TFrmRIRPP::BtnCancelClick);
    Conecta(BtnLocalizar, &QPushButton::clicked, this, &TFrmRIRPP::BtnLocalizarClick);
    Conecta(BtnImprimir, &QPushButton::clicked, this, &TFrmRIRPP::BtnImprimirClick);
    Conecta(BtnFundo, &QPushButton::clicked, this, &TFrmRIRPP::BtnFundoClick);
    Conecta(btncadfundo, &QPushButton::clicked, this, &TFrmRIRPP::btncadfundoClick);

    // The dialogs are reached through replaceable functions, and the click handlers test each one
    // before calling it, so an empty function means that nothing opens. Each default builds its
    // dialog on the stack, and it is gone when the call returns.
    abreCadastro = [this] {
        TFrmCadFundoInv f(this);
        f.exec();
    };
    abreReclassificacao = [this] {
        TFrmFundoInvestTipoNovo f(this);
        f.exec();
    };
    localizaFundo = [this] { return LocalizaFundo(this); };
    // Gives the chosen CODMOV, or nothing when the dialog was cancelled or was confirmed over an
    // empty list. The number is read out here because loc and its CdsLista end with this call.
    localizaMovimento = [this]() -> std::optional<int> {
        TFrmLocFundoInvestMov loc(dm, this);
        if (loc.exec() != QDialog::Accepted || loc.CdsLista.isEmpty())
            return std::nullopt;
        return loc.CdsLista.field(QStringLiteral("CODMOV")).asInt();
    };
    abreImpressao = [this] {
        TFrmImpRIRPP f(this);
        f.exec();
    };
    resize(900, 640);
}

TFrmRIRPP::~TFrmRIRPP()
{
    // Must run here, while dm and campos still exist. Qt deletes the child widgets later, in the
    // base destructor, and a signal sent then, such as an edit losing focus, would otherwise reach
    // handlers that use destroyed members.
    DesligaSinais(this);
}

void TFrmRIRPP::showEvent(QShowEvent *event)
{
    TFormBase::showEvent(event);
    // FormShow runs at each show event and not once per object, so showing the form again reloads
    // the list. What it sets up must therefore bear being repeated.
    ExecutaGuardada([this] { FormShow(); });
}

// The separators this form set go back as they were, whatever way it closes.
void TFrmRIRPP::hideEvent(QHideEvent *event)
{
    m_separadores.reset();
    TFormBase::hideEvent(event);
}

// Moves the focus once the current event is finished. Several callers run inside editingFinished,
// while Qt is still moving the focus elsewhere, and an immediate setFocus could be undone by that
// move. The widget is also the timer's context, so the call is dropped if it is destroyed first. A
// null widget is ignored.
void TFrmRIRPP::foca(QWidget *w)
{
    if (w)
        QTimer::singleShot(0, w, Guardada([w] { w->setFocus(); }));
}

// Clears the label only when both texts are null, which is what rotulo({}, {}) passes. Otherwise
// code 12 and name ABC give "Cód.Treska :12-ABC". An empty text that is not null still counts as a
// value and keeps the prefix.
void TFrmRIRPP::rotulo(const QString &codTce, const QString &nome)
{
    LblFundo->setText(codTce.isNull() && nome.isNull() ? QString() : QStringLiteral("Cód.Treska :") + codTce + QLatin1Char('-') + nome);
}

void TFrmRIRPP::FormShow()
{
    DM->CaptionForm(this);
    DesabilitaCampos(this);
    BtnImprimir->show();
    // The reclassification comes before the list is opened, so the rows loaded below already
    // reflect what was changed in that dialog.
    if (dm.PrecisaReclassificar() && abreReclassificacao)
        abreReclassificacao();
    dm.CarregaMov(-1);
    dm.AbreLista();
    DBGrid1->refresh();
    // Called directly so that label and panel are filled even when the refresh brings no row
    // change from the grid, as with an empty list.
    CdsListaAfterScroll();
    // FormShow can run again without a hideEvent in between. The guard already held is then kept;
    // replacing it would build the second one while the first is still in force, and the
    // separators to restore would be taken from the changed state.
    if (!m_separadores)
        m_separadores = std::make_unique<FormatSettingsGuard>(QLatin1Char(','), QLatin1Char('.'));
}

void TFrmRIRPP::mostra()
{
    campos.mostra(dm.CdsMov);
}

// Brings the whole panel in line with the current list row. The data module goes first because
// mostra() reads dm.CdsMov, which must already belong to this row. The handlers that save, cancel,
// delete or locate finish by calling it, so they do not refill the controls themselves.
void TFrmRIRPP::CdsListaAfterScroll()
{
    dm.CdsListaAfterScroll();
    if (dm.CdsLista.isEmpty())
        rotulo({}, {});
    else
        rotulo(dm.CdsLista.field(QStringLiteral("COD_TCE")).asString(), dm.CdsLista.field(QStringLiteral("NOMEFUNDO")).asString());
    mostra();
}

void TFrmRIRPP::BtnIncluirClick()
{
    // Without a registered fund there is nothing a movement could refer to. The registry is opened
    // instead and the handler ends in browsing mode, so the user has to press the button again
    // after registering one.
    if (!dm.ExisteFundo()) {
        MensagemDlg(QStringLiteral("Efetue o Cadastro de pelo menos um Fundo de Investimento!!!"), Dlg::Warning, Dlg::Ok);
        BtnFundoClick();
        return;
    }
    HabilitaCampos(this);
    dm.Inserir();
    // The label still names the fund of the last browsed row, so it is cleared by hand. mostra()
    // then replaces the old values with those of the new record, which is why both follow Inserir.
    rotulo({}, {});
    mostra();
    foca(campos.controle(QStringLiteral("CODFI")));
}

void TFrmRIRPP::BtnAlterarClick()
{
    // The data module may refuse the change, so it is asked before the controls are enabled. On
    // refusal the form stays in browsing. No mostra() is needed on success, because the panel
    // already shows the current row.
    const Resposta r = dm.Alterar();
    if (!r.ok) {
        MostraResposta(r.mensagem, r.tipo);
        return;
    }
    HabilitaCampos(this);
    foca(campos.controle(QStringLiteral("CODFI")));
}

// Puts the fund picked in the search into the code field; a cancelled search leaves the field as
// it was. The focus returns to the field in both cases, so the chosen code still passes through
// EdCodFIExit when the user moves on.
void TFrmRIRPP::btncadfundoClick()
{
    if (const auto codfi = localizaFundo ? localizaFundo() : std::nullopt)
        campos.define(QStringLiteral("CODFI"), *codfi);
    foca(campos.controle(QStringLiteral("CODFI")));
}

// Checks the typed fund and sets up the risk fields for it. It does nothing while browsing, when
// the user is on the way to Cancel, or when the code is empty. A code that finds no fund leads
// straight to the search.
void TFrmRIRPP::EdCodFIExit()
{
    const QString t = campos.valor(QStringLiteral("CODFI")).toString().trimmed();
    if (BtnIncluir->isEnabled() || FocoNoCancelar() || t.isEmpty())
        return;
    const auto f = dm.Fundo(t.toInt());
    if (!f) {
        btncadfundoClick();
        return;
    }
    rotulo(f->codTce, f->nomeFundo);
    QWidget *risco = campos.controle(QStringLiteral("VALUEATRISK"));
    QWidget *volatil = campos.controle(QStringLiteral("VOLATILIDADE"));
    // The class code decides, with the lowest range tested first: 200 or an empty class brings the
    // message and returns the focus, 201 turns the two risk fields off, and 202 leaves them open.
    // The label is set before this test, so the user sees which fund the message is about.
    if (f->rendaVazia || f->rendaFixa <= 200) {
        MensagemDlg(QStringLiteral("Enquadramento da Renda Fixa não está de acordo com a Resolução 4695/2018!!!"), Dlg::Information, Dlg::Ok);
        foca(campos.controle(QStringLiteral("CODFI")));
    } else if (f->rendaFixa == 201 || f->rendaFixa == 211 || f->rendaFixa == 224) {
        risco->setEnabled(false);
        volatil->setEnabled(false);
        // The user cannot correct a disabled control, so a figure typed for an earlier fund is
        // replaced by zero before the values are collected for saving.
        campos.define(QStringLiteral("VALUEATRISK"), 0);
        campos.define(QStringLiteral("VOLATILIDADE"), 0);
    } else {
        // An earlier choice of fund may have disabled both controls, so they have to be opened
        // again here.
        risco->setEnabled(true);
        volatil->setEnabled(true);
    }
}

// For the 2015 exercise, months below 10 bring a warning: "09" is refused and "10" passes. The
// client query is opened on demand because the exercise is read from its current row. A month not
// yet chosen is let through.
void TFrmRIRPP::EdMesExit()
{
    SqlDataSet &c = DM->QrCliente;
    if (!c.isOpen())
        c.open();
    const QVariant mes = campos.valor(QStringLiteral("MES"));
    if (c.field(QStringLiteral("MEXER")).asInt() == 2015 && mes.isValid() && mes.toInt() < 10) {
        MensagemDlg(QStringLiteral("Mês de envio deve ser a partir de OUTUBRO para o Exercício de 2015!!!"), Dlg::Warning, Dlg::Ok);
        foca(campos.controle(QStringLiteral("MES")));
    }
}

// Both limits are accepted, so 0 and 100 pass while 100.01 brings the message. An empty field
// passes too, and the check is skipped on the way to Cancel so that a wrong value cannot hold the
// user in the form.
void TFrmRIRPP::EdVlrRiscoExit()
{
    const QVariant v = campos.valor(QStringLiteral("VALUEATRISK"));
    if (!FocoNoCancelar() && v.isValid() && (v.toDouble() < 0 || v.toDouble() > 100)) {
        MensagemDlg(QStringLiteral("O valor a ser informado deve ser de 0.00 à 100.00!!!"), Dlg::Warning, Dlg::Ok);
        foca(campos.controle(QStringLiteral("VALUEATRISK")));
    }
}

void TFrmRIRPP::BtnOkClick()
{
    // A text a field cannot hold stops the save at that field.
    QString campo;
    if (const QString msg = campos.entradaInvalida(&campo); !msg.isEmpty()) {
        MensagemDlg(msg, Dlg::Warning, Dlg::Ok);
        foca(campos.controle(campo));
        return;
    }
    // The values go into the dataset before Verifica, which takes no arguments and so judges the
    // record and not the controls. If it fails, the form stays in editing, and the field named in
    // the result receives the focus.
    Escreve(dm.CdsMov, campos.valores());
    const Falha f = dm.Verifica();
    if (f) {
        MensagemDlg(f.mensagem, Dlg::Warning, Dlg::Ok);
        foca(campos.controle(f.campo));
        return;
    }
    const Resposta r = dm.Salvar();
    // Browsing returns only after a successful save. After a failure the controls stay open with
    // the typed values, so the user can correct them and press OK again. The message comes last in
    // both cases, when the screen already shows the outcome.
    if (r.ok) {
        DesabilitaCampos(this);
        DBGrid1->refresh();
        CdsListaAfterScroll();
    }
    MostraResposta(r.mensagem, r.tipo);
}

// The record is given up first, then the controls are closed, and the last call refills label and
// panel from the list row, which removes the typed values from the screen.
void TFrmRIRPP::BtnCancelClick()
{
    dm.Cancelar();
    DesabilitaCampos(this);
    CdsListaAfterScroll();
}

void TFrmRIRPP::BtnExcluirClick()
{
    if (!ConfirmaExclusao(dm.CdsLista.isEmpty()))
        return;
    const Resposta r = dm.Excluir();
    DBGrid1->refresh();
    // The deleted fund's name is cleared, and the next call then writes the name of whichever row
    // has become current, or leaves the label empty if the list has none.
    if (r.ok)
        rotulo({}, {});
    CdsListaAfterScroll();
    MostraResposta(r.mensagem, r.tipo);
}

void TFrmRIRPP::BtnLocalizarClick()
{
    // A search without a result leaves the current row alone. With one, the data module moves the
    // list, and grid and panel are brought after it.
    if (const auto codmov = localizaMovimento ? localizaMovimento() : std::nullopt) {
        dm.Localiza(*codmov);
        DBGrid1->refresh();
        CdsListaAfterScroll();
    }
}

void TFrmRIRPP::BtnFundoClick()
{
    if (abreCadastro)
        abreCadastro();
}

void TFrmRIRPP::BtnImprimirClick()
{
    if (abreImpressao)
        abreImpressao();
}

// Keeps a reference to the caller's data module, which must outlive the dialog. The results go
// into the dialog's own CdsLista, so searching does not disturb the list the caller is showing.
TFrmLocFundoInvestMov::TFrmLocFundoInvestMov(TdmFundoInvestMov &dm, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
{
    CdsLista.setConnection(&DM->Conexao);
    setWindowTitle(QStringLiteral("   PESQUISA MOVIMENTO DOS FUNDOS DE INVESTIMENTO"));
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("   PESQUISA MOVIMENTO DOS FUNDOS DE INVESTIMENTO"), this);
    raiz->addWidget(titulo);
    auto *grade = new QGridLayout;
    EdNomeFundo = new QLineEdit(this);
    EdEmpresa = new QLineEdit(this);
    EdMes = new QComboBox(this);
    // The blank first entry lets the user search without choosing a month.
    EdMes->addItem(QString(), QString());
    for (const auto &[v, t] : itensMes())
        EdMes->addItem(t, v);
    auto *btnEntidade = new QPushButton(QStringLiteral("..."), this);
    auto *procura = new QPushButton(QStringLiteral("&Pesquisar"), this);
    grade->addWidget(new QLabel(QStringLiteral("Nome do Fundo"), this), 0, 0);
    grade->addWidget(EdNomeFundo, 0, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Entidade"), this), 1, 0);
    grade->addWidget(EdEmpresa, 1, 1);
    grade->addWidget(btnEntidade, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Mês de Envio"), this), 2, 0);
    grade->addWidget(EdMes, 2, 1);
    grade->addWidget(procura, 2, 3);
    raiz->addLayout(grade);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setDataSet(&CdsLista);
    DBGrid1->setColumns({{QStringLiteral("CODMOV"), QStringLiteral("Cód.Mov."), 60}, {QStringLiteral("MES"), QStringLiteral("Mês Ref."), 60},
        {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 60}, {QStringLiteral("NOMEFUNDO"), QStringLiteral("Fundo"), 360}});
    raiz->addWidget(DBGrid1);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *cancela = ComoCancelar(new QPushButton(QStringLiteral("Cancela&r"), this));
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    raiz->addLayout(botoes);
    NavegacaoTeclado(this);
    Conecta(procura, &QPushButton::clicked, this, &TFrmLocFundoInvestMov::BtnProcuraClick);
    Conecta(btnEntidade, &QPushButton::clicked, this, &TFrmLocFundoInvestMov::btnEntidadeClick);
    Conecta(EdEmpresa, &QLineEdit::editingFinished, this, &TFrmLocFundoInvestMov::EdEmpresaExit);
    Conecta(ok, &QPushButton::clicked, this, &QDialog::accept);
    Conecta(cancela, &QPushButton::clicked, this, &QDialog::reject);
    Conecta(DBGrid1, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    // Keeps the dataset on the selected row, because the caller reads CODMOV from the current
    // record after the dialog is accepted. View rows count from 0 and records from 1, so row 0
    // becomes record 1.
    Conecta(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid())
            CdsLista.setRecNo(i.row() + 1);
    });
    pesquisaEmpresa = [this] { return PesquisaEmpresa(this); };
    resize(620, 460);
    // Called last because it fills the grid, which must exist by then. The first results are thus
    // loaded during construction, before the dialog is executed.
    FormShow();
}

void TFrmLocFundoInvestMov::FormShow()
{
    DM->CaptionForm(this);
    m_dm.Pesquisa(CdsLista, {}, {}, {});
    DBGrid1->refresh();
}

void TFrmLocFundoInvestMov::BtnProcuraClick()
{
    // The month passed on is the entry's data, such as "06", and not the name shown in the box.
    m_dm.Pesquisa(CdsLista, EdNomeFundo->text(), EdEmpresa->text(), EdMes->currentData().toString());
    DBGrid1->refresh();
}

void TFrmLocFundoInvestMov::btnEntidadeClick()
{
    if (const auto e = pesquisaEmpresa ? pesquisaEmpresa() : std::nullopt)
        EdEmpresa->setText(QString::number(*e));
}

// An empty entity is allowed, since it is just a search condition. A code that does not exist
// opens the entity search; text that is not a number becomes 0 and is looked up as such. Leaving
// for Cancel skips the check.
void TFrmLocFundoInvestMov::EdEmpresaExit()
{
    const QString t = EdEmpresa->text().trimmed();
    if (!FocoNoCancelar() && !t.isEmpty() && !EntidadeExiste(t.toInt()))
        btnEntidadeClick();
}

TDM_ImpRIRPP::TDM_ImpRIRPP(QObject *parent)
    : QObject(parent)
    , dm(this)
{
    // The default preview has no parent window. TFrmImpRIRPP replaces this function so that the
    // preview belongs to its dialog.
    mostraRelatorio = [](const Report &r) { r.preview(nullptr); };
}

// Cuts the month entry by fixed positions: "06 - JUNHO" gives "06" for the query and, from
// position 5, "JUNHO" for the titles. The format made by TFrmImpRIRPP::Meses() must therefore keep
// two digits and a three-character separator.
bool TDM_ImpRIRPP::_Imprimir(const QString &mes)
{
    tituloMes = mes.mid(5).toUpper();
    if (!dm.MovimentosDoMes(mes.left(2))) {
        AvisoDlg(QStringLiteral("Não existem movimentações no mês de ") + tituloMes + QStringLiteral("!"), 0);
        return false;
    }
    // "Tot. Rend." prints the period's yield: the total column is 0 for every movement the form makes.
    auto lista = MontaLista(dm.CdsImpressao,
        {{QStringLiteral("Entidade"), QStringLiteral("EMPRESA"), 40}, {QStringLiteral("Nome do Fundo"), QStringLiteral("NOMEFUNDO"), 200},
            {QStringLiteral("Doc."), QStringLiteral("CNPJ"), 100}, {QStringLiteral("% Investido."), QStringLiteral("PERCINVESTIDO"), 55, Qt::AlignRight},
            {QStringLiteral("Resgate"), QStringLiteral("RESGATE"), 70, Qt::AlignRight},
            {QStringLiteral("Reinvest."), QStringLiteral("REINVESTIMENTO"), 70, Qt::AlignRight},
            {QStringLiteral("Rend. no Per."), QStringLiteral("RENDIMENTOPERIODO"), 70, Qt::AlignRight},
            {QStringLiteral("Tot. Rend."), QStringLiteral("RENDIMENTOPERIODO"), 70, Qt::AlignRight},
            {QStringLiteral("Saldo"), QStringLiteral("SALDO"), 80, Qt::AlignRight}},
        QStringLiteral("Movimentações do Fundo de Investimentos do Mês de ") + tituloMes,
        {QStringLiteral("PERCINVESTIDO"), QStringLiteral("RESGATE"), QStringLiteral("REINVESTIMENTO"), QStringLiteral("RENDIMENTOPERIODO"),
            QStringLiteral("SALDO")});
    // The report belongs to lista and is passed by reference, so the function has to finish with
    // it before returning.
    if (mostraRelatorio)
        mostraRelatorio(lista->relatorio);
    return true;
}

// Each entry carries both the code and the name, because _Imprimir receives just the shown text
// and takes it apart again.
QStringList TFrmImpRIRPP::Meses()
{
    QStringList l;
    const QStringList &n = TdmFundoInvestMov::NomesMes();
    for (int i = 0; i < n.size(); ++i)
        l << QStringLiteral("%1 - %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(n[i]);
    return l;
}

TFrmImpRIRPP::TFrmImpRIRPP(QWidget *parent)
    : QDialog(parent)
    , _DM_ImpRIRPP(new TDM_ImpRIRPP(this))
{
    setObjectName(QStringLiteral("FrmImpRIRPP"));
    setWindowTitle(QStringLiteral(" IMPRESSÃO DE MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO"));
    DM->CaptionForm(this);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral(" IMPRESSÃO DE MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO"), this));
    raiz->addWidget(new QLabel(QStringLiteral("Mês de Envio"), this));
    EdMes = new QComboBox(this);
    EdMes->addItems(Meses());
    EdMes->setCurrentIndex(0);
    raiz->addWidget(EdMes);
    auto *botoes = new QHBoxLayout;
    auto *layout = new QPushButton(QStringLiteral("&Layout "), this);
    auto *imprime = new QPushButton(QStringLiteral("&Imprimir"), this);
    auto *sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    botoes->addWidget(layout);
    botoes->addStretch();
    botoes->addWidget(imprime);
    botoes->addWidget(sair);
    raiz->addLayout(botoes);
    _DM_ImpRIRPP->mostraRelatorio = [this](const Report &r) { r.preview(this); };
    Conecta(imprime, &QPushButton::clicked, this, &TFrmImpRIRPP::BtnOkClick);
    Conecta(layout, &QPushButton::clicked, this, &TFrmImpRIRPP::BtnLayoutClick);
    Conecta(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmImpRIRPP::BtnOkClick()
{
    _DM_ImpRIRPP->_Imprimir(EdMes->currentText());
}

// Opens the layout manager with a list built for this purpose. The month "00" matches no code the
// form offers, since those start at "01", and the result is ignored because the report's structure
// is wanted here, not its rows.
void TFrmImpRIRPP::BtnLayoutClick()
{
    TdmFundoInvestMov &m = _DM_ImpRIRPP->dm;
    m.MovimentosDoMes(QStringLiteral("00"));
    auto lista = MontaLista(m.CdsImpressao, {{QStringLiteral("Entidade"), QStringLiteral("EMPRESA"), 40}},
        QStringLiteral("Movimentações do Fundo de Investimentos do Mês de "));
    // The layout is identified by the dialog's object name in capitals, "FRMIMPRIRPP", so renaming
    // the object would point to a different layout. Nothing opens if the report module is not
    // available.
    if (TdmRelatorios *r = TdmRelatorios::Garante(DM->Conexao))
        r->AbrirGerenciadorLayout(objectName().toUpper(), QString(), lista->relatorio);
    // Turned off so that the "00" selection does not stay on the dataset after the manager closes.
    m.CdsImpressao.setFiltered(false);
}

TFrmLocFundoInvestMov::~TFrmLocFundoInvestMov()
{
    // CdsLista is destroyed before the grid, which Qt deletes with the base class. A late row
    // change would otherwise reach the handler that positions CdsLista.
    DesligaSinais(this);
}
