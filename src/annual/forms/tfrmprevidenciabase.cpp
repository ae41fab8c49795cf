/*
 * Runs the common cycle of a form with a field panel above a grid: browse, insert or alter, then
 * save or cancel. The database work is done by TDMPrevidencia methods called through member
 * pointers, which must be set before the buttons are used. FormShow opens the data with the fields
 * disabled; a successful insert or alter enables them, and a successful save or cancel disables
 * them and reloads the panel from lista(). A refused operation shows its message and leaves the
 * form in the state it was in.
 */
#include "annual/forms/tfrmprevidenciabase.h"

#include "annual/forms/tfrmajudapadrao.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/habilitacampos.h"
#include "shell/trataerrobanco.h"
#include "ui/desligasinais.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TFrmPrevidenciaBase::TFrmPrevidenciaBase(QWidget *parent)
    : TFormBase(parent)
    , ADMPrevidencia(new TDMPrevidencia(this))
{
    PreparaFormBase(this);
    BtnLocalizar->hide();
    BtnImprimir->hide();
    auto *raiz = new QVBoxLayout(PnConteudo);
    Painel = new QWidget(PnConteudo);
    Grade = new QGridLayout(Painel);
    raiz->addWidget(Painel);
    DBGrid1 = new TDBGrid(PnConteudo);
    raiz->addWidget(DBGrid1, 1);
    Conecta(BtnIncluir, &QPushButton::clicked, this, &TFrmPrevidenciaBase::BtnIncluirClick);
    Conecta(BtnAlterar, &QPushButton::clicked, this, &TFrmPrevidenciaBase::BtnAlterarClick);
    Conecta(BtnExcluir, &QPushButton::clicked, this, &TFrmPrevidenciaBase::BtnExcluirClick);
    Conecta(BtnOk, &QPushButton::clicked, this, &TFrmPrevidenciaBase::BtnOkClick);
    Conecta(BtnCancel, &QPushButton::clicked, this, &TFrmPrevidenciaBase::BtnCancelClick);
    resize(960, 640);
}

// Meant to be called once per form: a second call would connect the grid's signal again and reload
// the panel twice for each move.
void TFrmPrevidenciaBase::montaGrade(const QVector<GridColumn> &colunas)
{
    DBGrid1->setDataSet(&lista());
    // Amounts and rates read "#,0.00", whatever scale the column has in the database.
    QVector<GridColumn> comDuasCasas = colunas;
    for (GridColumn &c : comDuasCasas)
        c.decimals = 2;
    DBGrid1->setColumns(comDuasCasas);
    // The panel shows the row the grid highlights: the grid has moved the list already.
    Conecta(DBGrid1, &TDBGrid::currentRecordChanged, this, [this] {
        // While BtnOk is enabled the panel may hold typed values not yet written to the list, so
        // it is not reloaded.
        if (!BtnOk->isEnabled())
            campos.mostra(lista());
    });
}

void TFrmPrevidenciaBase::showEvent(QShowEvent *event)
{
    TFormBase::showEvent(event);
    ExecutaGuardada([this] { FormShow(); });
}

void TFrmPrevidenciaBase::foca(QWidget *w)
{
    // The zero timer sets the focus from the event loop, after the running handler has given up
    // control. With w as its context, the call is dropped if the widget is destroyed first. A null
    // w is ignored, so callers need not test the control they looked up.
    if (w)
        QTimer::singleShot(0, w, Guardada([w] { w->setFocus(); }));
}

void TFrmPrevidenciaBase::FormShow()
{
    DM->CaptionForm(this);
    // The company is handed over before abre(), so that it is in place when the data is opened.
    ADMPrevidencia->AEmpresa = LEmpresa;
    abre();
    DesabilitaCampos(this);
    HabilitaBotoesAjuda();
    mostra();
}

void TFrmPrevidenciaBase::mostra()
{
    DBGrid1->refresh();
    campos.mostra(lista());
}

// Called after each DesabilitaCampos in this class, so that help stays available while the record
// is only being read.
void TFrmPrevidenciaBase::HabilitaBotoesAjuda()
{
    for (QToolButton *b : std::as_const(botoesAjuda))
        b->setEnabled(true);
}

void TFrmPrevidenciaBase::BtnIncluirClick()
{
    QString msg;
    int tipo = Dlg::Information;
    if (!(ADMPrevidencia->*inserir)(msg, tipo)) {
        MostraResposta(msg, tipo);
        return;
    }
    HabilitaCampos(this);
    campos.mostra(lista());
    // Runs after the panel has been loaded from the new record, so what this hook puts in the
    // controls is not overwritten.
    aposInserir();
    foca(campos.controle(campoPeriodo));
}

void TFrmPrevidenciaBase::BtnAlterarClick()
{
    QString msg;
    int tipo = Dlg::Information;
    if (!(ADMPrevidencia->*alterar)(msg, tipo)) {
        MostraResposta(msg, tipo);
        return;
    }
    HabilitaCampos(this);
    if (periodoFixoAoAlterar)
        campos.controle(campoPeriodo)->setEnabled(false);
    aposAlterar();
    foca(campos.controle(focoAoAlterar.isEmpty() ? campoPeriodo : focoAoAlterar));
}

void TFrmPrevidenciaBase::BtnExcluirClick()
{
    QString msg;
    int tipo = Dlg::Information;
    (ADMPrevidencia->*excluir)(msg, tipo);
    // The list is redrawn whether or not the delete succeeded, and before the message, so the user
    // reads it over the current rows.
    mostra();
    MostraResposta(msg, tipo);
}

void TFrmPrevidenciaBase::BtnOkClick()
{
    // A text a field cannot hold stops the save at that field, never written as 0 or as no date.
    QString campo;
    if (const QString msg = campos.entradaInvalida(&campo); !msg.isEmpty()) {
        MensagemDlg(msg, Dlg::Warning, Dlg::Ok);
        foca(campos.controle(campo));
        return;
    }
    // The values go into the list before verificaForm runs. If it refuses, the fields stay enabled
    // with what was typed, and the next OK writes them again.
    Escreve(lista(), campos.valores());
    escreveExtras();
    const Falha f = verificaForm();
    if (f) {
        MensagemDlg(f.mensagem, Dlg::Warning, Dlg::Ok);
        foca(campos.controle(f.campo));
        return;
    }
    QString msg;
    int tipo = Dlg::Information;
    if ((ADMPrevidencia->*salvar)(msg, tipo)) {
        DesabilitaCampos(this);
        HabilitaBotoesAjuda();
        mostra();
        foca(BtnIncluir);
    } else if (!ADMPrevidencia->FCampoFoco.isEmpty()) {
        foca(campos.controle(ADMPrevidencia->FCampoFoco));
    }
    MostraResposta(msg, tipo);
}

void TFrmPrevidenciaBase::BtnCancelClick()
{
    QString msg;
    int tipo = Dlg::Information;
    if (!(ADMPrevidencia->*cancelar)(msg, tipo)) {
        MostraResposta(msg, tipo);
        return;
    }
    DesabilitaCampos(this);
    HabilitaBotoesAjuda();
    // Reloading from the list replaces what was typed in the panel.
    mostra();
}

QToolButton *TFrmPrevidenciaBase::BotaoAjuda(const QString &nome, Ajuda ajuda, const QString &chave)
{
    auto *b = new QToolButton(Painel);
    b->setObjectName(nome);
    b->setText(QStringLiteral("?"));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // Without a focus policy, a click on the help does not take the focus from the field being
    // edited, so that field's leave handling does not run.
    b->setFocusPolicy(Qt::NoFocus);
    Conecta(b, &QToolButton::clicked, this, [this, ajuda, chave] { MostraAjuda(ajuda, chave); });
    botoesAjuda << b;
    return b;
}

void TFrmPrevidenciaBase::MostraAjuda(Ajuda ajuda, const QString &chave)
{
    TFrmAjudaPadrao viewer(this);
    try {
        // The text is loaded before the viewer is shown: if the query throws, the user gets the
        // error message and no empty window.
        viewer.Carrega((ADMPrevidencia->*ajuda)(chave));
    } catch (const std::exception &e) {
        MensagemDlg(TextoErroUsuario(e), Dlg::Error, Dlg::Ok);
        return;
    }
    TFrmAjudaPadrao::Executa(viewer);
}

QToolButton *TFrmPrevidenciaBase::AjudaDoCampo(const QString &campo, int coluna, const QString &nome, Ajuda ajuda,
                                               const QString &chave)
{
    QToolButton *b = BotaoAjuda(nome, ajuda, chave);
    int linha = 0, c = 0, l = 0, a = 0;
    const int i = Grade->indexOf(campos.controle(campo));
    // The button goes on the row of its field: a control on row 3 with coluna 4 puts it at row 3,
    // column 4. The control must already be in Grade, since one not found there leaves linha at 0.
    if (i >= 0)
        Grade->getItemPosition(i, &linha, &c, &l, &a);
    Grade->addWidget(b, linha, coluna);
    return b;
}

TFrmPrevidenciaBase::~TFrmPrevidenciaBase()
{
    // Done before the base class deletes the child widgets, whose last signals would otherwise
    // reach a form already partly destroyed.
    DesligaSinais(this);
}
