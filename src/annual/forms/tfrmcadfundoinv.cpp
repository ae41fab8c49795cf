/*
 * Maintains the investment funds and the six parties attached to each, with search, printing and
 * import from the previous year. The data module dm holds the rows: CdsLista feeds the grid,
 * CdsFundo the main panel and partes() the tabs. Moving in the grid loads a fund's rows and mostra
 * copies them to the controls; saving goes the other way, through the check for unreadable
 * entries, escreve, dm.Verifica and dm.Salvar, in that order. Exit handlers check single fields
 * while editing, a state read from the insert button. Tabs, PartesFundo() and dm.partes() share
 * one index, in which 4 is the manager.
 */
#include "annual/forms/tfrmcadfundoinv.h"

#include "annual/codigosfundo.h"
#include "annual/forms/impressao.h"
#include "monthly/generator/tfrmlocfundoinvest.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/evcheckcnpj.h"
#include "ui/evcheckcpf.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/habilitacampos.h"
#include "ui/maskedit.h"
#include "ui/tdmrelatorios.h"
#include "ui/evnumedit.h"
#include "ui/teclafoco.h"
#include "ui/desligasinais.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The jumps of the registry's keys across its tabs.
class SaltosAbas : public QObject
{
public:
    // The form passed as dono owns the filter, so it needs no delete. The count n merely reserves
    // room in the list.
    SaltosAbas(QObject *dono, QTabWidget *abas, qsizetype n)
        : QObject(dono), m_abas(abas)
    {
        m_saltos.reserve(n);
    }
    // Registers one jump. A negative aba means the target lies outside the tabs and the current
    // page stays. One control may have a jump in each direction; with two in the same direction
    // the first registered wins.
    void liga(QWidget *de, int aba, QWidget *para, bool adiante)
    {
        m_saltos.append({de, aba, para, adiante});
        de->installEventFilter(this);
    }

protected:
    // DirecaoFoco gives 0 for an event that is no focus key, a positive number for forward and
    // otherwise backward. Returning true consumes the key, so the plain navigation does not move
    // the focus a second time; a key without a matching jump is passed on.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const int d = DirecaoFoco(e);
        if (!d)
            return false;
        for (const Salto &s : std::as_const(m_saltos)) {
            if (s.de == o && s.adiante == (d > 0)) {
                // The page is switched before the focus is set, because a control on a hidden page
                // cannot take the keyboard focus at that moment.
                if (s.aba >= 0)
                    m_abas->setCurrentIndex(s.aba);
                s.para->setFocus();
                return true;
            }
        }
        return false;
    }

private:
    struct Salto
    {
        QWidget *de;
        // Page to open before the jump, or -1 for none.
        int aba;
        QWidget *para;
        bool adiante;
    };
    QTabWidget *m_abas;
    QList<Salto> m_saltos;
};

// In this mask notation the 1 keeps the punctuation in the value and the underscore marks an empty
// position. An untouched field therefore does not read as an empty text, which is why the checks
// below go through SoNumeros and escreve strips punctuation.
const QString MascaraCNPJ = QStringLiteral("99.999.999/9999-99;1;_");
const QString MascaraCPF = QStringLiteral("999.999.999-99;1;_");

// Describes the fields of one tab. The order matters to ligaSaltos, which takes the name as a
// tab's first field and the last one created as its end.
QList<CampoTela> camposParte(int i)
{
    const ParteFundo &p = PartesFundo().at(i);
    QList<CampoTela> c;
    // The manager may be a person or a company, so this tab has a document type and a CPFCNPJ
    // field where the others have CNPJ. Code that asks a tab for CNPJ has to leave this one out.
    if (p.tabela == QLatin1String("TABFUNDOINVGESTOR")) {
        c << CampoTela{QStringLiteral("CODTIP"), QStringLiteral("Tipo Doc."), TipoCampo::Lista, 0,
            {{QStringLiteral("01"), QStringLiteral("CNPJ")}, {QStringLiteral("02"), QStringLiteral("CPF")}}, {},
            QStringLiteral("EdTipoDocGestor")};
        c << CampoTela{QStringLiteral("CPFCNPJ"), QStringLiteral("Documento"), TipoCampo::Mascara, 0, {}, MascaraCNPJ,
            QStringLiteral("EdDocGestor")};
    } else {
        c << CampoTela{QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), TipoCampo::Mascara, 0, {}, MascaraCNPJ};
    }
    // Put in front afterwards, so the name leads in both variants. Its field name differs from
    // party to party and comes from p.nome.
    c.prepend(CampoTela{p.nome, QStringLiteral("Nome "), TipoCampo::Maiusculas, 0, {}, {}, {}, 200});
    c << CampoTela{QStringLiteral("TEMPOATUACAO"), QStringLiteral("Tempo Atuação (Meses)"), TipoCampo::Inteiro};
    // A party whose copied fields include one starting with TOTPATRIM also gets an amount field,
    // which then becomes the last field of its tab.
    for (const QString &f : p.copiados)
        if (f.startsWith(QLatin1String("TOTPATRIM")))
            c << CampoTela{f, QStringLiteral("Valor Patrimônio"), TipoCampo::Valor};
    return c;
}

} // namespace

// Builds the controls first, then the key handling, and connects the signals last, so filling the
// form during construction sets off none of its handlers.
TFrmCadFundoInv::TFrmCadFundoInv(QWidget *parent)
    : TFormBase(parent)
    , dm(this)
{
    setObjectName(QStringLiteral("FrmCadFundoInv"));
    PreparaFormBase(this);
    LblTitulo->setText(QStringLiteral("   CADASTRO DE FUNDOS DE INVESTIMENTO"));
    BtnLayout = new QPushButton(QStringLiteral("&Layout "), PnInc);
    btnImporta = new QPushButton(QStringLiteral("Impor&tar do Exercício Anterior"), PnInc);
    btnImporta->setObjectName(QStringLiteral("btnImporta"));
    PnInc->layout()->addWidget(BtnLayout);
    PnInc->layout()->addWidget(btnImporta);

    auto *raiz = new QVBoxLayout(PnConteudo);
    DBGrid1 = new TDBGrid(PnConteudo);
    DBGrid1->setDataSet(&dm.CdsLista);
    DBGrid1->setColumns({{QStringLiteral("CODFI"), QStringLiteral("ID"), 50}, {QStringLiteral("COD_TCE"), QStringLiteral("Cód.Treska"), 70},
        {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 60}, {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 130},
        {QStringLiteral("NOMEFUNDO"), QStringLiteral("Nome do Fundo"), 380}});
    DBGrid1->setMaximumHeight(170);
    raiz->addWidget(DBGrid1);

    // The blank first entry lets a fund have no classification; EdRendaFixaExit counts on it being
    // index 0.
    QList<QPair<QString, QString>> codigos{{QString(), QString()}};
    for (const CodigoFundo &c : Enquadramentos2018())
        codigos.append({QString::number(c.codigo), QString::number(c.codigo) + QStringLiteral(" - ") + c.texto});
    auto *painel = new QWidget(PnConteudo);
    auto *grade = new QGridLayout(painel);
    // Three caption and control pairs per row, hence six grid columns. The returned row is the
    // first free one and later takes the entity search button.
    int linha = campos.cria(painel, grade,
        {{QStringLiteral("COD_TCE"), QStringLiteral("Cód.Treska"), TipoCampo::Inteiro},
            {QStringLiteral("FUNDOTIPO"), QString(), TipoCampo::Opcoes, 0,
                {{QStringLiteral("C"), QStringLiteral("Cnpj")}, {QStringLiteral("S"), QStringLiteral("Selic")},
                    {QStringLiteral("I"), QStringLiteral("Imóvel")}},
                {}, QStringLiteral("edfundotipo")},
            // The long texts of the classification (the whole row) and the fund's name (two pairs).
            {QStringLiteral("RENDAFIXA"), QStringLiteral("Enquadramento Resolução 4695/2018"), TipoCampo::Lista, 0, codigos, {},
                QStringLiteral("EdRendaFixa"), 0, 3},
            {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), TipoCampo::Mascara, 0, {}, MascaraCNPJ, QStringLiteral("EdCNPJFundo")},
            {QStringLiteral("NOMEFUNDO"), QStringLiteral("Nome do Fundo"), TipoCampo::Maiusculas, 0, {}, {}, {}, 200, 2},
            {QStringLiteral("LIMITEPERCCMN"), QStringLiteral("Limite % CMN"), TipoCampo::Valor},
            {QStringLiteral("PERCINVESTIDO"), QStringLiteral("% Investido"), TipoCampo::Valor},
            {QStringLiteral("PERCAUTORIZADO"), QStringLiteral("% Autorizado"), TipoCampo::Valor},
            {QStringLiteral("PATRIMONIOLIQUIDO"), QStringLiteral("Patrimônio Liquido"), TipoCampo::Valor},
            {QStringLiteral("MOEDA"), QStringLiteral("Moeda"), TipoCampo::Maiusculas, 0, {}, {}, {}, 100},
            {QStringLiteral("PRAZORESGATETIPO"), QStringLiteral("Prazo Resgate por:"), TipoCampo::Lista, 0,
                {{QStringLiteral("DIA"), QStringLiteral("DIAS")}, {QStringLiteral("ANO"), QStringLiteral("ANOS")},
                    {QStringLiteral("DATA"), QStringLiteral("DATA FIXA")}, {QStringLiteral("IND"), QStringLiteral("INDEFINIDO")}},
                {}, QStringLiteral("EdTipoPrazo")},
            {QStringLiteral("PRAZORESGATE"), QStringLiteral("Prazo Resgate"), TipoCampo::Inteiro},
            {QStringLiteral("PRAZORESGATEDT"), QStringLiteral("Prazo Resgate"), TipoCampo::Data},
            {QStringLiteral("DTAPLICINICIAL"), QStringLiteral("Dt.Inicial Aplicação"), TipoCampo::Data},
            {QStringLiteral("VLRAPLICINICIAL"), QStringLiteral("Vlr.Inicial Aplic"), TipoCampo::Valor},
            {QStringLiteral("QTDCOTISTAS"), QStringLiteral("Qtd. Cotistas"), TipoCampo::Inteiro},
            {QStringLiteral("QTDINICIALCOTAS"), QStringLiteral("Qtd.Inicial Cotas"), TipoCampo::Valor, 6},
            {QStringLiteral("VLRINICIALUNITCOTA"), QStringLiteral("Vlr. Inicial Unit. Cota"), TipoCampo::Valor, 6},
            {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), TipoCampo::Inteiro, 0, {}, {}, QStringLiteral("EdEntidade")},
            {QStringLiteral("MESANOENVIO"), QStringLiteral("Mês/Ano Envio"), TipoCampo::Mascara, 0, {}, QStringLiteral("00/0000;1;_"),
                QStringLiteral("EdMesEnvio")},
            {QStringLiteral("TIPOENVIO"), QStringLiteral("Enviar como: "), TipoCampo::Lista, 0,
                {{QStringLiteral("I"), QStringLiteral("INCLUSÃO")}, {QStringLiteral("A"), QStringLiteral("ALTERAÇÃO")}}},
            {QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), TipoCampo::Maiusculas, 0, {}, {}, {}, 200},
            {QStringLiteral("RENDAFIXA_ANT"),
                QStringLiteral("Enquadramento - Res.4604/2017 (Campo não editavel, mostrado apenas devido a mudança do TRESKA)"),
                TipoCampo::Inteiro, 0, {}, {}, {}, 0, 3}},
        0, 3);
    // The classification's caption over the first pair, so the column of captions stays as narrow as
    // the others need; its list over the rest of the row.
    {
        QLabel *rotulo = campos.rotulo(QStringLiteral("RENDAFIXA"));
        QWidget *lista = campos.controle(QStringLiteral("RENDAFIXA"));
        int linhaLista = 0, coluna = 0, linhas = 0, colunas = 0;
        // The row is looked up instead of written as a number, so fields added above do not break
        // the move. It has to be read while the list is still in the layout.
        grade->getItemPosition(grade->indexOf(lista), &linhaLista, &coluna, &linhas, &colunas);
        grade->removeWidget(rotulo);
        grade->removeWidget(lista);
        grade->addWidget(rotulo, linhaLista, 0, 1, 2);
        grade->addWidget(lista, linhaLista, 2, 1, 4);
    }
    btnEntidade = new QPushButton(QStringLiteral("..."), painel);
    btnEntidade->setToolTip(QStringLiteral("Consulta Tabela de Entidades"));
    btnEntidade->setProperty("Tag", 3);
    grade->addWidget(btnEntidade, linha, 1);
    raiz->addWidget(painel);

    Abas = new QTabWidget(PnConteudo);
    // Same order as PartesFundo() and dm.partes(): index i picks the caption here, the fields in
    // camposParte and the dataset in mostra and escreve. Moving one name alone would put a party's
    // data under another's caption.
    const QStringList nomes{QStringLiteral("Custodiante"), QStringLiteral("Corretora"), QStringLiteral("Consultoria"),
        QStringLiteral("Administradora"), QStringLiteral("Gestor"), QStringLiteral("Distribuidor")};
    partes.resize(nomes.size());
    for (int i = 0; i < nomes.size(); ++i) {
        auto *aba = new QWidget(Abas);
        auto *g = new QGridLayout(aba);
        partes[i].cria(aba, g, camposParte(i), 0, 2);
        Abas->addTab(aba, nomes[i]);
        // The manager's tab has no CNPJ field; its document is connected further down to
        // EdDocGestorExit. The others share one handler, which is told the tab by the captured
        // index.
        if (i != 4)
            Conecta(static_cast<QLineEdit *>(partes[i].controle(QStringLiteral("CNPJ"))), &QLineEdit::editingFinished, this,
                [this, i] { EdCNPJParteExit(i); });
    }
    raiz->addWidget(Abas);
    NavegacaoTeclado(this);
    // After the plain navigation, so these filters see the keys first.
    ligaSaltos();

    auto edicao = [this](const QString &campo) { return campos.controle(campo); };
    Conecta(static_cast<QLineEdit *>(edicao(QStringLiteral("CNPJ"))), &QLineEdit::editingFinished, this, &TFrmCadFundoInv::EdCNPJFundoExit);
    Conecta(static_cast<QLineEdit *>(edicao(QStringLiteral("MESANOENVIO"))), &QLineEdit::editingFinished, this, &TFrmCadFundoInv::EdMesEnvioExit);
    Conecta(static_cast<QLineEdit *>(edicao(QStringLiteral("EMPRESA"))), &QLineEdit::editingFinished, this, &TFrmCadFundoInv::EdEntidadeExit);
    // For the lists activated is used, and for the radio buttons clicked, because Qt emits these
    // on the user's action and not when code sets the value. Showing a record therefore does not
    // run the handlers that clear or lock fields.
    Conecta(static_cast<QComboBox *>(edicao(QStringLiteral("RENDAFIXA"))), &QComboBox::activated, this, &TFrmCadFundoInv::EdRendaFixaExit);
    Conecta(static_cast<QComboBox *>(edicao(QStringLiteral("PRAZORESGATETIPO"))), &QComboBox::activated, this, &TFrmCadFundoInv::EdTipoPrazoExit);
    for (QRadioButton *r : edicao(QStringLiteral("FUNDOTIPO"))->findChildren<QRadioButton *>())
        Conecta(r, &QRadioButton::clicked, this, &TFrmCadFundoInv::edfundotipoExit);
    Conecta(static_cast<QComboBox *>(partes[4].controle(QStringLiteral("CODTIP"))), &QComboBox::activated, this,
        &TFrmCadFundoInv::EdTipoDocGestorExit);
    Conecta(static_cast<QLineEdit *>(partes[4].controle(QStringLiteral("CPFCNPJ"))), &QLineEdit::editingFinished, this,
        &TFrmCadFundoInv::EdDocGestorExit);

    // The grid has moved the list already; the panel follows it.
    Conecta(DBGrid1, &TDBGrid::currentRecordChanged, this, [this] {
        // During an edit the panel holds values not yet written to the rows, and a redraw would
        // overwrite them.
        if (!emEdicao())
            CdsListaAfterScroll();
    });
    Conecta(BtnIncluir, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnIncluirClick);
    Conecta(BtnAlterar, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnAlterarClick);
    Conecta(BtnExcluir, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnExcluirClick);
    Conecta(BtnOk, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnOkClick);
    Conecta(BtnCancel, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnCancelClick);
    Conecta(BtnLocalizar, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnLocalizarClick);
    Conecta(BtnImprimir, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnImprimirClick);
    Conecta(BtnLayout, &QPushButton::clicked, this, &TFrmCadFundoInv::BtnLayoutClick);
    Conecta(btnEntidade, &QPushButton::clicked, this, &TFrmCadFundoInv::btnEntidadeClick);
    Conecta(btnImporta, &QPushButton::clicked, this, &TFrmCadFundoInv::btnImportaClick);

    // The dialogs are reached through replaceable function members. The callers test them first:
    // an empty search function counts as a cancelled search, and an empty preview function shows
    // nothing.
    localizaFundo = [this] { return LocalizaFundo(this); };
    pesquisaEmpresa = [this] { return PesquisaEmpresa(this); };
    mostraRelatorio = [this](const Report &r) { r.preview(this); };
    // Inside a 1024x768 screen with its title bar.
    resize(1000, 720);
}

// There is no separate flag: a disabled insert button stands for an open edit. Disabling
// BtnIncluir for another reason would also turn on the exit checks and stop the panel from
// following the grid.
bool TFrmCadFundoInv::emEdicao() const
{
    return !BtnIncluir->isEnabled();
}

// Enter or Down on the last field of a tab goes to the first of the next one, Up on the first field
// back to the last of the previous one; the send type leads into the first tab.
void TFrmCadFundoInv::ligaSaltos()
{
    struct Salto
    {
        QWidget *de;
        int aba;
        QWidget *para;
        bool adiante;
    };
    // Both helpers return controls of tab i: the party's name, and whichever field was created
    // last.
    auto primeiro = [this](int i) { return partes[i].controle(PartesFundo().at(i).nome); };
    auto ultimo = [this](int i) { return partes[i].controle(partes[i].campos().last()); };
    // The send type is on the main panel, so the way into the first tab opens page 0, while the
    // way back carries -1.
    QList<Salto> saltos{{campos.controle(QStringLiteral("TIPOENVIO")), 0, primeiro(0), true},
        {primeiro(0), -1, campos.controle(QStringLiteral("TIPOENVIO")), false}};
    // Adjacent tabs are linked in both directions. With i = 3, the last field of Administradora
    // leads to the name on Gestor, and Up on that name leads back. Six tabs give five such pairs.
    for (int i = 0; i + 1 < partes.size(); ++i) {
        saltos.append({ultimo(i), i + 1, primeiro(i + 1), true});
        saltos.append({primeiro(i + 1), i, ultimo(i), false});
    }
    saltos.append({ultimo(int(partes.size()) - 1), -1, BtnOk, true});
    auto *filtro = new SaltosAbas(this, Abas, saltos.size());
    for (const Salto &s : std::as_const(saltos)) {
        QWidget *alvo = s.de;
        // A TEvNumEdit wraps an inner editor that receives the keys, so the filter has to sit
        // there; on the outer widget it would not see them.
        if (auto *n = qobject_cast<TEvNumEdit *>(alvo))
            alvo = n->editor();
        filtro->liga(alvo, s.aba, s.para, s.adiante);
    }
}

// Qt sends a show event whenever the window becomes visible, so FormShow can run more than once in
// the form's life: it opens the list and locks the fields again.
void TFrmCadFundoInv::showEvent(QShowEvent *event)
{
    TFormBase::showEvent(event);
    ExecutaGuardada([this] { FormShow(); });
}

// Defers the focus until the current event has been handled. The exit handlers run while the focus
// is already moving to another control, and a direct setFocus could be undone by that move. With w
// as the timer's context the call is dropped if the control is destroyed first; a null w is
// ignored.
void TFrmCadFundoInv::foca(QWidget *w)
{
    if (w)
        QTimer::singleShot(0, w, Guardada([w] { w->setFocus(); }));
}

// Starts in browsing state. The list must be open before mostra, which fills the controls from the
// rows of dm.
void TFrmCadFundoInv::FormShow()
{
    DM->CaptionForm(this);
    DesabilitaCampos(this);
    dm.AbreLista();
    DBGrid1->refresh();
    campos.controle(QStringLiteral("FUNDOTIPO"))->setEnabled(false);
    TdmRelatorios::Garante(DM->Conexao);
    mostra();
}

// Fits the CNPJ field to the fund type currently chosen on the panel, not to the stored row: C
// gets the CNPJ mask, S free text limited by a validator, and other types neither.
void TFrmCadFundoInv::mascaraCNPJ()
{
    const QString tipo = campos.valor(QStringLiteral("FUNDOTIPO")).toString();
    auto *e = static_cast<MaskEdit *>(campos.controle(QStringLiteral("CNPJ")));
    // Taken before the mask changes and put back at the end, so changing the type does not lose
    // what was typed.
    const QString texto = e->Text();
    e->setEditMask(tipo == QLatin1String("C") ? MascaraCNPJ : QString());
    // A SELIC code takes only digits and "-".
    auto *selic = e->findChild<QRegularExpressionValidator *>(QStringLiteral("selic"));
    // Created on first use as a child of the field and found again by its object name, so repeated
    // calls do not pile up validators.
    if (!selic) {
        selic = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), e);
        selic->setObjectName(QStringLiteral("selic"));
    }
    e->setValidator(tipo == QLatin1String("S") ? selic : nullptr);
    e->setValue(texto);
}

// Each term field goes with its own caption: a caption left without its field reads as a second one.
void TFrmCadFundoInv::mostraPrazo(bool data)
{
    for (const auto &[campo, mostra] : { std::pair { QStringLiteral("PRAZORESGATEDT"), data },
             std::pair { QStringLiteral("PRAZORESGATE"), !data } }) {
        campos.controle(campo)->setVisible(mostra);
        campos.rotulo(campo)->setVisible(mostra);
    }
}

void TFrmCadFundoInv::mostra()
{
    // The type goes in ahead of the rest because mascaraCNPJ reads it from the panel, and the mask
    // has to suit the new record before its CNPJ is shown.
    campos.define(QStringLiteral("FUNDOTIPO"), dm.CdsFundo.value(QStringLiteral("FUNDOTIPO")));
    mascaraCNPJ();
    campos.mostra(dm.CdsFundo);
    const QList<ClientDataSet *> ds = dm.partes();
    for (int i = 0; i < ds.size(); ++i) {
        // The same order for the manager: the row's document type sets the mask, with "02" for a
        // CPF and anything else for a CNPJ, and the number follows.
        if (i == 4) {
            static_cast<MaskEdit *>(partes[i].controle(QStringLiteral("CPFCNPJ")))
                ->setEditMask(ds[i]->field(QStringLiteral("CODTIP")).asString() == QLatin1String("02") ? MascaraCPF : MascaraCNPJ);
        }
        partes[i].mostra(*ds[i]);
    }
    // Trimmed so that blanks stored around the code do not defeat the comparison.
    mostraPrazo(dm.CdsFundo.field(QStringLiteral("PRAZORESGATETIPO")).asString().trimmed() == QLatin1String("DATA"));
    campos.rotulo(QStringLiteral("NOMEFUNDO"))
        ->setText(dm.CdsFundo.field(QStringLiteral("FUNDOTIPO")).asString() == QLatin1String("I") ? QStringLiteral("Endereço do Imóvel")
                                                                                                 : QStringLiteral("Nome do Fundo"));
    // A value longer than its field shows its start (a CNPJ's first digits, a fund's name), not its end.
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        // The field being typed in is skipped, so a redraw does not move its cursor.
        if (!e->hasFocus())
            e->setCursorPosition(0);
    }
}

// The data module loads the selected fund's rows first; mostra then reads them.
void TFrmCadFundoInv::CdsListaAfterScroll()
{
    dm.CdsListaAfterScroll();
    campos.controle(QStringLiteral("FUNDOTIPO"))->setEnabled(false);
    mostra();
}

// Copies the controls to the rows of dm without checking or saving anything. Tabs are handled one
// by one, because a party may have no row at all.
void TFrmCadFundoInv::escreve()
{
    Escreve(dm.CdsFundo, campos.valores());
    const QList<ClientDataSet *> ds = dm.partes();
    for (int i = 0; i < ds.size(); ++i) {
        const QVariantMap v = partes[i].valores();
        // An empty mask's punctuation is no typing.
        static const QRegularExpression pontuacao(QStringLiteral("[\\s./_-]"));
        bool digitado = false;
        // One non-blank value is enough. An untouched CNPJ mask is reduced to nothing by the
        // pattern, while a single digit in it is left over and counts as typed.
        for (const QVariant &x : v)
            digitado = digitado || !x.toString().remove(pontuacao).isEmpty();
        // A party the import left without a row gets one once something is typed on its tab.
        if (!ds[i]->isEmpty() || Pendente(*ds[i]) || digitado) {
            QVariantMap completo = v;
            // Reached with neither a stored nor a pending row, thus because something was typed.
            // The new row starts with key 0 and is tied to the current fund through CODFI; a row
            // that already exists keeps its own keys.
            if (ds[i]->isEmpty() && !Pendente(*ds[i])) {
                completo.insert(PartesFundo().at(i).chave, 0);
                completo.insert(QStringLiteral("CODFI"), dm.CdsFundo.value(QStringLiteral("CODFI")));
            }
            Escreve(*ds[i], completo, true);
        }
    }
}

// dm.Inserir prepares the rows before mostra shows them. The individual enabling and disabling has
// to follow HabilitaCampos, which unlocks the form as a whole.
void TFrmCadFundoInv::BtnIncluirClick()
{
    dm.Inserir();
    HabilitaCampos(this);
    QWidget *anterior = campos.controle(QStringLiteral("RENDAFIXA_ANT"));
    anterior->setEnabled(false);
    anterior->setStyleSheet(QStringLiteral("background: #E8E8E8;"));
    Abas->setCurrentIndex(0);
    mostra();
    campos.controle(QStringLiteral("FUNDOTIPO"))->setEnabled(true);
    // A new fund has no classification yet; EdRendaFixaExit opens the currency once a code above
    // 226 is chosen.
    campos.controle(QStringLiteral("MOEDA"))->setEnabled(false);
    foca(campos.controle(QStringLiteral("RENDAFIXA")));
}

// The data module may refuse the edit; in that case its message is shown and the form stays
// locked.
void TFrmCadFundoInv::BtnAlterarClick()
{
    const Resposta r = dm.Alterar();
    if (!r.ok) {
        MostraResposta(r.mensagem, r.tipo);
        return;
    }
    HabilitaCampos(this);
    campos.controle(QStringLiteral("RENDAFIXA_ANT"))->setEnabled(false);
    campos.controle(QStringLiteral("FUNDOTIPO"))->setEnabled(true);
    mostra();
    // Same limit as in EdRendaFixaExit, written differently: 226 keeps the currency locked, 227
    // opens it. Change both together.
    campos.controle(QStringLiteral("MOEDA"))->setEnabled(dm.CdsFundo.field(QStringLiteral("RENDAFIXA")).asInt() >= 227);
    foca(campos.controle(QStringLiteral("CNPJ")));
}

// Saves in stages, and a failure in any of them leaves the form open for editing. Pressing Ok
// again repeats the sequence from the start.
void TFrmCadFundoInv::BtnOkClick()
{
    // A text a field cannot hold stops the save at that field, before anything reaches the rows.
    for (int aba = -1; aba < int(partes.size()); ++aba) {
        const CamposTela &c = aba < 0 ? campos : partes[aba];
        QString campo;
        const QString msg = c.entradaInvalida(&campo);
        if (msg.isEmpty())
            continue;
        MensagemDlg(msg, Dlg::Warning, Dlg::Ok);
        if (aba >= 0)
            Abas->setCurrentIndex(aba);
        foca(c.controle(campo));
        return;
    }
    // Verifica examines the rows of dm, not the controls, so the values have to be written first.
    // If it fails they stay in the rows and the next Ok overwrites them.
    escreve();
    const Falha f = dm.Verifica();
    if (f) {
        MensagemDlg(f.mensagem, Dlg::Warning, Dlg::Ok);
        // A negative tab means the field is on the main panel. Otherwise its page is opened first,
        // so that the field can take the focus.
        if (f.aba >= 0) {
            Abas->setCurrentIndex(f.aba);
            foca(partes[f.aba].controle(f.campo));
        } else {
            foca(campos.controle(f.campo));
        }
        return;
    }
    const Resposta r = dm.Salvar();
    if (r.ok) {
        DesabilitaCampos(this);
        campos.controle(QStringLiteral("FUNDOTIPO"))->setEnabled(false);
        DBGrid1->refresh();
        mostra();
    }
    // Shown for success and failure alike, after the redraw, so the message appears over the
    // current state.
    MostraResposta(r.mensagem, r.tipo);
}

// What was typed is dropped because escreve is never called here; mostra then redraws from the
// rows as dm.Cancelar leaves them.
void TFrmCadFundoInv::BtnCancelClick()
{
    DesabilitaCampos(this);
    campos.controle(QStringLiteral("FUNDOTIPO"))->setEnabled(false);
    dm.Cancelar();
    mostra();
}

// Grid and panel are redrawn whatever the outcome, since the current record may have changed, and
// the answer is shown last.
void TFrmCadFundoInv::BtnExcluirClick()
{
    if (!ConfirmaExclusao(dm.CdsLista.isEmpty()))
        return;
    const Resposta r = dm.Excluir();
    DBGrid1->refresh();
    mostra();
    MostraResposta(r.mensagem, r.tipo);
}

void TFrmCadFundoInv::BtnLocalizarClick()
{
    // An empty result means the search was cancelled or no search function is set; the current
    // record then stays.
    if (const auto codfi = localizaFundo ? localizaFundo() : std::nullopt) {
        dm.Localiza(*codfi);
        DBGrid1->refresh();
        mostra();
    }
}

// Puts the chosen entity in the control only; the row receives it when escreve runs.
void TFrmCadFundoInv::btnEntidadeClick()
{
    if (const auto e = pesquisaEmpresa ? pesquisaEmpresa() : std::nullopt) {
        campos.define(QStringLiteral("EMPRESA"), *e);
        QWidget *w = campos.controle(QStringLiteral("EMPRESA"));
        // The button may be used while the field is locked, and a disabled control cannot take the
        // focus.
        if (w->isEnabled())
            foca(w);
    }
}

// An unknown entity code opens the search in place of an error message. Nothing happens outside an
// edit, for a blank code, or when the user is on the way to Cancel, who should not be held up by a
// dialog.
void TFrmCadFundoInv::EdEntidadeExit()
{
    const QString t = campos.valor(QStringLiteral("EMPRESA")).toString().trimmed();
    if (emEdicao() && !FocoNoCancelar() && !t.isEmpty() && !EntidadeExiste(t.toInt()))
        btnEntidadeClick();
}

// Applies to type C, as the other types do not hold a CNPJ here. A blank number is let through at
// this point; a wrong or repeated one brings the focus back to the field.
void TFrmCadFundoInv::EdCNPJFundoExit()
{
    if (!emEdicao() || FocoNoCancelar() || campos.valor(QStringLiteral("FUNDOTIPO")).toString() != QLatin1String("C"))
        return;
    const QString cnpj = campos.valor(QStringLiteral("CNPJ")).toString();
    if (SoNumeros(cnpj).isEmpty())
        return;
    QWidget *w = campos.controle(QStringLiteral("CNPJ"));
    if (!TEvCheckCNPJ::isValidCnpj(cnpj)) {
        MensagemDlg(QStringLiteral("CNPJ Inválido!!!"), Dlg::Warning, Dlg::Ok);
        foca(w);
        return;
    }
    // When altering, the fund's own CODFI is passed so that its stored CNPJ is not reported as a
    // duplicate of itself. A new fund has no code to leave out, hence 0. A result carries the text
    // naming the other fund.
    const auto outro = dm.CnpjDuplicado(cnpj, dm.OP == QLatin1String("I") ? 0 : dm.CdsFundo.field(QStringLiteral("CODFI")).asInt());
    if (outro) {
        MensagemDlg(QStringLiteral("CNPJ já Cadatradado para o Fundo ") + *outro + QStringLiteral("!!!"), Dlg::Warning, Dlg::Ok);
        foca(w);
    }
}

// Serves the five tabs with a CNPJ field. It checks the number's validity but does not look for
// duplicates, unlike the check on the fund's own number.
void TFrmCadFundoInv::EdCNPJParteExit(int aba)
{
    const QString cnpj = partes[aba].valor(QStringLiteral("CNPJ")).toString();
    if (emEdicao() && !FocoNoCancelar() && !SoNumeros(cnpj).isEmpty() && !TEvCheckCNPJ::isValidCnpj(cnpj)) {
        MensagemDlg(QStringLiteral("CNPJ Inválido!!!"), Dlg::Warning, Dlg::Ok);
        foca(partes[aba].controle(QStringLiteral("CNPJ")));
    }
}

// The document type decides which check applies: "02" is tested as a CPF, anything else, a blank
// type included, as a CNPJ. That matches the choice of mask.
void TFrmCadFundoInv::EdDocGestorExit()
{
    const QString doc = partes[4].valor(QStringLiteral("CPFCNPJ")).toString();
    if (!emEdicao() || FocoNoCancelar() || SoNumeros(doc).isEmpty())
        return;
    const bool cpf = partes[4].valor(QStringLiteral("CODTIP")).toString() == QLatin1String("02");
    if (cpf ? !TEvCheckCPF::isValidCpf(doc) : !TEvCheckCNPJ::isValidCnpj(doc)) {
        MensagemDlg(cpf ? QStringLiteral("CPF Inválido!!!") : QStringLiteral("CNPJ Inválido!!!"), Dlg::Warning, Dlg::Ok);
        foca(partes[4].controle(QStringLiteral("CPFCNPJ")));
    }
}

// Changes the mask alone; the number is checked when its own field is left.
void TFrmCadFundoInv::EdTipoDocGestorExit()
{
    static_cast<MaskEdit *>(partes[4].controle(QStringLiteral("CPFCNPJ")))
        ->setEditMask(partes[4].valor(QStringLiteral("CODTIP")).toString() == QLatin1String("02") ? MascaraCPF : MascaraCNPJ);
}

// Fewer than six digits means the month is incomplete and is not judged here. The value keeps its
// slash, so in "09/2015" the month is the first two characters and the year starts at position 3.
// Year times 100 plus month gives 201509, which is below 201510 and refused, while "10/2015" is
// the earliest accepted.
void TFrmCadFundoInv::EdMesEnvioExit()
{
    const QString t = campos.valor(QStringLiteral("MESANOENVIO")).toString();
    if (!emEdicao() || FocoNoCancelar() || SoNumeros(t).size() < 6)
        return;
    const int mes = t.left(2).toInt();
    const int ano = t.mid(3, 4).toInt();
    if (ano * 100 + mes < 201510) {
        MensagemDlg(QStringLiteral("Mês e Ano de envio deve ser a partir de OUTUBRO de 2015!!!"), Dlg::Warning, Dlg::Ok);
        foca(campos.controle(QStringLiteral("MESANOENVIO")));
    }
}

void TFrmCadFundoInv::EdRendaFixaExit()
{
    auto *l = static_cast<QComboBox *>(campos.controle(QStringLiteral("RENDAFIXA")));
    // The list's data is the classification code itself. The blank entry at index 0 leaves the
    // currency field as it was.
    if (l->currentIndex() > 0)
        campos.controle(QStringLiteral("MOEDA"))->setEnabled(l->currentData().toInt() > 226);
}

void TFrmCadFundoInv::edfundotipoExit()
{
    const bool imovel = campos.valor(QStringLiteral("FUNDOTIPO")).toString() == QLatin1String("I");
    // Must precede the filling below: the mask has to be gone before "1" is written to the CNPJ
    // field.
    mascaraCNPJ();
    campos.rotulo(QStringLiteral("NOMEFUNDO"))->setText(imovel ? QStringLiteral("Endereço do Imóvel") : QStringLiteral("Nome do Fundo"));
    const QStringList travados{QStringLiteral("CNPJ"), QStringLiteral("LIMITEPERCCMN"), QStringLiteral("PERCINVESTIDO"),
        QStringLiteral("PERCAUTORIZADO"), QStringLiteral("PATRIMONIOLIQUIDO"), QStringLiteral("QTDCOTISTAS"),
        QStringLiteral("QTDINICIALCOTAS"), QStringLiteral("PRAZORESGATE"), QStringLiteral("PRAZORESGATEDT"),
        QStringLiteral("PRAZORESGATETIPO")};
    if (imovel) {
        campos.define(QStringLiteral("CNPJ"), QStringLiteral("1"));
        for (const char *c : {"LIMITEPERCCMN", "PERCINVESTIDO", "PERCAUTORIZADO", "PATRIMONIOLIQUIDO", "QTDCOTISTAS", "PRAZORESGATE"})
            campos.define(QString::fromLatin1(c), 0);
        campos.define(QStringLiteral("QTDINICIALCOTAS"), 1);
        campos.define(QStringLiteral("PRAZORESGATETIPO"), QStringLiteral("IND"));
        campos.define(QStringLiteral("PRAZORESGATEDT"), QVariant());
        mostraPrazo(false);
    }
    for (const QString &c : travados)
        campos.controle(c)->setEnabled(!imovel);
}

// Keeps one kind of term at a time: the hidden field is cleared, so a date and a number are not
// stored together. DIA and ANO leave the number open for typing; IND sets it to 0 and locks it.
void TFrmCadFundoInv::EdTipoPrazoExit()
{
    const QString tipo = campos.valor(QStringLiteral("PRAZORESGATETIPO")).toString();
    QWidget *prazo = campos.controle(QStringLiteral("PRAZORESGATE"));
    QWidget *data = campos.controle(QStringLiteral("PRAZORESGATEDT"));
    if (tipo == QLatin1String("DATA")) {
        mostraPrazo(true);
        data->setEnabled(true);
        campos.define(QStringLiteral("PRAZORESGATE"), QVariant());
    } else {
        mostraPrazo(false);
        campos.define(QStringLiteral("PRAZORESGATEDT"), QVariant());
        const bool indefinido = tipo == QLatin1String("IND");
        if (indefinido)
            campos.define(QStringLiteral("PRAZORESGATE"), 0);
        prazo->setEnabled(!indefinido);
        data->setEnabled(!indefinido);
    }
}

// The list may have grown or stayed as it was, so grid and panel are refreshed before the answer
// is shown.
void TFrmCadFundoInv::btnImportaClick()
{
    const Resposta r = dm.ImportaAnoAnterior();
    DBGrid1->refresh();
    mostra();
    MostraResposta(r.mensagem, r.tipo);
}

// Reads the report's rows anew and stops with a notice if there are none. The layout kept under
// the form's object name is applied after the list is built and before the preview.
void TFrmCadFundoInv::BtnImprimirClick()
{
    dm.AbreRelatorio();
    if (dm.CDSRelatorio.isEmpty()) {
        AvisoDlg(QStringLiteral("Não há fundos de investimento cadastrados para imprimir!"), 0);
        return;
    }
    auto lista = MontaLista(dm.CDSRelatorio,
        {{QStringLiteral("Cód. TRESKA"), QStringLiteral("COD_TCE"), 60}, {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 110},
            {QStringLiteral("Entidade"), QStringLiteral("EMPRESA"), 50}, {QStringLiteral("Descrição"), QStringLiteral("NOMEFUNDO"), 300},
            {QStringLiteral("Valor Inicial Aplicado"), QStringLiteral("VLRAPLICINICIAL"), 100, Qt::AlignRight}},
        QStringLiteral("RELAÇÃO DOS FUNDOS DE INVESTIMENTO CADASTRADOS"), {QStringLiteral("VLRAPLICINICIAL")});
    if (TdmRelatorios *r = TdmRelatorios::Garante(DM->Conexao))
        r->CarregarLayoutPadrao(this, objectName(), lista->relatorio);
    // lista owns the report being previewed and so has to stay in scope until this call returns.
    if (mostraRelatorio)
        mostraRelatorio(lista->relatorio);
}

// Opens the layout manager on a report with a single column. An empty dataset does not stop it, as
// it does when printing.
void TFrmCadFundoInv::BtnLayoutClick()
{
    dm.AbreRelatorio();
    auto lista = MontaLista(dm.CDSRelatorio, {{QStringLiteral("Cód. TRESKA"), QStringLiteral("COD_TCE"), 60}},
        QStringLiteral("RELAÇÃO DOS FUNDOS DE INVESTIMENTO CADASTRADOS"));
    if (TdmRelatorios *r = TdmRelatorios::Garante(DM->Conexao))
        r->AbrirGerenciadorLayout(objectName().toUpper(), TdmRelatorios::RelatorioPadrao, lista->relatorio);
}

TFrmCadFundoInv::~TFrmCadFundoInv()
{
    // Qt deletes the child controls after this class's members, dm among them, are gone. A signal
    // raised by a control during that time would reach handlers that use dm, so the connections
    // are cut first.
    DesligaSinais(this);
}
