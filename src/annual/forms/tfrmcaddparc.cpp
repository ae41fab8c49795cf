/*
 * Holds two forms that work on ADMPrevidencia: one registers instalment agreements, the other
 * their movement in a four-month period. Each constructor hands its TDMPrevidencia operations to
 * the base form and then builds fields, help buttons and grid, with the table column's name as the
 * key to a field. In the movement form the shared state is the row behind lista(): choices on the
 * screen are written to it first, the operations and checks then work on it, and some values are
 * read back from it. The amounts open only when that row has both a period and an agreement.
 */
#include "annual/forms/tfrmcaddparc.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/evnumedit.h"
#include "ui/listaelidida.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// In each pair the first text is the period's closing month and the second its caption: "08/2021"
// stands for May to August of 2021. The list is fixed and shown in this order, so a period can be
// picked only if it is listed here.
QList<QPair<QString, QString>> periodosEnvio()
{
    return {{QStringLiteral("04/2021"), QStringLiteral("1º QUADRIM. 2021")}, {QStringLiteral("08/2021"), QStringLiteral("2º QUADRIM. 2021")},
        {QStringLiteral("12/2021"), QStringLiteral("3º QUADRIM. 2021")}, {QStringLiteral("04/2020"), QStringLiteral("1º QUADRIM. 2020")},
        {QStringLiteral("08/2020"), QStringLiteral("2º QUADRIM. 2020")}, {QStringLiteral("12/2020"), QStringLiteral("3º QUADRIM. 2020")}};
}

// Here the key is the closing month alone, without a year, unlike the sending periods above: "12"
// is the third period, September to December.
QList<QPair<QString, QString>> quadrimestres()
{
    return {{QStringLiteral("04"), QStringLiteral("1º QUADRIMESTRE")}, {QStringLiteral("08"), QStringLiteral("2º QUADRIMESTRE")},
        {QStringLiteral("12"), QStringLiteral("3º QUADRIMESTRE")}};
}

// The amount columns, in screen order. The movement form's constructor walks this list and its
// arrays of captions, control names, help keys and help buttons with one index, so an entry added,
// removed or moved here must be changed in all of them. Index 2, for instance, joins TOTAPREV,
// "EdVlrPrevisto", "MOVDPARC_VLRPREV" and "btnhelpvlrprevisto". ControlaCamposValores also uses
// the list to lock and open the fields.
const QStringList ValoresMov{QStringLiteral("SLDINICIAL"), QStringLiteral("JUR_ATU_MON_ANT"), QStringLiteral("TOTAPREV"),
    QStringLiteral("JUR_ATU_MON_PREV"), QStringLiteral("TOTRECEB"), QStringLiteral("JUR_ATU_MON_REC"),
    QStringLiteral("JUROS_MULTA_REC"), QStringLiteral("SLDFINAL"), QStringLiteral("JUR_ATU_MON_SLD")};

} // namespace

TFrmCadDParc::TFrmCadDParc(QWidget *parent)
    : TFrmPrevidenciaBase(parent)
{
    setObjectName(QStringLiteral("FrmCadDParc"));
    LblTitulo->setText(QStringLiteral("   Cadastro de Parcelamentos com o RPPS"));
    // These are pointers to member functions, so the base form can run this form's operations
    // without knowing them by name. All five must belong to the same CADDPARC group.
    inserir = &TDMPrevidencia::CADDPARC_Inserir;
    alterar = &TDMPrevidencia::CADDPARC_Alterar;
    excluir = &TDMPrevidencia::CADDPARC_Excluir;
    cancelar = &TDMPrevidencia::CADDPARC_Cancelar;
    salvar = &TDMPrevidencia::CADDPARC_Salvar;
    campoPeriodo = QStringLiteral("MESENVIO");
    periodoFixoAoAlterar = false;
    RzBitBtn1 = new QPushButton(QStringLiteral("Impor&tar do Exercício Anterior"), PnInc);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    PnInc->layout()->addWidget(RzBitBtn1);
    // Each entry ties a table column to its caption, kind and control name. The column name is the
    // key used afterwards, as in campos.controle("OBS") below.
    campos.cria(Painel, Grade,
        {{QStringLiteral("MESENVIO"), QStringLiteral("Período de Envio"), TipoCampo::Lista, 0, periodosEnvio(), {}, QStringLiteral("EdMesRef")},
            {QStringLiteral("CODTRESKA"), QStringLiteral("Nº do Parcelamento"), TipoCampo::Inteiro, 0, {}, {}, QStringLiteral("EdNumParc")},
            {QStringLiteral("DTPARC"), QStringLiteral("Dt.Parcelamento"), TipoCampo::Data, 0, {}, {}, QStringLiteral("EdDtParc")},
            {QStringLiteral("VLRPARC"), QStringLiteral("Vlr.Total do Novo Parcelamento"), TipoCampo::Valor, 2, {}, {}, QStringLiteral("EdVlrNovoParcelamento")},
            {QStringLiteral("DTPARCVENC"), QStringLiteral("Dt.Venc.  1ª Parcela"), TipoCampo::Data, 0, {}, {}, QStringLiteral("EdDtVenc")},
            {QStringLiteral("QTDPARC"), QStringLiteral("Qtd. Parcelas"), TipoCampo::Inteiro, 0, {}, {}, QStringLiteral("EdQtdParc")},
            {QStringLiteral("OBS"), QStringLiteral("Observações para o Treska (500 Caracteres)"), TipoCampo::Memo, 0, {}, {}, QStringLiteral("EdObs")}},
        0, 1);
    const std::pair<const char *, const char *> ajudas[] = {{"MESENVIO", "CADDPARC_MES"}, {"CODTRESKA", "CADDPARC_NUMPARC"},
        {"DTPARC", "CADDPARC_DATAPARC"}, {"VLRPARC", "CADDPARC_VLRNOVOPARC"}, {"DTPARCVENC", "CADDPARC_DATAVENC"},
        {"QTDPARC", "CADDPARC_QTD"}, {"OBS", "CADDPARC_OBS"}};
    const char *const nomes[] = {"btnhelpreferencia", "btnhelpnparcelamento", "btnhelpdataparcelamento",
        "btnhelpvlrnovoparcelamento", "btnhelpdatavencimento", "btnhelpquantidade", "btnhelpobs"};
    // The two arrays above run in parallel and the 7 is the length of both: a new field needs an
    // entry in each and a higher limit. Step 1 joins CODTRESKA, "btnhelpnparcelamento" and
    // "CADDPARC_NUMPARC".
    for (int i = 0; i < 7; ++i)
        AjudaDoCampo(QString::fromLatin1(ajudas[i].first), 2, QString::fromLatin1(nomes[i]), &TDMPrevidencia::CADDPARC_HELP,
            QString::fromLatin1(ajudas[i].second));
    montaGrade({{QStringLiteral("CODTRESKA"), QStringLiteral("N.º Parcelamento"), 100}, {QStringLiteral("EMPRESA"), QStringLiteral("UG"), 50},
        {QStringLiteral("DTPARC"), QStringLiteral("Data Parcelamento"), 110}, {QStringLiteral("DTPARCVENC"), QStringLiteral("Data Venc. 1ª Parc."), 120},
        {QStringLiteral("QTDPARC"), QStringLiteral("Quant. Parc."), 80}, {QStringLiteral("REFERENCIA"), QStringLiteral("Mês de Envio"), 200}});
    NavegacaoTeclado(this, {campos.controle(QStringLiteral("OBS"))});
    Conecta(RzBitBtn1, &QPushButton::clicked, this, &TFrmCadDParc::RzBitBtn1Click);
}

void TFrmCadDParc::RzBitBtn1Click()
{
    QString msg;
    int tipo = Dlg::Information;
    // The operation fills msg and tipo through references, and they are shown only when it returns
    // false. Information is the kind used if it leaves tipo untouched.
    if (!ADMPrevidencia->CADDPARC_ImportaAnoAnt(msg, tipo))
        MostraResposta(msg, tipo);
    // Runs after success and failure alike, so the screen shows the data as the import left it.
    mostra();
}

// The fields are laid out from top to bottom: period, agreement, the amounts and the observation,
// with linha carrying the next free row from one step to the next. The paid instalments come after
// them, since their panel spans the rows already made.
TFrmMovDParc::TFrmMovDParc(QWidget *parent)
    : TFrmPrevidenciaBase(parent)
{
    setObjectName(QStringLiteral("FrmMovDParc"));
    LblTitulo->setText(QStringLiteral("    Movimento de Parcelamentos com o RPPS"));
    inserir = &TDMPrevidencia::MOVDPARC_Inserir;
    alterar = &TDMPrevidencia::MOVDPARC_Alterar;
    excluir = &TDMPrevidencia::MOVDPARC_Excluir;
    cancelar = &TDMPrevidencia::MOVDPARC_Cancelar;
    salvar = &TDMPrevidencia::MOVDPARC_Salvar;
    periodoFixoAoAlterar = false;
    int linha = campos.cria(Painel, Grade,
        {{QStringLiteral("MESREF"), QStringLiteral("Período de Referência"), TipoCampo::Lista, 0, quadrimestres(), {}, QStringLiteral("EdMesRef")}}, 0, 1);
    // The agreement list is made by hand, as a ListaElidida, instead of through campos.cria. The
    // campos.liga call below registers it under IDCADPARC, so that campos.valor and the other
    // calls by column name reach it too.
    EdNumparc = new ListaElidida(Painel);
    EdNumparc->setObjectName(QStringLiteral("EdNumparc"));
    {
        // Wide enough for an agreement's number and date whatever the data: the observation after them
        // is elided, read whole in the tool tip and in the list.
        QStyleOptionComboBox opcao;
        opcao.initFrom(EdNumparc);
        const QString modelo = QStringLiteral("Nº Parcelamento: 000000 - Dt.Parc.: 00/00/0000 - Obs: ");
        const QSize texto(EdNumparc->fontMetrics().horizontalAdvance(modelo), EdNumparc->fontMetrics().height());
        // The sample text gives only the room for the letters; the style adds the frame and the
        // arrow of a combo box, which differ between platforms.
        EdNumparc->setMinimumWidth(EdNumparc->style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, texto, EdNumparc).width());
    }
    Grade->addWidget(new QLabel(QStringLiteral("Nº do Parcelamento"), Painel), linha, 0);
    Grade->addWidget(EdNumparc, linha++, 1);
    campos.liga(QStringLiteral("IDCADPARC"), EdNumparc, TipoCampo::Lista);
    const char *const rotulos[] = {"Saldo Anterior (Principal)", "Juros/At.Monetária (Saldo Anterior) ", "Vlr. Previsto Quadrim.(Principal)",
        "Juros/At.Monet. Previsto Quadr.", "Vlr.Recebido Quadrim.(Principal)", "Juros/At.Monetária Receb. Quadr.",
        "Juros/Multas Mora Receb. Quadr.", "Sld. Final no Quadrimestre", "Juros/At.Monet. do Sld.Parcelam."};
    const char *const nomes[] = {"EdSldAnterior", "EdJurosAtMonetariaSldAnterior", "EdVlrPrevisto", "edjurosatmonterariaprevistoquadrimestre",
        "edVlrRecebido", "edjurosatmonterariarecebidoquadrimestre", "Edjurosmultamorarecebidosquadrimestre", "EdSldFinal",
        "EdJuroatmonetariasaldoparc"};
    QList<CampoTela> valores;
    // The captions contain accented letters stored as UTF-8, so they need fromUtf8; the control
    // names are plain ASCII, for which fromLatin1 is enough.
    for (int i = 0; i < ValoresMov.size(); ++i)
        valores << CampoTela{ValoresMov[i], QString::fromUtf8(rotulos[i]), TipoCampo::Valor, 2, {}, {}, QString::fromLatin1(nomes[i])};
    valores << CampoTela{QStringLiteral("OBS"), QStringLiteral("Observações para o Treska (500 Caracteres)"), TipoCampo::Memo, 0, {}, {},
        QStringLiteral("EdObs")};
    campos.cria(Painel, Grade, valores, linha, 1);
    const char *const chaves[] = {"MOVDPARC_SLDINI", "MOVDPARC_JUROATMON_ANT", "MOVDPARC_VLRPREV", "MOVDPARC_JUROSATMONETARIAPREV",
        "MOVDPARC_VLRRECEB", "MOVDPARC_JUROSATMONETARIARECEBIDOS", "MOVDPARC_JUROSMULTAMORARECEBIDOS", "MOVDPARC_SLDFINAL",
        "MOVDPARC_MULTAATMONETARIASALDOFINAL"};
    const char *const botoes[] = {"btnhelpsaldoanterior", "btnhelpJurosAtMonetariaSldAnterior", "btnhelpvlrprevisto",
        "btnhelpjurosatmonterariaprevistoquadrimestre", "btnhelpvlrrecebido", "btnhelpjurosatmonterariarecebidoquadrimestre",
        "btnhelpjurosmultamorarecebidosquadrimestre", "btnhelpsaldofinal", "btnhelpJuroatmonetariasaldoparc"};
    AjudaDoCampo(QStringLiteral("MESREF"), 2, QStringLiteral("btnhelpreferencia"), &TDMPrevidencia::MOVDPARC_HELP, QStringLiteral("MOVDPARC_MES"));
    AjudaDoCampo(QStringLiteral("IDCADPARC"), 2, QStringLiteral("btnhelpnparcelamento"), &TDMPrevidencia::MOVDPARC_HELP, QStringLiteral("MOVDPARC_NUMPARC"));
    // The same index picks the column, the button name and the help key, so chaves and botoes must
    // keep the order of ValoresMov.
    for (int i = 0; i < ValoresMov.size(); ++i)
        AjudaDoCampo(ValoresMov[i], 2, QString::fromLatin1(botoes[i]), &TDMPrevidencia::MOVDPARC_HELP, QString::fromLatin1(chaves[i]));
    AjudaDoCampo(QStringLiteral("OBS"), 2, QStringLiteral("btnhelpobs"), &TDMPrevidencia::MOVDPARC_HELP, QStringLiteral("MOVDPARC_OBS"));

    // The paid instalments, on the right.
    auto *pagas = new QWidget(Painel);
    auto *v = new QVBoxLayout(pagas);
    auto *titulo = new QLabel(QStringLiteral("   Parcelas Pagas"), pagas);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    v->addWidget(titulo);
    auto *linhaParcela = new QHBoxLayout;
    linhaParcela->addWidget(new QLabel(QStringLiteral("Nº Parcela"), pagas));
    EdParcelas = new TEvNumEdit(pagas);
    EdParcelas->setObjectName(QStringLiteral("EdParcelas"));
    EdParcelas->setDecimals(0);
    linhaParcela->addWidget(EdParcelas);
    SpeedButton4 = new QToolButton(pagas);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("+"));
    SpeedButton4->setToolTip(QStringLiteral("Adicionar apenas a Conta selecionada para Geração"));
    SpeedButton5 = new QToolButton(pagas);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setText(QStringLiteral("-"));
    SpeedButton5->setToolTip(QStringLiteral("Retirar apenas a Conta selecionada da Geração"));
    linhaParcela->addWidget(SpeedButton4);
    linhaParcela->addWidget(SpeedButton5);
    v->addLayout(linhaParcela);
    GridParcela = new TDBGrid(pagas);
    GridParcela->setObjectName(QStringLiteral("GridParcela"));
    GridParcela->setTag(2);
    // The grid shows a data set that the ADMPrevidencia operations change on their own. That is
    // why the methods below call refresh() on its model after each such operation.
    GridParcela->setDataSet(&ADMPrevidencia->CdsMovDParc_Det);
    GridParcela->setColumns({{QStringLiteral("NPARC"), QStringLiteral("Parcela Paga"), 90}});
    v->addWidget(GridParcela);
    auto *bAjuda = BotaoAjuda(QStringLiteral("btnhelpnumeroparcelas"), &TDMPrevidencia::MOVDPARC_HELP, QStringLiteral("MOVDPARC_NUMEROPARCELAS"));
    bAjuda->setParent(pagas);
    linhaParcela->addWidget(bAjuda);
    // Column 3, from row 0 down through the rows the grid has at this moment. Placed earlier, the
    // panel would span fewer rows.
    Grade->addWidget(pagas, 0, 3, Grade->rowCount(), 1);

    montaGrade({{QStringLiteral("REFERENCIA"), QStringLiteral("Período de Refêrencia"), 130},
        {QStringLiteral("CODTRESKA"), QStringLiteral("Número Parcelamento"), 130}, {QStringLiteral("SLDINICIAL"), QStringLiteral("Saldo Inicial"), 110},
        {QStringLiteral("TOTAPREV"), QStringLiteral("Total Previsto"), 110}, {QStringLiteral("TOTRECEB"), QStringLiteral("Total Recebido"), 110},
        {QStringLiteral("SLDFINAL"), QStringLiteral("Saldo Final"), 110}});
    // Another movement has other paid instalments: the data module is told of the new row first,
    // and only then is the small grid redrawn.
    Conecta(DBGrid1, &TDBGrid::currentRecordChanged, this, [this] {
        ADMPrevidencia->MovDParcAfterScroll();
        GridParcela->dataModel()->refresh();
    });
    NavegacaoTeclado(this);
    // activated comes only from the user's own choice, not from an index set by code, so loading a
    // record into the screen does not write back to the row. The cast holds because MESREF was
    // created above as TipoCampo::Lista.
    Conecta(static_cast<QComboBox *>(campos.controle(QStringLiteral("MESREF"))), &QComboBox::activated, this, &TFrmMovDParc::EdMesRefExit);
    // Does the same as EdMesRefExit: whichever of the two keys is chosen last, the row then has
    // both and the amounts open.
    Conecta(EdNumparc, &QComboBox::activated, this, [this] {
        escreveExtras();
        ControlaCamposValores(true);
    });
    Conecta(SpeedButton4, &QToolButton::clicked, this, &TFrmMovDParc::SpeedButton4Click);
    Conecta(SpeedButton5, &QToolButton::clicked, this, &TFrmMovDParc::SpeedButton5Click);
}

// Opens the movement data and rebuilds the agreement list from CdsLNumParc. An item shows PARC but
// carries ID as its data, since the movement row refers to the agreement by IDCADPARC. The list is
// cleared first, so opening again does not repeat the items.
void TFrmMovDParc::abre()
{
    ADMPrevidencia->AbreMovDParc();
    EdNumparc->clear();
    ClientDataSet &l = ADMPrevidencia->CdsLNumParc;
    for (l.first(); !l.eof(); l.next()) {
        const QString texto = l.field(QStringLiteral("PARC")).asString();
        EdNumparc->addItem(texto, l.field(QStringLiteral("ID")).asString());
        // The field may cut the text short, so the tool tip holds the whole of it.
        EdNumparc->setItemData(EdNumparc->count() - 1, texto.trimmed(), Qt::ToolTipRole);
    }
    // The first item added to an empty combo becomes the current one. Resetting to -1 keeps that
    // agreement from looking chosen when nobody chose it.
    EdNumparc->setCurrentIndex(-1);
}

// The base form may end on another row than before, so the instalments are brought up to date
// after it, never before.
void TFrmMovDParc::mostra()
{
    TFrmPrevidenciaBase::mostra();
    ADMPrevidencia->MovDParcAfterScroll();
    GridParcela->dataModel()->refresh();
}

// Writes just the two keys, not the amounts. ControlaCamposValores tests the keys in the row and
// not on the screen, so this must run before it when the user has changed one of them.
void TFrmMovDParc::escreveExtras()
{
    Escreve(lista(), {{QStringLiteral("IDCADPARC"), campos.valor(QStringLiteral("IDCADPARC"))},
                         {QStringLiteral("MESREF"), campos.valor(QStringLiteral("MESREF"))}});
}

void TFrmMovDParc::aposInserir()
{
    GridParcela->dataModel()->refresh();
    // A row that still lacks its period or agreement leaves here with the amounts locked; they
    // open once the user has chosen both.
    ControlaCamposValores(false);
}

void TFrmMovDParc::aposAlterar()
{
    // A row being altered that already has both keys gets its amounts opened at once. The argument
    // is false here and after an insert, and true when the user picks a period or an agreement.
    ControlaCamposValores(false);
    GridParcela->setEnabled(true);
}

void TFrmMovDParc::EdMesRefExit()
{
    escreveExtras();
    ControlaCamposValores(true);
}

// Locks or opens the amount fields according to the row's two keys; AAltera is only passed on to
// the opening-balance operation. With MESREF "08" and no IDCADPARC all nine fields are locked.
// With both filled, seven are open, and the two opening fields, SLDINICIAL and JUR_ATU_MON_ANT,
// follow the operation's answer.
void TFrmMovDParc::ControlaCamposValores(bool AAltera)
{
    GridParcela->setEnabled(true);
    const db::DataSet &m = lista();
    const bool prontos = !Vazio(m, QStringLiteral("MESREF")) && !Vazio(m, QStringLiteral("IDCADPARC"));
    if (prontos) {
        // The typed values go into the row first, so a typed opening balance is kept.
        Escreve(lista(), campos.valores());
        const bool abertos = ADMPrevidencia->MOVDPARC_BuscaValorSaldoInicial(AAltera);
        // All the fields are opened first and the two opening ones are then set by abertos. In the
        // reverse order this loop would undo their lock.
        for (const QString &c : ValoresMov)
            campos.controle(c)->setEnabled(true);
        campos.controle(QStringLiteral("SLDINICIAL"))->setEnabled(abertos);
        campos.controle(QStringLiteral("JUR_ATU_MON_ANT"))->setEnabled(abertos);
        // The operation works on the row and not on the screen, so the two opening fields are
        // filled again from the row, whether they are open or locked.
        campos.define(QStringLiteral("SLDINICIAL"), m.value(QStringLiteral("SLDINICIAL")));
        campos.define(QStringLiteral("JUR_ATU_MON_ANT"), m.value(QStringLiteral("JUR_ATU_MON_ANT")));
    } else {
        for (const QString &c : ValoresMov)
            campos.controle(c)->setEnabled(false);
    }
}

// On success the number is cleared and the focus goes back to it, so several instalments can be
// typed one after another. On refusal the number stays for correction and the operation's message
// is shown.
void TFrmMovDParc::SpeedButton4Click()
{
    QString msg;
    int tipo = Dlg::Information;
    bool ok = false;
    const int n = EdParcelas->Text().trimmed().toInt(&ok);
    // An empty or non-numeric number counts as 0, which the operation refuses with its message.
    if (ADMPrevidencia->MOVDPARC_InserirParcela(msg, tipo, ok ? n : 0)) {
        EdParcelas->Clear();
        foca(EdParcelas);
    } else {
        MostraResposta(msg, tipo);
    }
    GridParcela->dataModel()->refresh();
}

void TFrmMovDParc::SpeedButton5Click()
{
    QString msg;
    int tipo = Dlg::Information;
    // The number typed in EdParcelas is not passed and plays no part in the removal.
    if (!ADMPrevidencia->MOVDPARC_ExcluirParcela(msg, tipo))
        MostraResposta(msg, tipo);
    GridParcela->dataModel()->refresh();
}

// The form's own pass over the columns, before the save operation: the save's order and messages but
// for two of its own, and without the paid-instalment checks, which the save makes.
Falha TFrmMovDParc::verificaForm()
{
    // One line of the check table: the column, the message for an empty value and the message for
    // a negative one. A null invalido means the column has no sign check, as with the period and
    // the agreement, which are keys and not amounts.
    struct Coluna
    {
        const char *campo;
        const char *vazio;
        const char *invalido;
    };
    // The order of the lines decides which message the user sees, because the loop stops at the
    // first failure.
    static const Coluna colunas[] = {
        {"MESREF", "Período de envio deve ser informado!!!", nullptr},
        {"IDCADPARC", "\"Número do Parcelamento\" deve ser informado!!!", nullptr},
        {"SLDINICIAL", "\"Saldo Anterior (Principal)\" deve ser informado!!!", "\"Saldo Anterior (Principal)\" informado é inválido!!!"},
        {"JUR_ATU_MON_ANT", "\"Juros e Atualização Monetária relativos ao Saldo Anterior\" deve ser informado!!!",
            "\"Juros e Atualização Monetária relativos ao Saldo Anterior\" informado é inválido!!!"},
        {"TOTAPREV", "\"Valor Previsto no Quadrimestre (Principal)\" deve ser informado!!!",
            "\"Valor Previsto no Quadrimestre (Principal)\" informado é inválido!!!"},
        {"JUR_ATU_MON_PREV", "\"Juros e Atualização Monetária Previsto no Quadrimestre\" deve ser informado!!!",
            "\"Juros e Atualização Monetária Previsto no Quadrimestre\" informado é inválido!!!"},
        {"TOTRECEB", "\"Valor Recebido no Quadrimestre (Principal)\" deve ser informado!!!",
            "\"Valor Recebido no Quadrimestre (Principal)\" informado é inválido!!!"},
        {"JUR_ATU_MON_REC", "\"Juros e Atualização Monetária Recebidos no Quadrimestre\" deve ser informado!!!",
            "\"Juros e Atualização Monetária Recebidos no Quadrimestre\" informado é inválido!!!"},
        {"JUROS_MULTA_REC", "\"Juros e Multa em caso de Mora Recebidos no Quadrimestre\" deve ser informado!!!",
            "\"Juros e Multa em caso de Mora Recebidos no Quadrimestre!!!"},
        {"SLDFINAL", "\"Saldo Final do Parcelamento no Quadrimestre (Principal)\" deve ser informado!!!",
            "\"Saldo Final do Parcelamento no Quadrimestre (Principal)\" informado é inválido!!!"},
        {"JUR_ATU_MON_SLD", "\"Juros e Atualização Monetária relativos ao Saldo do Parcelamento\" deve ser informado!!!",
            "\"Juros e Atualização Monetária relativos ao Saldo do Parcelamento\" informado é inválido!!!"},
    };
    const db::DataSet &m = lista();
    // Emptiness is tested before the sign, so a missing amount gets its own message. An amount of
    // 0 passes and -5 is refused. The column name goes back with the message, so the caller can
    // tell which field failed.
    for (const Coluna &c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        if (Vazio(m, campo))
            return {QString::fromUtf8(c.vazio), campo};
        if (c.invalido && Valor2(m, campo) < 0)
            return {QString::fromUtf8(c.invalido), campo};
    }
    // The observation is optional: empty passes, "ok" with its 2 characters is refused, and 3
    // characters are enough. It is looked at only after the required columns have passed.
    if (!Vazio(m, QStringLiteral("OBS")) && m.field(QStringLiteral("OBS")).asString().size() < 3)
        return {QStringLiteral("O campo Observação quando informado deve obter pelo menos 3 caracteres!!!"), QStringLiteral("OBS")};
    // An empty Falha means that this pass found nothing to refuse.
    return {};
}
