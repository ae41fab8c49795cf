/*
 * Lets the user give each listed investment a new classification code and confirm them together.
 * The dataset in dm feeds the grid, and EdNovo holds the code of the grid's current row, so a row
 * change moves the dataset and reloads the edit through mostra. PostaLinha carries the edit's text
 * back into that row when the edit is left, after an F2 look-up and once more before confirming.
 * Confirma runs from the OK button, while done calls Cancela for any result other than Accepted.
 */
#include "annual/forms/tfrmfundoinvesttiponovo.h"

#include "annual/forms/campostela.h"
#include "annual/forms/tfrmpesqtipotodos.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/desligasinais.h"
#include "ui/teclafoco.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmFundoInvestTipoNovo::TFrmFundoInvestTipoNovo(QWidget *parent)
    : QDialog(parent)
    , dm(this)
{
    setObjectName(QStringLiteral("FrmFundoInvestTipoNovo"));
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(
        QStringLiteral("   Informe o novo Enquadramento dos Cadastros de Fundo de Investimento conforme Resolução 4.604/2017"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    raiz->addWidget(titulo);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setDataSet(&dm.CdsTp);
    DBGrid1->setColumns({{QStringLiteral("COD_TCE"), QStringLiteral("Código"), 60}, {QStringLiteral("NOMEFUNDO"), QStringLiteral("Fundo"), 260},
        {QStringLiteral("RENDAFIXA_ANT"), QStringLiteral("Enquadramento Anterior"), 300},
        {QStringLiteral("RENDAFIXA"), QStringLiteral("Novo Enquadramento (F2)"), 120}});
    raiz->addWidget(DBGrid1, 1);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Novo Enquadramento (F2)"), this));
    EdNovo = new QLineEdit(this);
    linha->addWidget(EdNovo);
    linha->addStretch();
    raiz->addLayout(linha);
    auto *conf = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *cancela = ComoCancelar(new QPushButton(QStringLiteral("Cancela&r"), this));
    conf->addStretch();
    conf->addWidget(ok);
    conf->addWidget(cancela);
    raiz->addLayout(conf);
    // Both widgets are filtered so that F2 opens the look-up from the list as well as from the
    // edit.
    DBGrid1->installEventFilter(this);
    EdNovo->installEventFilter(this);
    Conecta(ok, &QPushButton::clicked, this, &TFrmFundoInvestTipoNovo::BtnOkClick);
    Conecta(cancela, &QPushButton::clicked, this, &TFrmFundoInvestTipoNovo::BtnCancelClick);
    // editingFinished comes on Enter and again on losing focus; the comparison inside PostaLinha
    // makes the repeat for an unchanged code do nothing.
    Conecta(EdNovo, &QLineEdit::editingFinished, this, &TFrmFundoInvestTipoNovo::PostaLinha);
    // A grid that takes the focus after its list closed (a cancel) picks a row of nothing.
    Conecta(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        // Grid rows count from 0 and recNo from 1, so grid row 4 is record 5. A selection that
        // lands on the record already current is skipped, which leaves the text typed in EdNovo
        // alone.
        if (i.isValid() && dm.CdsTp.isActive() && dm.CdsTp.recNo() != i.row() + 1) {
            dm.CdsTp.setRecNo(i.row() + 1);
            mostra();
        }
    });
    pesquisaTipo = [this]() -> std::optional<QString> {
        TFrmPesqTipoTodos p(this);
        p.DBMemo1->hide();
        // FormVindo picks the table when the dialog fills its list on show, so it has to be set
        // before exec.
        p.FormVindo = objectName();
        if (p.exec() != QDialog::Accepted || p.CdsTipoCodigo().isEmpty())
            return std::nullopt;
        return p.CdsTipoCodigo();
    };
    resize(820, 480);
}

void TFrmFundoInvestTipoNovo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ExecutaGuardada([this] { FormShow(); });
}

void TFrmFundoInvestTipoNovo::FormShow()
{
    DM->CaptionForm(this);
    dm.Abre();
    DBGrid1->refresh();
    // The funds' names and classifications show whole as far as the screen lets the dialog grow.
    DBGrid1->cresceJanelaParaColunas();
    mostra();
}

void TFrmFundoInvestTipoNovo::mostra()
{
    // setText does not emit editingFinished, so loading a row never posts it back.
    EdNovo->setText(dm.CdsTp.isEmpty() ? QString() : dm.CdsTp.field(QStringLiteral("RENDAFIXA")).asString());
    if (dm.CdsTp.field(QStringLiteral("RENDAFIXA")).isNull())
        EdNovo->clear();
}

bool TFrmFundoInvestTipoNovo::PostaLinha()
{
    // True here means there is nothing to post, so BtnOkClick goes on. With the focus on the
    // cancel button the typed code is dropped without a message.
    if (!dm.CdsTp.isActive() || dm.CdsTp.isEmpty() || FocoNoCancelar())
        return true;
    // Leaving the field as the row has it (for the look-up, say) changes nothing.
    if (EdNovo->text().trimmed() == dm.CdsTp.field(QStringLiteral("RENDAFIXA")).asString().trimmed())
        return true;
    const Resposta r = dm.Define(EdNovo->text());
    if (!r.ok) {
        MostraResposta(r.mensagem, r.tipo);
        return false;
    }
    // The grid shows the new code and keeps its row.
    DBGrid1->refresh();
    return true;
}

void TFrmFundoInvestTipoNovo::DBGrid1KeyDown(int tecla)
{
    if (tecla != Qt::Key_F2 || !pesquisaTipo)
        return;
    if (const auto codigo = pesquisaTipo()) {
        EdNovo->setText(*codigo);
        // Setting the text by code does not raise editingFinished, so the chosen code is posted
        // explicitly and passes the same check in Define as a typed one.
        PostaLinha();
    }
}

bool TFrmFundoInvestTipoNovo::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F2) {
        ExecutaGuardada([this] { DBGrid1KeyDown(Qt::Key_F2); });
        // The key is consumed, so the grid does not also take F2 as its own edit key.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFrmFundoInvestTipoNovo::BtnOkClick()
{
    // The button's shortcut can fire while the focus is still in EdNovo, so the pending text is
    // posted first; a refused code keeps the dialog open.
    if (!PostaLinha())
        return;
    const Resposta r = dm.Confirma();
    MostraResposta(r.mensagem, r.tipo);
    if (r.ok)
        accept();
    else
        DBGrid1->refresh();
}

void TFrmFundoInvestTipoNovo::BtnCancelClick()
{
    // reject ends in done, as Escape and the window's close button do, so the cancel itself is
    // written once, there.
    reject();
}

void TFrmFundoInvestTipoNovo::done(int r)
{
    // A cancel that failed keeps the dialog, as its message says.
    if (r != QDialog::Accepted && !ExecutaGuardada([this] { dm.Cancela(); }))
        return;
    QDialog::done(r);
}

TFrmFundoInvestTipoNovo::~TFrmFundoInvestTipoNovo()
{
    // Done while dm still exists: the grid and the edit are child widgets, deleted by the base
    // class after dm is gone, and must not call back into it.
    DesligaSinais(this);
}
