/*
 * Finds commitments by a form of filters and lists them with their count and totals. A search
 * gathers the fields into a FiltrosEmpenho, lets LocalizaEmpenho check and complete it, builds the
 * list and totals queries from it and fills the grid. It can start from a button, a check box, the
 * base list's search hook or the dialog becoming active again, so m_procurando and m_falhou keep
 * one search from starting inside another or repeating after a failure. Entity and link fields are
 * checked when left and open their look-up if the value is unknown.
 */
#include "import/tfrmlocalizaempenho.h"

#include "import/localizaempenho.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/avisoentrada.h"
#include "ui/dbgrid.h"
#include "ui/desligasinais.h"
#include "ui/evdateedit.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/frmpesquisavinculo.h"
#include "ui/maskedit.h"
#include "ui/saidacampo.h"
#include "ui/teclafoco.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The list style, with the text of each commitment coloured by its kind.
class EstiloEmpenho : public QStyledItemDelegate
{
public:
    // The grid is passed as parent as well, so it owns the delegate and outlives the pointer kept
    // in m_grade.
    EstiloEmpenho(TDBGrid *grade) : QStyledItemDelegate(grade), m_grade(grade) { }

    // Paints the row's background itself and hands just the text to the base class, so the text
    // keeps its kind's colour even on a selected row.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool marcado = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        // Rows count from 0 but the stripes from 1: row 0 gives (0 + 1) % 2 = 1 and takes the odd
        // colour, row 1 the even one.
        const bool impar = (index.row() + 1) % 2 == 1;
        painter->fillRect(option.rect, marcado ? TDBGrid::corSelecao() : impar ? TDBGrid::corLinhaImpar() : TDBGrid::corLinhaPar());
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // Without clearing these states and the brush, the base class would draw its own highlight
        // over the bar above and use the highlighted text colour.
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        opt.backgroundBrush = Qt::NoBrush;
        const DataSetModel *m = m_grade->dataModel();
        const auto t = [&](const char *campo) { return m->value(index.row(), QLatin1String(campo)).toString().trimmed(); };
        // The fields are looked up by name, not by column, so the colouring does not depend on
        // column order. PRESTOU_CONTA matters just by being null or not.
        const auto e = LocalizaEmpenho::EstiloLinha(t("EXTRA"), t("BALCO"), t("TPEM"),
            !m->value(index.row(), QStringLiteral("PRESTOU_CONTA")).isNull(), t("REFORCO"));
        opt.palette.setColor(QPalette::Text, e.cor.isEmpty() ? QColor(Qt::black) : QColor(e.cor));
        opt.font.setBold(e.negrito);
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    TDBGrid *m_grade;
};
} // namespace

// Builds the filters into the base list's top area, then the totals and history below, and wires
// the searches. The base class supplies topo, the grid and the layout used here.
TfrmlocalizaEmpenho::TfrmlocalizaEmpenho(QWidget *owner)
    : ListaRegistros(owner, QStringLiteral("Localizar..."), true, QStringLiteral("&Seleciona"), QStringLiteral("&Cancela"))
{
    resize(1000, 700);
    auto *g = new QGridLayout(topo);
    g->addWidget(new QLabel(QStringLiteral("PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA LOCALIZAR OU CLIQUE NO "
                                           "BOTÃO <PROCURAR>"), topo), 0, 0, 1, 8);
    const auto linha = [this] { return new QLineEdit(topo); };
    edemp = linha();
    editprocesso = linha();
    EDPEDIDO = new MaskEdit(QStringLiteral("99999/99"), topo);
    edData = new TEvDateEdit(topo);
    edFicha = new MaskEdit(QStringLiteral("9999;0;_"), topo);
    edlocal = new MaskEdit(QStringLiteral("999999;1;_"), topo);
    EdFuncional = new MaskEdit(QStringLiteral("99.999.9999.9999.9999;1;_"), topo);
    EdCategoria = new MaskEdit(QStringLiteral("9.9.99.99.99;1;_"), topo);
    edcodif = linha();
    EdNome = linha();
    edTPEM = linha();
    edempresa = linha();
    editvincpre = linha();
    editvinccod = linha();
    edbalco = linha();
    edbalco->setMaxLength(6);
    edreserva = linha();
    edreserva->setMaxLength(6);
    edprodu = linha();
    // The order of this table is the order on screen, eight fields to a row. editvinccod has no
    // title because it is the second half of the link whose first half is editvincpre.
    const std::pair<const char *, QWidget *> campos[] = { { "N Emp", edemp }, { "Processo", editprocesso },
        { "Pedido", EDPEDIDO }, { "Data Empenho", edData }, { "Ficha", edFicha }, { "Local", edlocal },
        { "Funcional", EdFuncional }, { "Categoria Econ", EdCategoria }, { "Cod. F", edcodif },
        { "Fornecedor (Nome)", EdNome }, { "Tipo", edTPEM }, { "Entidade", edempresa },
        { "Cod. Aplic(Vinculo)", editvincpre }, { "", editvinccod }, { "Plano Conta", edbalco }, { "Reserva", edreserva },
        { "Histórico do Emp. Contendo", edprodu } };
    auto *vinculos = new QPushButton(QStringLiteral("..."), topo);
    vinculos->setToolTip(QStringLiteral("Consulta tabela de Vinculos"));
    vinculos->setAutoDefault(false);
    auto *empresas = new QPushButton(QStringLiteral("..."), topo);
    empresas->setToolTip(QStringLiteral("Consulta tabela da Receita"));
    empresas->setAutoDefault(false);
    // Each look-up button right beside the field it fills.
    const QHash<QWidget *, QPushButton *> consultas { { edempresa, empresas }, { editvinccod, vinculos } };
    int i = 0;
    for (const auto &[titulo, w] : campos) {
        auto *rotulo = new QLabel(QString::fromUtf8(titulo), topo);
        rotulo->setBuddy(w); // the field's name in a box
        // Each group of eight takes a row of labels and a row of fields below. Field 9 gives 9 / 8
        // = 1 and 9 % 8 = 1: label in row 3, field in row 4, column 1. The 17th field ends in row
        // 6, which is why the next widgets start at row 7; more than 24 fields would run into
        // them.
        g->addWidget(rotulo, 1 + (i / 8) * 2, i % 8);
        if (QPushButton *consulta = consultas.value(w)) {
            auto *lado = new QHBoxLayout;
            lado->setSpacing(2);
            lado->addWidget(w, 1);
            consulta->setFixedWidth(consulta->fontMetrics().horizontalAdvance(consulta->text()) + 12);
            lado->addWidget(consulta);
            g->addLayout(lado, 2 + (i / 8) * 2, i % 8);
        } else {
            g->addWidget(w, 2 + (i / 8) * 2, i % 8);
        }
        ++i;
    }
    // textEdited comes from the user's typing and not from setText(), so writing the upper-case
    // text back does not call this again.
    for (QLineEdit *e : { edcodif, EdNome, edTPEM, edprodu })
        Conecta(e, &QLineEdit::textEdited, e, [e](const QString &t) { e->setText(t.toUpper()); });
    LISTAEMP = new QListWidget(topo);
    LISTAEMP->setMaximumHeight(90);
    g->addWidget(new QLabel(QStringLiteral("LC101"), topo), 7, 0);
    g->addWidget(LISTAEMP, 8, 0, 1, 2);
    chpago = new QCheckBox(QStringLiteral("Pagos"), topo);
    chApagar = new QCheckBox(QStringLiteral("A Pagar"), topo);
    CheckORC = new QCheckBox(QStringLiteral("Orçamentária"), topo);
    CHECKRESTOS = new QCheckBox(QStringLiteral("Restos a Pagar"), topo);
    ChecKEXTRA = new QCheckBox(QStringLiteral("Extras"), topo);
    // LISTAEMP spans columns 0 and 1, so the five boxes take columns 2 to 6 and the search button
    // column 7.
    int c = 2;
    for (QCheckBox *b : { chpago, chApagar, CheckORC, CHECKRESTOS, ChecKEXTRA }) {
        g->addWidget(b, 8, c++);
        // clicked is not emitted by setChecked(), so a search starts when the user changes a box
        // and not when code does.
        Conecta(b, &QCheckBox::clicked, this, [this] { btnprocuraClick(); });
    }
    Conecta(vinculos, &QPushButton::clicked, this, [this] { btnconsultaPreClick(); });
    Conecta(empresas, &QPushButton::clicked, this, [this] { btnconsultaEmpresaClick(); });
    auto *procura = new QPushButton(QStringLiteral("&Procurar"), topo);
    procura->setAutoDefault(false);
    g->addWidget(procura, 8, 7);
    Conecta(procura, &QPushButton::clicked, this, [this] { btnprocuraClick(); });
    // Limits the number to digits and hyphens; an empty field is accepted and means no filter on
    // it.
    edemp->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), edemp));

    lblQuant = new QLabel(this);
    lblEmpenhado = new QLabel(this);
    lblPago = new QLabel(this);
    memoHistorico = new QPlainTextEdit(this);
    memoHistorico->setReadOnly(true);
    memoHistorico->setMaximumHeight(60);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Encontrados"), this));
    rodape->addWidget(lblQuant);
    rodape->addWidget(new QLabel(QStringLiteral("Valor Empenhado:"), this));
    rodape->addWidget(lblEmpenhado);
    rodape->addWidget(new QLabel(QStringLiteral("Valor Pago:"), this));
    rodape->addWidget(lblPago);
    rodape->addStretch();
    // Relies on the base class having a QVBoxLayout as its main layout. The positions 2 and 3
    // count the items that class has already put there, so a change in its layout moves these two.
    auto *v = static_cast<QVBoxLayout *>(layout());
    v->insertWidget(2, memoHistorico);
    v->insertLayout(3, rodape);

    colunas({ { "NEMPG", {} }, { "TPEM", {} }, { "EMPRESA", "ENTIDADE" }, { "PROC", {} }, { "NUMPED", "PEDIDO" },
        { "FICHA", {} }, { "DATAE", {} }, { "NOME", {} }, { "VADEM", "VALOR EMP" }, { "VAPAG", "VALOR PAG" },
        { "ANULA", "ANULADO" }, { "DTPAG", {} }, { "DESCO", {} }, { "CODLO", {} }, { "CFPRO", {} }, { "CATEC", {} },
        { "ORDCRE", {} }, { "PKEMP", {} }, { "CODIF", {} }, { "BALCO", {} }, { "HISTORICO", {} }, { "VINGRUPO", {} },
        { "VINCODIGO", {} } });
    gridpesquisa->setItemDelegate(new EstiloEmpenho(gridpesquisa));
    // The local button is also called procura and hides the member, hence the this->.
    this->procura = [this] { btnprocuraClick(); };
    ordenaPorTitulo();
    // Once per leaving: the look-up a field opens takes the focus, which is no second leaving.
    Conecta(new SaidaCampo(editvincpre), &SaidaCampo::saiu, this, [this] { editvincpreExit(); });
    Conecta(new SaidaCampo(editvinccod), &SaidaCampo::saiu, this, [this] { editvinccodExit(); });
    Conecta(new SaidaCampo(edempresa), &SaidaCampo::saiu, this, [this] { edempresaExit(); });
    // Keeps the history box on the current row. With no open query or an empty one it is blanked,
    // so it can't keep the text of a row no longer listed.
    aposMover = [this] {
        memoHistorico->setPlainText(QUERY1.isActive() && !QUERY1.isEmpty()
                ? QUERY1.value(QStringLiteral("HISTORICO")).toString()
                : QString());
    };
    // A value typed after a failed search may be searched again when the dialog comes back.
    for (QLineEdit *e : topo->findChildren<QLineEdit *>())
        Conecta(e, &QLineEdit::textEdited, this, [this] { m_falhou = false; });

    // One tickable entry per type found in the database. The check state must be set explicitly,
    // because an item without one shows no box.
    for (const QString &t : LocalizaEmpenho::TiposUsados(DM->Conexao)) {
        auto *item = new QListWidgetItem(t, LISTAEMP);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

TfrmlocalizaEmpenho::~TfrmlocalizaEmpenho()
{
    DesligaSinais(this);
}

// Arrows move between the filters; Enter is the frame's (a search in the filters, the choice in the grid).
bool TfrmlocalizaEmpenho::eventFilter(QObject *objeto, QEvent *event)
{
    // The grid and LISTAEMP are left out because they need Up and Down to move between their own
    // rows.
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (objeto != gridpesquisa && objeto != LISTAEMP && (tecla == Qt::Key_Down || tecla == Qt::Key_Up)) {
            focusNextPrevChild(tecla == Qt::Key_Down);
            return true;
        }
    }
    return ListaRegistros::eventFilter(objeto, event);
}

// Back from a nested look-up with a number or supplier code typed, the search runs again. Not while
// a search runs, nor after one failed: closing its box activates the dialog too.
void TfrmlocalizaEmpenho::changeEvent(QEvent *event)
{
    // A successful search clears edemp but leaves edcodif, so a search by number is not repeated
    // when the dialog is activated again, while one by supplier code is.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_procurando && !m_falhou
        && (!edemp->text().trimmed().isEmpty() || !edcodif->text().trimmed().isEmpty()))
        ExecutaGuardada([this] { btnprocuraClick(); });
    ListaRegistros::changeEvent(event);
}

// Copies the fields as they stand, without checking them; Prepara() does that later. With no type
// ticked, f.tipos stays empty.
FiltrosEmpenho TfrmlocalizaEmpenho::filtros() const
{
    FiltrosEmpenho f;
    for (int i = 0; i < LISTAEMP->count(); ++i)
        if (LISTAEMP->item(i)->checkState() == Qt::Checked)
            f.tipos << LISTAEMP->item(i)->text();
    f.empenho = edemp->text();
    f.pedido = EDPEDIDO->Text();
    f.reserva = edreserva->text();
    f.historico = edprodu->text();
    f.balco = edbalco->text();
    f.processo = editprocesso->text();
    f.vinculoCodigo = editvinccod->text();
    f.vinculoGrupo = editvincpre->text();
    f.data = edData->Text();
    f.empresa = edempresa->text();
    f.ficha = edFicha->Text();
    f.local = edlocal->Text();
    f.funcional = EdFuncional->Text();
    f.categoria = EdCategoria->Text();
    f.fornecedor = EdNome->text();
    f.codif = edcodif->text();
    f.tpem = edTPEM->text();
    f.pagos = chpago->isChecked();
    f.aPagar = chApagar->isChecked();
    f.orcamentaria = CheckORC->isChecked();
    f.restos = CHECKRESTOS->isChecked();
    f.extras = ChecKEXTRA->isChecked();
    return f;
}

// Finds the widget behind a refused filter, so the message can name it and the focus can go there.
// A value outside the cases falls back to the commitment number.
QWidget *TfrmlocalizaEmpenho::campo(LocalizaEmpenho::Filtro filtro) const
{
    using LocalizaEmpenho::Filtro;
    switch (filtro) {
    case Filtro::Empenho:
        return edemp;
    case Filtro::Pedido:
        return EDPEDIDO;
    case Filtro::Data:
        return edData;
    case Filtro::Ficha:
        return edFicha;
    case Filtro::Fornecedor:
        return edcodif;
    case Filtro::Entidade:
        return edempresa;
    }
    return edemp;
}

// The entry point for the searches. It wraps procuraEmpenhos() with the two flags that
// changeEvent() reads.
void TfrmlocalizaEmpenho::btnprocuraClick()
{
    // A search never starts inside another, nor inside the box of one that failed.
    if (m_procurando)
        return;
    m_procurando = true;
    // The guard clears the flag on each way out, an exception included; if it stayed set, no
    // further search would start. It is still set while procuraEmpenhos() shows its boxes, so
    // closing one can't start a new search.
    const auto fim = qScopeGuard([this] { m_procurando = false; });
    m_falhou = !procuraEmpenhos();
}

// Empties list and totals together, so figures of an earlier search never stand beside a failed
// one.
void TfrmlocalizaEmpenho::semResultado()
{
    esvazia();
    for (QLabel *l : { lblQuant, lblEmpenhado, lblPago })
        l->clear();
}

// Returns true when both the list and its totals were read. Each failure empties the old results
// first and then tells the user, and its false result becomes m_falhou.
bool TfrmlocalizaEmpenho::procuraEmpenhos()
{
    FiltrosEmpenho f = filtros();
    std::optional<LocalizaEmpenho::FiltroRecusado> recusa;
    try {
        // Opened first because Prepara() needs the exercise held there.
        DM->CADCLI->Abre();
        recusa = LocalizaEmpenho::Prepara(f, DM->CADCLI->FExercicio);
    } catch (const std::exception &e) {
        semResultado();
        mostraFalha(e);
        return false;
    }
    // Prepara() may have changed the order number in f; the field is updated so that it shows the
    // value searched for. This happens before a refusal is reported, so the box and the field
    // agree.
    if (f.pedido != EDPEDIDO->Text())
        EDPEDIDO->setValue(f.pedido);
    if (recusa) {
        semResultado();
        QWidget *errado = campo(recusa->filtro);
        MensagemDlg(PesquisasRegistros::TextoRecusa(recusa->recusa, NomeDoCampo(errado), recusa->valor),
            Dlg::Warning, Dlg::Ok);
        errado->setFocus();
        return false;
    }
    // The list and its totals are one search: one box when either fails, and no totals beside an
    // empty list.
    LocalizaEmpenho::Totais totais;
    // The list is filled before the totals are read, so a failure in the second query has rows to
    // remove, which semResultado() does.
    try {
        const LocalizaEmpenho::Consultas c = LocalizaEmpenho::Monta(f);
        carrega(c.lista.sql, c.lista.parametros);
        totais = LocalizaEmpenho::LeTotais(DM->Conexao, c.totais);
    } catch (const std::exception &e) {
        semResultado();
        mostraFalha(e);
        return false;
    }
    // The Brazilian format is fixed and does not follow the system's locale: 1234567.5 is shown as
    // 1.234.567,50.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    lblQuant->setText(totais.quantidade);
    lblEmpenhado->setText(br.toString(totais.empenhado, 'f', 2));
    lblPago->setText(br.toString(totais.pago, 'f', 2));
    // Cleared after success alone, so a refused or failed search keeps what was typed. Other
    // filters, such as the supplier code, entity, link and check boxes, stay and narrow the next
    // search too.
    for (QLineEdit *e : { edemp, editprocesso, static_cast<QLineEdit *>(EdNome) })
        e->clear();
    // The cast gives the list a single element type, which the braces need in order to be deduced.
    for (MaskEdit *m : { static_cast<MaskEdit *>(edData), edFicha, EdFuncional, EdCategoria, edlocal })
        m->setValue(QString());
    // From the grid, Enter chooses the row instead of searching again.
    gridpesquisa->setFocus();
    return true;
}

// Fills both halves of the link from one row, so group and code match. Cancelling leaves them
// alone; the focus goes to the group field either way.
void TfrmlocalizaEmpenho::btnconsultaPreClick()
{
    TFrmPesquisaVinculo f(this, DM->Conexao);
    if (f.exec() == QDialog::Accepted && f.cdsLocVinculo.isActive() && !f.cdsLocVinculo.isEmpty()) {
        editvincpre->setText(f.cdsLocVinculo.value(QStringLiteral("VINGRUPO")).toString());
        editvinccod->setText(f.cdsLocVinculo.value(QStringLiteral("VINCODIGO")).toString());
    }
    editvincpre->setFocus();
}

void TfrmlocalizaEmpenho::editvincpreExit()
{
    const QString grupo = editvincpre->text();
    // The tests run from cheap to costly, so an empty field or the focus on cancel ends here
    // without a query.
    if (grupo.isEmpty() || FocoNoCancelar() || LocalizaEmpenho::ExisteGrupoVinculo(DM->Conexao, grupo))
        return;
    // Cleared before the look-up, so cancelling it leaves no unknown group behind to filter by.
    editvincpre->clear();
    btnconsultaPreClick();
}

void TfrmlocalizaEmpenho::editvinccodExit()
{
    QString codigo = editvinccod->text();
    if (codigo.isEmpty() || FocoNoCancelar())
        return;
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    // Numbers are padded to three digits before the check, so 7 becomes 007; 1234 stays as it is,
    // and so does text that is not a number.
    if (ok)
        editvinccod->setText(codigo = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    // The code is checked together with the group typed beside it, so a code may be accepted under
    // one group and not under another.
    if (LocalizaEmpenho::ExisteCodigoVinculo(DM->Conexao, editvincpre->text(), codigo))
        return;
    editvinccod->clear();
    btnconsultaPreClick();
}

void TfrmlocalizaEmpenho::btnconsultaEmpresaClick()
{
    TFrmPesquisaEmpresa f(this, DM->Conexao);
    if (f.exec() == QDialog::Accepted && !f.cdsLocEmpresa.isEmpty())
        edempresa->setText(f.cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asString());
    // Returns to the field after a choice and after a cancel alike, so the user goes on from where
    // the look-up was opened.
    edempresa->setFocus();
}

// An unknown entity opens the look-up, and so does text that is not a number, since ok is then
// false and the database is not asked. Unlike the link fields, the typed text is not cleared
// first, so it is still there if the look-up is cancelled.
void TfrmlocalizaEmpenho::edempresaExit()
{
    bool ok = false;
    const int empresa = edempresa->text().trimmed().toInt(&ok);
    if (edempresa->text().isEmpty() || FocoNoCancelar()
        || (ok && LocalizaEmpenho::ExisteEntidade(DM->Conexao, empresa)))
        return;
    btnconsultaEmpresaClick();
}
