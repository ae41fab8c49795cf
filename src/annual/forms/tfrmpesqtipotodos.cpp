/*
 * Shows a filterable list of codes and leaves the choice in the current row of CdsTipo. The caller
 * sets FormVindo and the context fields before showing the dialog; FormShow then builds the list
 * through tipostodos and moves to the opening code, if there is one. Typing in EditFiltro narrows
 * the rows, and the grid's selection moves the dataset cursor that CdsTipoCodigo reads. The caller
 * must read that code while the dialog object still exists. Closing clears the context fields, so
 * they have to be set again before another use.
 */
#include "annual/forms/tfrmpesqtipotodos.h"

#include "annual/forms/campostela.h"

#include "annual/tipostodos.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/desligasinais.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TFrmPesqTipoTodos::TFrmPesqTipoTodos(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPesqTipoTodos"));
    // The dialog can be built without the data module; the later uses of DM test it in the same
    // way.
    if (DM)
        DM->CaptionForm(this);
    auto *raiz = new QVBoxLayout(this);
    PnTitulo = new QLabel(QStringLiteral("  Tipos"), this);
    PnTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    raiz->addWidget(PnTitulo);
    EditFiltro = new QLineEdit(this);
    EditFiltro->setToolTip(QStringLiteral(" Digite aqui código, número ou parte do texto para filtrar (separar com espaço os "
                                          "termos para refinar resultados)"));
    raiz->addWidget(EditFiltro);
    gridpesquisa = new TDBGrid(this);
    gridpesquisa->setDataSet(&CdsTipo);
    gridpesquisa->setColumns({{QStringLiteral("Codigo"), QStringLiteral("Código/Número"), 79},
        {QStringLiteral("Descr"), QStringLiteral("Descrição"), 278}, {QStringLiteral("Modalidade"), QStringLiteral("Modalidade"), 116},
        {QStringLiteral("Fonte"), QStringLiteral("Fonte"), 86}});
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->addWidget(gridpesquisa);
    raiz->addWidget(Splitter1, 1);
    PanelDetalhe = new QWidget(this);
    auto *d = new QVBoxLayout(PanelDetalhe);
    d->setContentsMargins(0, 0, 0, 0);
    DBMemo1 = new QPlainTextEdit(PanelDetalhe);
    DBMemo1->setReadOnly(true);
    d->addWidget(DBMemo1);
    Splitter1->addWidget(PanelDetalhe);
    Splitter1->setHandleWidth(1);
    // One pixel of height and a one-pixel handle keep the detail out of sight; FormShow lifts the
    // limit for the lists that ListaCompraDireta accepts.
    PanelDetalhe->setMaximumHeight(1);
    auto *conf = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *cancela = new QPushButton(QStringLiteral("Cancela&r"), this);
    conf->addStretch();
    conf->addWidget(ok);
    conf->addWidget(cancela);
    raiz->addLayout(conf);
    EditFiltro->installEventFilter(this);
    Conecta(EditFiltro, &QLineEdit::textChanged, this, &TFrmPesqTipoTodos::EditFiltroChange);
    Conecta(ok, &QPushButton::clicked, this, &TFrmPesqTipoTodos::BtnOkClick);
    Conecta(cancela, &QPushButton::clicked, this, &TFrmPesqTipoTodos::BtnCancelClick);
    // A double click goes through BtnOkClick, not straight to accept, so the check for a missing
    // code applies to it too.
    Conecta(gridpesquisa, &QAbstractItemView::doubleClicked, this, &TFrmPesqTipoTodos::BtnOkClick);
    Conecta(gridpesquisa->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid()) {
            // Row 0 of the grid is record 1. The cursor has to move before Detalhado is read,
            // because field() gives the current record; it is also the record that OK returns.
            CdsTipo.setRecNo(i.row() + 1);
            DBMemo1->setPlainText(CdsTipo.field(QStringLiteral("Detalhado")).asString());
        }
    });
    resize(602, 560);
}

// The filter applies as it is typed: Enter there moves to the hits and never chooses.
bool TFrmPesqTipoTodos::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto == EditFiltro && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter. Consuming
        // both keeps QDialog from pressing its default button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            gridpesquisa->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, event);
}

TFrmPesqTipoTodos::~TFrmPesqTipoTodos()
{
    DesligaSinais(this);
}

void TFrmPesqTipoTodos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ExecutaGuardada([this] { FormShow(); });
}

void TFrmPesqTipoTodos::FormShow()
{
    tipostodos::CriaLista(CdsTipo);
    // Cleared before Preenche receives it, so a value left from an earlier showing, or set by the
    // caller, has no effect on where the list opens.
    CodigoLocateAbertura.clear();
    tipostodos::ContextoCompraDireta contexto;
    contexto.fundamentoLegal = FundamentoLegal;
    contexto.inciso = Inciso;
    // Without DM or CADCLI the state, year and connection keep the defaults of the context
    // structure.
    if (DM && DM->CADCLI) {
        contexto.sigla = DM->CADCLI->FEstado;
        contexto.exercicio = DM->CADCLI->FExercicio;
        contexto.conexao = &DM->Conexao;
    }
    contexto.historicoTabela = HistoricoTabela;
    contexto.historicoCampo = HistoricoCampo;
    PnTitulo->setText(tipostodos::Preenche(CdsTipo, FormVindo, contexto, CodigoLocateAbertura));
    if (tipostodos::ListaCompraDireta(FormVindo)) {
        PanelDetalhe->setMaximumHeight(QWIDGETSIZE_MAX);
        Splitter1->setHandleWidth(4);
        // The detail gets 100 pixels and the grid the rest: a dialog 560 high asks for 460 and
        // 100, which QSplitter scales to the space it really has.
        Splitter1->setSizes({height() - 100, 100});
    }
    CdsTipo.first();
    // The opening text is tried as a code first; only if no Codigo matches is it looked for in
    // Descr. A match on the code ends the condition early and keeps that row.
    if (!CodigoLocateAbertura.isEmpty()
        && !CdsTipo.locate(QStringLiteral("Codigo"), CodigoLocateAbertura, db::LocateOption::CaseInsensitive))
        CdsTipo.locate(QStringLiteral("Descr"), CodigoLocateAbertura, db::LocateOption::CaseInsensitive);
    // The grid opens on the located row, with its detail under it.
    gridpesquisa->refresh();
    gridpesquisa->cresceJanelaParaColunas();
    // currentRowChanged comes only when the grid's row changes, so the detail of the opening row
    // is filled in here directly.
    DBMemo1->setPlainText(CdsTipo.isEmpty() ? QString() : CdsTipo.field(QStringLiteral("Detalhado")).asString());
    setResult(0);
}

void TFrmPesqTipoTodos::EditFiltroChange()
{
    const QStringList termos = tipostodos::TermosFiltro(EditFiltro->text());
    if (termos.isEmpty()) {
        // Filtering is switched off before the predicate is emptied, and below the predicate is
        // set before filtering is switched on, so the dataset is not left filtering with an empty
        // predicate.
        CdsTipo.setFiltered(false);
        CdsTipo.setFilter({});
    } else {
        // The terms are captured by value because the dataset goes on using the predicate after
        // this method returns.
        CdsTipo.setFilter([termos](const db::Record &r) {
            return tipostodos::AceitaFiltro(r.field(QStringLiteral("TagsPesquisa")).asString(), termos);
        });
        CdsTipo.setFiltered(true);
    }
    // The row that was current may not match the new terms, so the cursor goes to the first hit.
    CdsTipo.first();
    gridpesquisa->dataModel()->refresh();
}

QString TFrmPesqTipoTodos::CdsTipoCodigo() const
{
    // A closed dataset, an empty list and a row with a blank Codigo all give an empty string, so a
    // caller cannot tell them apart.
    return CdsTipo.isActive() && !CdsTipo.isEmpty() ? CdsTipo.field(QStringLiteral("Codigo")).asString() : QString();
}

void TFrmPesqTipoTodos::BtnOkClick()
{
    // The state is trimmed and upper-cased, so "ms " counts as MS. There a row without a code is
    // refused and the dialog stays open; for other states it is accepted, and the caller must test
    // for an empty code.
    const bool ms = DM && DM->CADCLI && DM->CADCLI->FEstado.trimmed().toUpper() == QLatin1String("MS");
    if (ms && CdsTipoCodigo().isEmpty()) {
        MensagemDlg(QStringLiteral("ATENÇÃO\r\n\r\nNão é permitido selecionar Artigo/Inciso de fundamento legal para "
                                   "Dispensa/Inexigibilidade sem código!\r\n\r\nSituações:\r\n- entidades do Mato Grosso do "
                                   "Sul (MS);\r\n- artigo/inciso de fonte diferente TCE;\r\n- artigo/inciso da Lei "
                                   "14.133/2021;\r\n- artigo/inciso sem código oficial no layout SICOM.\r\n\r\nNas situações "
                                   "descritas acima, aguardar publicação de layout oficial pelo TCE.\r\n\r\nA orientação é "
                                   "selecionar um código que melhor se adapte, analisando os textos entre a nova lei e a "
                                   "atual, e aguardar a atualização para próximo exercício."),
                    Dlg::Warning, Dlg::Ok);
        return;
    }
    accept();
}

bool TFrmPesqTipoTodos::VerificarIncisoValidoTCE_UF(const QString &ACodigoInciso, const QString &AFundamentoLegal)
{
    // Without a client record there is no state or year to check against, and the code counts as
    // not valid.
    if (!DM || !DM->CADCLI)
        return false;
    return tipostodos::VerificarIncisoValidoTCE_UF(ACodigoInciso, AFundamentoLegal, DM->CADCLI->FEstado,
                                                   DM->CADCLI->FExercicio);
}

void TFrmPesqTipoTodos::BtnCancelClick()
{
    reject();
    // Closing the dataset makes CdsTipoCodigo return empty after this button, even if a row had
    // been selected.
    CdsTipo.close();
}

void TFrmPesqTipoTodos::done(int r)
{
    // Runs on accept as well as on cancel. CdsTipo and FormVindo are left alone, which is why the
    // chosen code can still be read after exec.
    FundamentoLegal.clear();
    Inciso.clear();
    HistoricoTabela.clear();
    HistoricoCampo.clear();
    CriterioSQL.clear();
    QDialog::done(r);
}
