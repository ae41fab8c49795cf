#include "annual/forms/tfrmpesqtipotodos.h"

#include "annual/forms/campostela.h"

#include "annual/tipostodos.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmPesqTipoTodos::TFrmPesqTipoTodos(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPesqTipoTodos"));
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
    raiz->addWidget(gridpesquisa, 1);
    PanelDetalhe = new QWidget(this);
    auto *d = new QVBoxLayout(PanelDetalhe);
    d->setContentsMargins(0, 0, 0, 0);
    DBMemo1 = new QPlainTextEdit(PanelDetalhe);
    DBMemo1->setReadOnly(true);
    d->addWidget(DBMemo1);
    PanelDetalhe->setFixedHeight(1);
    raiz->addWidget(PanelDetalhe);
    auto *conf = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *cancela = new QPushButton(QStringLiteral("Cancela&r"), this);
    conf->addStretch();
    conf->addWidget(ok);
    conf->addWidget(cancela);
    raiz->addLayout(conf);
    connect(EditFiltro, &QLineEdit::textChanged, this, &TFrmPesqTipoTodos::EditFiltroChange);
    connect(ok, &QPushButton::clicked, this, &TFrmPesqTipoTodos::BtnOkClick);
    connect(cancela, &QPushButton::clicked, this, &TFrmPesqTipoTodos::BtnCancelClick);
    connect(gridpesquisa, &QAbstractItemView::doubleClicked, this, &TFrmPesqTipoTodos::BtnOkClick);
    connect(gridpesquisa->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid()) {
            CdsTipo.setRecNo(i.row() + 1);
            DBMemo1->setPlainText(CdsTipo.field(QStringLiteral("Detalhado")).asString());
        }
    });
    resize(602, 560);
}

TFrmPesqTipoTodos::~TFrmPesqTipoTodos()
{
    DesligaSinais(this);
}

void TFrmPesqTipoTodos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrmPesqTipoTodos::FormShow()
{
    tipostodos::CriaLista(CdsTipo);
    CodigoLocateAbertura.clear();
    PnTitulo->setText(tipostodos::Preenche(CdsTipo, FormVindo));
    CdsTipo.first();
    if (!CodigoLocateAbertura.isEmpty()
        && !CdsTipo.locate(QStringLiteral("Codigo"), CodigoLocateAbertura, db::LocateOption::CaseInsensitive))
        CdsTipo.locate(QStringLiteral("Descr"), CodigoLocateAbertura, db::LocateOption::CaseInsensitive);
    gridpesquisa->dataModel()->refresh();
    setResult(0);
}

void TFrmPesqTipoTodos::EditFiltroChange()
{
    const QStringList termos = tipostodos::TermosFiltro(EditFiltro->text());
    if (termos.isEmpty()) {
        CdsTipo.setFiltered(false);
        CdsTipo.setFilter({});
    } else {
        CdsTipo.setFilter([termos](const db::Record &r) {
            return tipostodos::AceitaFiltro(r.field(QStringLiteral("TagsPesquisa")).asString(), termos);
        });
        CdsTipo.setFiltered(true);
    }
    CdsTipo.first();
    gridpesquisa->dataModel()->refresh();
}

QString TFrmPesqTipoTodos::CdsTipoCodigo() const
{
    return CdsTipo.isActive() && !CdsTipo.isEmpty() ? CdsTipo.field(QStringLiteral("Codigo")).asString() : QString();
}

void TFrmPesqTipoTodos::BtnOkClick()
{
    accept();
}

void TFrmPesqTipoTodos::BtnCancelClick()
{
    reject();
    CdsTipo.close();
}

void TFrmPesqTipoTodos::done(int r)
{
    FundamentoLegal.clear();
    Inciso.clear();
    HistoricoTabela.clear();
    HistoricoCampo.clear();
    CriterioSQL.clear();
    QDialog::done(r);
}
