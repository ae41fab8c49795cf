/*
 * Builds modal look-up dialogs that run a query, list its rows in a grid and leave the chosen one
 * as the current row of the data set. The base class owns the frame and the loading path: a search
 * goes through abre() and carrega() into m_dados, then mostraColunas() rebuilds the grid and
 * moveu() tells the dialog that the row may have changed. Derived constructors fill topo or hide
 * it, name their columns, and set procura and aposMover where they need them. Two dialogs search
 * by filters typed above the grid; the three list dialogs hand over a fixed query that runs when
 * they are shown.
 */
#include "import/tfrmpesquisasregistros.h"

#include "import/pesquisasregistros.h"

#include "acao/acaoguardada.h"
#include "db/error.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/inifile.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/avisoentrada.h"
#include "ui/dbgrid.h"
#include "ui/evdateedit.h"
#include "ui/maskedit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

// DM must exist before any of these dialogs is created, since m_dados takes its connection here.
// topo is left empty for the derived constructor, which runs afterwards and puts its filters
// there.
ListaRegistros::ListaRegistros(QWidget *owner, const QString &titulo, bool navegacao, const QString &textoOk,
    const QString &textoCancela)
    : QDialog(owner)
    , m_dados(&DM->Conexao)
{
    setWindowTitle(titulo);
    resize(900, 520);
    auto *l = new QVBoxLayout(this);
    topo = new QWidget(this);
    l->addWidget(topo);
    gridpesquisa = new TDBGrid(this);
    l->addWidget(gridpesquisa, 1);
    auto *botoes = new QHBoxLayout;
    if (navegacao) {
        const QList<QPair<const char *, void (db::DataSet::*)()>> passos { { "|<", &db::DataSet::first },
            { "<", &db::DataSet::prior }, { ">", &db::DataSet::next }, { ">|", &db::DataSet::last } };
        for (const auto &[texto, passo] : passos) {
            auto *b = new QPushButton(QLatin1String(texto), this);
            b->setFixedWidth(40);
            // Push buttons in a QDialog are auto-default, so without this Enter could press a
            // navigation button instead of OK.
            b->setAutoDefault(false);
            Conecta(b, &QPushButton::clicked, this, [this, passo = passo] {
                if (!m_dados.isActive())
                    return;
                (m_dados.*passo)();
                // Records count from 1 and grid rows from 0: record 5 is row 4. The qMax keeps a
                // recNo() of 0 at row 0.
                gridpesquisa->setCurrentRow(qMax(m_dados.recNo() - 1, 0));
                moveu();
            });
            botoes->addWidget(b);
        }
    }
    botoes->addStretch();
    BtnOk = new QPushButton(textoOk, this);
    BtnCancela = new QPushButton(textoCancela, this);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancela);
    l->addLayout(botoes);
    Conecta(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    Conecta(BtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    Conecta(gridpesquisa, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    Conecta(gridpesquisa, &TDBGrid::currentRecordChanged, this, [this] { moveu(); });
    // Only the grid can be watched from here; the filters do not exist yet and get theirs in
    // showEvent().
    gridpesquisa->installEventFilter(this);
}

void ListaRegistros::moveu()
{
    // The list dialogs set no aposMover, and calling an empty std::function throws.
    if (aposMover)
        aposMover();
}

bool ListaRegistros::eventFilter(QObject *objeto, QEvent *event)
{
    // Enter never reaches the default button from a filter: it searches there (a button is pressed),
    // and only in the grid it chooses.
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == gridpesquisa) {
                ExecutaGuardada([this] { accept(); });
                // The key is consumed, so QDialog does not also press its default button with it.
                return true;
            }
            if (topo->isAncestorOf(qobject_cast<QWidget *>(objeto))) {
                if (auto *b = qobject_cast<QPushButton *>(objeto))
                    b->click();
                else if (procura)
                    ExecutaGuardada([this] { procura(); });
                // Consumed even when there is no procura, so Enter in a filter cannot close the
                // dialog by way of the default button.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, event);
}

void ListaRegistros::colunas(const QList<QPair<QString, QString>> &campos)
{
    // Stored only; the grid takes the columns at the next mostraColunas(), that is, at a load or
    // at esvazia().
    m_colunas = campos;
}

void ListaRegistros::carrega(const QString &sql, const QVariantMap &p)
{
    try {
        m_dados.close();
        m_dados.load(DM->Conexao, sql, p);
    } catch (...) {
        // Empties the grid before the exception leaves, so the rows of the previous search cannot
        // be taken for the result of this one. It also runs aposMover, so a record count on
        // display is cleared too.
        esvazia();
        throw;
    }
    mostraColunas();
    moveu();
}

void ListaRegistros::esvazia()
{
    m_dados.close();
    mostraColunas();
    moveu();
}

bool ListaRegistros::abre(const QString &sql, const QVariantMap &p)
{
    // Only exceptions derived from std::exception become a box and false; anything else passes on
    // to the caller.
    try {
        carrega(sql, p);
        return true;
    } catch (const std::exception &e) {
        mostraFalha(e);
        return false;
    }
}

void ListaRegistros::mostraFalha(const std::exception &e)
{
    const TextoComDetalhe t = TextoErroComDetalhe(e);
    // The type decides the title alone: a db::Error gets the database title, any other exception
    // the general one. Text and detail come from the same call for both.
    const bool banco = dynamic_cast<const db::Error *>(&e) != nullptr;
    DialogService::show(
        { banco ? TituloErroBanco() : TituloAtencao(), t.texto, t.detalhe, Dlg::Error, Dlg::Ok, 0 });
    RegistraERecupera(e);
}

void ListaRegistros::mostraColunas()
{
    gridpesquisa->setDataSet(&m_dados);
    QVector<GridColumn> c;
    for (const auto &[campo, titulo] : std::as_const(m_colunas))
        if (!m_dados.isActive() || m_dados.hasField(campo))
            c.append({ campo, titulo.isEmpty() ? campo : titulo, 110 });
    gridpesquisa->setColumns(c);
    // A long name is not cut beside empty width.
    gridpesquisa->fitColumnsToContents(480);
}

namespace {
QString arquivoCompras()
{
    return PastaConfiguracao(QStringLiteral("Compras.ini")) + QStringLiteral("Compras.ini");
}
} // namespace

TFrmPesqFornecedor::TFrmPesqFornecedor(QWidget *owner)
    : ListaRegistros(owner, QStringLiteral("Pesquisa Fornecedor"), true, QStringLiteral("&OK"), QStringLiteral("&Cancela"))
{
    auto *g = new QGridLayout(topo);
    auto *opcoes = new QGroupBox(QStringLiteral("Opções de Pesquisa"), topo);
    auto *ol = new QHBoxLayout(opcoes);
    RadioGroup1 = new QButtonGroup(this);
    int i = 0;
    for (const char *t : { "&1- Código", "&2- Razão Social", "&3- Nome Fantasia", "&4- CNPJ/CPF" }) {
        auto *r = new QRadioButton(QString::fromUtf8(t), opcoes);
        // The ids 0 to 3 follow the order of the captions. They go to the query builder and into
        // the settings file, so reordering the captions changes what a stored option means.
        RadioGroup1->addButton(r, i++);
        ol->addWidget(r);
    }
    RadioGroup2Caixa = new QGroupBox(QStringLiteral("Filtro"), topo);
    auto *fl = new QHBoxLayout(RadioGroup2Caixa);
    RadioGroup2 = new QButtonGroup(this);
    i = 0;
    for (const char *t : { "&4- Começa", "&5- Contém" }) {
        auto *r = new QRadioButton(QString::fromUtf8(t), RadioGroup2Caixa);
        // Id 1, the second caption, is the one BitBtn3Click() passes as true.
        RadioGroup2->addButton(r, i++);
        fl->addWidget(r);
    }
    RadioGroup1->button(0)->setChecked(true);
    RadioGroup2->button(0)->setChecked(true);
    MaskEdit1 = new MaskEdit(topo);
    BitBtn3 = new QPushButton(QStringLiteral("&Pesquisar"), topo);
    g->addWidget(opcoes, 0, 0);
    g->addWidget(RadioGroup2Caixa, 0, 1);
    g->addWidget(MaskEdit1, 1, 0);
    g->addWidget(BitBtn3, 1, 1);
    StatusBar = new QStatusBar(this);
    layout()->addWidget(StatusBar);
    colunas({ { "CODIGO", "Código" }, { "NOME", "Razão Social" }, { "NOME_FANTASIA", "Nome Fantasia" },
        { "INSMF", "Documento" }, { "CIDADE", "Cidade" } });
    gridpesquisa->setDataSet(&Query1);

    bool ok = false;
    const int opc = IniFile::read(arquivoCompras(), QStringLiteral("FrmPesqFornecedor"), QStringLiteral("OPC")).toInt(&ok);
    // The stored option counts only if it is a number with a button: "2" selects the third option,
    // while "7" or plain text leaves the first one checked.
    if (ok && RadioGroup1->button(opc))
        RadioGroup1->button(opc)->setChecked(true);
    // Called by hand because setChecked() does not emit idClicked, so a restored option would not
    // otherwise enable or disable the second group.
    RadioGroup1Click();
    Conecta(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    Conecta(RadioGroup2, &QButtonGroup::idClicked, this, [this] { MaskEdit1->setFocus(); });
    Conecta(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    procura = [this] { BitBtn3Click(); };
    aposMover = [this] {
        if (Query1.isActive())
            StatusBar->showMessage(QStringLiteral(" Registro ") + QString::number(Query1.recNo())
                + QStringLiteral(" de ") + QString::number(Query1.recordCount()));
        else
            StatusBar->clearMessage();
    };
    MaskEdit1->setFocus();
}

TFrmPesqFornecedor::~TFrmPesqFornecedor()
{
    // Runs however the dialog was closed, cancel included. The button group is still alive here,
    // as QObject deletes the children after this body.
    IniFile::write(arquivoCompras(), QStringLiteral("FrmPesqFornecedor"), QStringLiteral("OPC"),
        QString::number(RadioGroup1->checkedId()));
}

void TFrmPesqFornecedor::RadioGroup1Click()
{
    // Option 0, the code, leaves no choice between beginning and containing. The group is only
    // disabled: its checked button is still read by the search.
    RadioGroup2Caixa->setEnabled(RadioGroup1->checkedId() != 0);
}

void TFrmPesqFornecedor::BitBtn3Click()
{
    const ConsultaPesquisa c
        = PesquisasRegistros::Fornecedores(RadioGroup1->checkedId(), RadioGroup2->checkedId() == 1, MaskEdit1->text());
    // After a failure the focus stays where it was and the sort marker is not touched.
    if (!abre(c.sql, c.parametros))
        return;
    // The option says which field the text is sought in; the list is in the order of the name, and
    // its title carries the sorted column's marker.
    gridpesquisa->dataModel()->setSortMarker(QStringLiteral("NOME"), false);
    // With the focus in the grid, the next Enter chooses the row instead of searching again.
    gridpesquisa->setFocus();
}

TfrmPesqContratos::TfrmPesqContratos(QWidget *owner)
    : ListaRegistros(owner, QStringLiteral("Localizar Contratos"), false, QStringLiteral("&Ok"), QStringLiteral("&Cancelar"))
{
    auto *g = new QGridLayout(topo);
    edtCodigo = new MaskEdit(QStringLiteral("!9999/99;1;_"), topo);
    edtDtAss = new TEvDateEdit(topo);
    edtDtPub = new TEvDateEdit(topo);
    edtObjeto = new QLineEdit(topo);
    btnProcurar = new QPushButton(QStringLiteral("&Procurar"), topo);
    lblCount = new QLabel(QStringLiteral("Registros Encontratos: 0"), topo);
    int c = 0;
    for (const auto &[titulo, w] : std::initializer_list<std::pair<const char *, QWidget *>> {
             { "Nº Contrato", edtCodigo }, { "Dt. Assinatura", edtDtAss }, { "Dt. Publicação", edtDtPub },
             { "Objeto", edtObjeto } }) {
        auto *rotulo = new QLabel(QString::fromUtf8(titulo), topo);
        rotulo->setBuddy(w); // the field's name in a box
        g->addWidget(rotulo, 0, c);
        g->addWidget(w, 1, c++);
    }
    // The loop leaves c at 4, so the button stands in the column after the four fields and the
    // count below spans all five.
    g->addWidget(btnProcurar, 1, c);
    g->addWidget(lblCount, 2, 0, 1, c + 1);
    btnProcurar->setDefault(true);
    colunas({ { "CODIGO", {} }, { "DTASSI", {} }, { "DTPUBL", {} }, { "OBJETO", {} }, { "VALCON", {} } });
    gridpesquisa->setDataSet(&cdsContratos);
    Conecta(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    procura = [this] { btnProcurarClick(); };
}

void TfrmPesqContratos::btnProcurarClick()
{
    // A date typed that is none stops the search, as the commitment look-up's does.
    std::optional<QDate> datas[2];
    TEvDateEdit *const campos[] = { edtDtAss, edtDtPub };
    for (int i = 0; i < 2; ++i) {
        // The first refused date ends the search, so both optionals hold a value when they are
        // dereferenced below.
        datas[i] = PesquisasRegistros::DataDigitada(campos[i]->Text());
        if (!datas[i]) {
            // The rows of an earlier search go as well, so OK cannot pick one that does not match
            // the filters now typed.
            esvazia();
            lblCount->setText(QStringLiteral("Registros Encontrados: 0"));
            MensagemDlg(PesquisasRegistros::TextoRecusa(PesquisasRegistros::Recusa::NaoData,
                            NomeDoCampo(campos[i]), campos[i]->Text().trimmed()),
                Dlg::Warning, Dlg::Ok);
            campos[i]->setFocus();
            return;
        }
    }
    const ConsultaPesquisa c
        = PesquisasRegistros::Contratos(edtCodigo->Text(), *datas[0], *datas[1], edtObjeto->text());
    abre(c.sql, c.parametros);
    // The result of abre() is not needed: after a failure the data set is closed and the count is
    // 0.
    const int n = cdsContratos.isActive() ? cdsContratos.recordCount() : 0;
    lblCount->setText(QStringLiteral("Registros Encontrados: ") + QString::number(n));
    // Enter moves on to choosing only when there are rows; with none, the focus stays with the
    // filters for another try.
    if (n > 0) {
        btnProcurar->setDefault(false);
        BtnOk->setDefault(true);
        gridpesquisa->setFocus();
    }
}

void ListaRegistros::listaAoMostrar(const QString &sql)
{
    // Nothing is queried yet: showEvent() opens this text, so a constructor may still set columns
    // and calculated fields after the call.
    m_aoMostrar = sql;
    topo->hide();
    BtnOk->setDefault(true);
    ordenaPorTitulo();
}

void ListaRegistros::ordenaPorTitulo()
{
    // Ascending by the clicked column's field, also on a second click.
    Conecta(gridpesquisa->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (!m_dados.isActive())
            return;
        // Asks the grid and not m_colunas, because fields the data set lacks were dropped: without
        // CONVENIO, index 1 would be NUMCONV. An index out of range gives an empty field and no
        // sort.
        const QString campo = gridpesquisa->columns().value(coluna).field;
        if (campo.isEmpty())
            return;
        m_dados.setIndexFieldNames(campo);
        // The sort goes back to the first record, so the row selected before the click is no
        // longer the current one.
        m_dados.first();
        gridpesquisa->refresh();
        moveu();
    });
}

void ListaRegistros::showEvent(QShowEvent *event)
{
    // By the first show the derived constructor has filled topo. Widgets added to it later get no
    // filter, and Enter in them would not search.
    if (!m_filtrosLigados) {
        m_filtrosLigados = true;
        for (QWidget *w : topo->findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    if (!m_aoMostrar.isEmpty()) {
        // Runs at every show event, so a dialog shown again reads the list anew and the earlier
        // choice is lost.
        ExecutaGuardada([this] { abre(m_aoMostrar); });
        gridpesquisa->setFocus();
    }
    QDialog::showEvent(event);
}

TFrmlocalizaConvenio::TFrmlocalizaConvenio(QWidget *owner)
    : ListaRegistros(owner, QStringLiteral("Pesquisa de Convênios (Auxilios, Subvenções e Contribuições)"), true,
        QStringLiteral("&Ok"), QStringLiteral("&Cancela"))
{
    // The field and its function must be in place before the data set opens. The value is worked
    // out from TIPO, so the query has to return that field.
    query1.addCalculatedField(QStringLiteral("TIPO_R_C"), db::FieldType::String);
    query1.setCalcFields([](db::Record &r) {
        r.setValue(QStringLiteral("TIPO_R_C"), PesquisasRegistros::TipoConvenio(r.value(QStringLiteral("TIPO"))));
    });
    colunas({ { "EMPRESA", {} }, { "CONVENIO", "COD. CONVENIO" }, { "NUMCONV", "NUMERO CONV" },
        { "TIPO_R_C", "TIPO CONVENIO" }, { "NOME", {} }, { "VALOR", {} }, { "CODIF", "FORNECEDOR" }, { "NOMEFOR", {} },
        { "FONGRUPO", {} }, { "FONCODIGO", {} }, { "VINGRUPO", {} }, { "VINCODIGO", {} }, { "BALCO", {} }, { "TIPO", {} },
        { "ESPECIF", {} }, { "DATA", {} }, { "PRAZO", {} }, { "TPEM", {} }, { "AGENTE", {} }, { "DTVENC", {} },
        { "DTPUB", {} }, { "TIPOPRES", {} }, { "LEGISLACAOTIPO", {} }, { "LEGISLACAONUM", {} }, { "PROCESSO", {} } });
    listaAoMostrar(PesquisasRegistros::Convenios());
}

TFrmLocalizaContratoAditamento::TFrmLocalizaContratoAditamento(QWidget *owner)
    : ListaRegistros(owner, QStringLiteral("Pesquisa de Aditamentos de Contrato"), true, QStringLiteral("&Ok"),
        QStringLiteral("&Cancela"))
{
    colunas({ { "CONTRATO", {} }, { "DTLAN", {} }, { "TERMO", {} }, { "DATAENCERRAMENTO", {} }, { "VALOR", {} },
        { "DESCRICAO", {} } });
    // Only the columns and the query are this dialog's own; loading, sorting and choosing are the
    // base class's.
    listaAoMostrar(PesquisasRegistros::AditamentosContrato());
}

TFrmlocalizaConvenioAditamento::TFrmlocalizaConvenioAditamento(QWidget *owner)
    : ListaRegistros(owner,
        QStringLiteral("Pesquisa de Aditamentos de Convênios (Auxilios, Subvenções e Contribuições)"), true,
        QStringLiteral("&Ok"), QStringLiteral("&Cancela"))
{
    colunas({ { "CONVENIO", {} }, { "DTLAN", {} }, { "DESCRICAO", {} }, { "VALOR", {} } });
    listaAoMostrar(PesquisasRegistros::AditamentosConvenio());
}
