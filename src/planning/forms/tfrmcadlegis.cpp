/*
 * Edits the registry of laws in a dialog with a grid and a set of fields over one client dataset.
 * The fields are not bound to the data: mostraLinha copies the current row into them, editado
 * compares them with it, and Gravar validates them, writes them back and sends the pending changes
 * to the database. Moving to another row, inserting and closing all go through Gravar when
 * something was edited, and a failed save stops them. Cancelling is the one way out that discards,
 * signalled to done by a flag. The dataset is opened when the dialog is shown, so until then the
 * actions find it inactive and do nothing.
 */
#include "planning/forms/tfrmcadlegis.h"

#include "db/error.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"
#include "ui/evdateedit.h"
#include "ui/desligasinais.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// The registry takes its connection from DM, so DM must exist before this dialog is created.
TFrmCadLegis::TFrmCadLegis(QWidget *owner)
    : QDialog(owner)
    , m_legislacao(DM->Conexao)
{
    setWindowTitle(QStringLiteral("Acerto de Legislação"));
    resize(820, 520);
    auto *l = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [this, barra](const QString &texto, const QString &dica) {
        auto *b = new QPushButton(texto, this);
        b->setToolTip(dica);
        // Without this, Enter in a field would press one of the dialog's buttons, since QDialog
        // makes its push buttons auto-default.
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnPrimeiro = botao(QStringLiteral("|<"), QStringLiteral("Primeiro"));
    btnAnterior = botao(QStringLiteral("<"), QStringLiteral("Anterior"));
    btnProximo = botao(QStringLiteral(">"), QStringLiteral("Próximo"));
    btnUltimo = botao(QStringLiteral(">|"), QStringLiteral("Último"));
    btnInserir = botao(QStringLiteral("+"), QStringLiteral("Inserir"));
    btnExcluir = botao(QStringLiteral("-"), QStringLiteral("Excluir"));
    btnGravar = botao(QStringLiteral("✓"), QStringLiteral("Gravar"));
    barra->addStretch();
    l->addLayout(barra);

    grid = new TDBGrid(this);
    grid->setColumns({ { QStringLiteral("NUMERO"), QStringLiteral("Número"), 110 }, { QStringLiteral("ANO"), QStringLiteral("Ano"), 60 },
        { QStringLiteral("TIPO"), QStringLiteral("Tipo"), 120 }, { QStringLiteral("DTPUBL"), QStringLiteral("Publicação"), 90 },
        { QStringLiteral("DTVIGE"), QStringLiteral("Vigência"), 90 }, { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300 } });
    l->addWidget(grid, 1);

    auto *campos = new QFormLayout;
    edNumero = new QLineEdit(this);
    edNumero->setMaxLength(15);
    edAno = new QLineEdit(this);
    edAno->setMaxLength(4);
    TIPOLEI = new QComboBox(this);
    TIPOLEI->addItems(LegislacaoPlanejamento::TiposLei());
    edDtPubl = new TEvDateEdit(this);
    edDtVige = new TEvDateEdit(this);
    edDescricao = new QLineEdit(this);
    edDescricao->setMaxLength(255);
    campos->addRow(QStringLiteral("Número:"), edNumero);
    campos->addRow(QStringLiteral("Ano:"), edAno);
    campos->addRow(QStringLiteral("Tipo:"), TIPOLEI);
    campos->addRow(QStringLiteral("Publicação:"), edDtPubl);
    campos->addRow(QStringLiteral("Vigência:"), edDtVige);
    campos->addRow(QStringLiteral("Descrição:"), edDescricao);
    l->addLayout(campos);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnOk->setAutoDefault(false);
    BtnCancelar->setAutoDefault(false);
    rodape->addWidget(BtnOk);
    rodape->addWidget(BtnCancelar);
    l->addLayout(rodape);

    Conecta(btnPrimeiro, &QPushButton::clicked, this, [this] { navega(&db::DataSet::first); });
    Conecta(btnAnterior, &QPushButton::clicked, this, [this] { navega(&db::DataSet::prior); });
    Conecta(btnProximo, &QPushButton::clicked, this, [this] { navega(&db::DataSet::next); });
    Conecta(btnUltimo, &QPushButton::clicked, this, [this] { navega(&db::DataSet::last); });
    Conecta(btnInserir, &QPushButton::clicked, this, &TFrmCadLegis::Inserir);
    Conecta(btnExcluir, &QPushButton::clicked, this, &TFrmCadLegis::Excluir);
    Conecta(btnGravar, &QPushButton::clicked, this, &TFrmCadLegis::Gravar);
    Conecta(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    Conecta(BtnCancelar, &QPushButton::clicked, this, &TFrmCadLegis::Cancelar);
    // Activating a row closes the dialog through accept, and so saves like the confirm button.
    Conecta(grid, &TDBGrid::rowActivated, this, &QDialog::accept);
    // Refills the fields when the user picks another grid row. It is skipped while mostraLinha is
    // running and while a row is being edited or inserted, because a refill would overwrite what
    // was typed.
    Conecta(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_mostrando && dados().state() == db::DataSet::State::Browse)
            mostraLinha();
    });
}

TFrmCadLegis::~TFrmCadLegis()
{
    // The child widgets are destroyed by the base class, after this class's members are gone. A
    // signal sent then would run a lambda that reads the registry through dados().
    DesligaSinais(this);
}

void TFrmCadLegis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Loading again there would discard edits in progress.
    if (!event->spontaneous())
        ExecutaGuardada([this] { FormShow(); });
}

void TFrmCadLegis::FormShow()
{
    try {
        m_legislacao.abre();
    } catch (const db::Error &e) {
        // The closed dataset is still given to the grid below, and mostraLinha then shows blank
        // fields, so a failed load leaves an empty but usable dialog.
        dados().close();
        TrataErroBanco(e);
    }
    grid->setDataSet(&dados());
    mostraLinha();
}

void TFrmCadLegis::mostraLinha()
{
    m_mostrando = true;
    ClientDataSet &d = dados();
    // A row being inserted counts as no row, so the fields start blank. A closed or empty dataset
    // gives the same result.
    const bool linha = d.isActive() && !d.isEmpty() && d.state() != db::DataSet::State::Insert;
    edNumero->setText(linha ? d.value(QStringLiteral("NUMERO")).toString() : QString());
    edAno->setText(linha ? d.value(QStringLiteral("ANO")).toString() : QString());
    // A type that is not in the list gives -1 and leaves the combo without a selection. The stored
    // text is trimmed first, since trailing blanks would defeat the match.
    const int tipo = linha ? TIPOLEI->findText(d.value(QStringLiteral("TIPO")).toString().trimmed()) : -1;
    TIPOLEI->setCurrentIndex(tipo);
    edDtPubl->setDate(linha ? d.value(QStringLiteral("DTPUBL")).toDate() : QDate());
    edDtVige->setDate(linha ? d.value(QStringLiteral("DTVIGE")).toDate() : QDate());
    edDescricao->setText(linha ? d.value(QStringLiteral("DESCRICAO")).toString() : QString());
    m_mostrando = false;
}

namespace {
// Blank text becomes a null value, so an empty field is stored as null. Other text keeps its
// spaces: "  " gives null, but " 12" stays " 12". editado and Gravar share this conversion, so
// what is compared is what would be stored.
QVariant texto(const QString &t)
{
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t);
}
QVariant valorData(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}
} // namespace

// Tells whether there is something for Gravar to write. Any state other than Browse counts as
// edited, even an inserted row with all fields blank; digitado tells that case apart. The
// const_cast is there because dados() is not const.
bool TFrmCadLegis::editado() const
{
    const ClientDataSet &d = const_cast<TFrmCadLegis *>(this)->dados();
    if (!d.isActive())
        return false;
    if (d.state() != db::DataSet::State::Browse)
        return true;
    // With no row there is nothing to compare with, so text typed into the fields of an empty
    // registry does not count as an edit.
    if (d.isEmpty())
        return false;
    return texto(edNumero->text()) != d.value(QStringLiteral("NUMERO")) || texto(edAno->text()) != d.value(QStringLiteral("ANO"))
        || texto(TIPOLEI->currentText()) != texto(d.value(QStringLiteral("TIPO")).toString().trimmed())
        || valorData(edDtPubl->Date()) != d.value(QStringLiteral("DTPUBL")) || valorData(edDtVige->Date()) != d.value(QStringLiteral("DTVIGE"))
        || texto(edDescricao->text()) != d.value(QStringLiteral("DESCRICAO"));
}

// `passo` is the dataset method to run: first, prior, next or last. A refused save keeps the user
// on the same row with the typed values still in the fields.
void TFrmCadLegis::navega(void (db::DataSet::*passo)())
{
    // Moving on saves the row in editing, as the grid's own navigation did.
    if (editado() && !Gravar())
        return;
    ClientDataSet &d = dados();
    if (!d.isActive())
        return;
    (d.*passo)();
    // recNo counts from 1 and grid rows from 0, so record 3 is row 2. The lower bound of 0 covers
    // a record number of 0.
    grid->setCurrentRow(qMax(d.recNo() - 1, 0));
    // Called explicitly because the grid signals only a change of row; when the row stays the
    // same, the fields would not be refilled.
    mostraLinha();
}

void TFrmCadLegis::Inserir()
{
    // The row in editing is saved before append, because mostraLinha then blanks the fields that
    // hold its typed values.
    if (editado() && !Gravar())
        return;
    if (!dados().isActive())
        return;
    dados().append();
    mostraLinha();
    edNumero->setFocus();
}

void TFrmCadLegis::Excluir()
{
    ClientDataSet &d = dados();
    if (!d.isActive())
        return;
    // A row still being inserted is simply abandoned. An existing one is removed from the dataset
    // only, and the removal goes to the database with the next Gravar.
    if (d.state() == db::DataSet::State::Insert) {
        d.cancel();
    } else if (!d.isEmpty()) {
        d.remove();
    }
    grid->refresh();
    mostraLinha();
}

// Returns true when the changes were saved or there was nothing to save, and false when validation
// or the database refused. Callers use false to stay where they are.
bool TFrmCadLegis::Gravar()
{
    ClientDataSet &d = dados();
    if (!d.isActive())
        return true;
    if (editado()) {
        // An inserted row is already open for writing; calling edit is needed only for a row being
        // browsed.
        if (d.state() == db::DataSet::State::Browse)
            d.edit();
        d.setValue(QStringLiteral("NUMERO"), texto(edNumero->text()));
        d.setValue(QStringLiteral("ANO"), texto(edAno->text()));
        d.setValue(QStringLiteral("TIPO"), texto(TIPOLEI->currentText()));
        d.setValue(QStringLiteral("DTPUBL"), valorData(edDtPubl->Date()));
        d.setValue(QStringLiteral("DTVIGE"), valorData(edDtVige->Date()));
        d.setValue(QStringLiteral("DESCRICAO"), texto(edDescricao->text()));
        const QString falha = LegislacaoPlanejamento::Valida(d);
        if (!falha.isEmpty()) {
            MensagemDlg(falha, Dlg::Warning, Dlg::Ok);
            // The row is neither posted nor cancelled, so it stays in editing and the user can
            // correct the fields and save again.
            return false;
        }
        d.post();
    } else if (!m_legislacao.temPendencias()) {
        return true;
    }
    bool gravou = false;
    try {
        gravou = m_legislacao.grava();
    } catch (const db::Error &e) {
        TrataErroBanco(e);
    }
    if (!gravou)
        MensagemDlg(QStringLiteral("Erro ao Gravar!!!"), Dlg::Error, Dlg::Ok);
    grid->refresh();
    mostraLinha();
    return gravou;
}

// Differs from editado only for an inserted row, where at least one field must be filled. This
// lets a blank new row be dropped without a question or a validation message.
bool TFrmCadLegis::digitado() const
{
    const ClientDataSet &d = const_cast<TFrmCadLegis *>(this)->dados();
    if (!d.isActive())
        return false;
    if (d.state() == db::DataSet::State::Insert)
        return !edNumero->text().trimmed().isEmpty() || !edAno->text().trimmed().isEmpty() || TIPOLEI->currentIndex() >= 0
            || edDtPubl->Date().isValid() || edDtVige->Date().isValid() || !edDescricao->text().trimmed().isEmpty();
    return editado();
}

// The question comes up only when something was typed, and No is its default, so a stray Enter
// keeps the changes.
void TFrmCadLegis::Cancelar()
{
    if (digitado()
        && PerguntaDlg(QStringLiteral("Descartar as alterações?"), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) != Dlg::ResultYes)
        return;
    // Must be set before reject, which calls done: there the flag decides between discarding and
    // saving.
    m_cancelando = true;
    reject();
}

// QDialog answers Escape with a plain reject, which done would treat as a way out that saves.
// Sending the key to Cancelar makes it discard, after asking.
void TFrmCadLegis::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ExecutaGuardada([this] { Cancelar(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// Accept and reject both end here, so closing the window by its title bar also saves unless
// Cancelar set the flag.
void TFrmCadLegis::done(int resultado)
{
    ClientDataSet &d = dados();
    if (m_cancelando) {
        // Nothing typed or pending is written; the next showing reloads the registry as saved.
        m_cancelando = false;
        if (d.isActive() && d.state() != db::DataSet::State::Browse)
            d.cancel();
    } else {
        // Any other way out saves the row in editing (with the deletions made before it); an inserted
        // row with nothing typed is no row. A deletion alone waits for a saved row and goes with the editor.
        if (d.isActive() && d.state() == db::DataSet::State::Insert && !digitado()) {
            // The blank row has to go before the check below, since editado counts any inserted
            // row as edited and Gravar would try to validate it.
            d.cancel();
            mostraLinha();
        }
        // A failure keeps the editor open, so nothing the user changed is dropped unseen.
        bool gravou = true;
        // Both results are tested: if the guarded call fails before assigning, `gravou` still
        // holds its initial true.
        if (!ExecutaGuardada([this, &gravou] { gravou = !editado() || Gravar(); }) || !gravou)
            return;
    }
    QDialog::done(resultado);
}
