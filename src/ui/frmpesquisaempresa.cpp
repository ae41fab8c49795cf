/*
 * Lists entities from cdsLocEmpresa in a grid, with an optional note above it. The constructor
 * builds the window around the grid and FormShow loads the rows; a caller changes the query or
 * calls setNota before that. A row activated in the grid takes the same path as the confirm
 * button.
 */
#include "ui/frmpesquisaempresa.h"

#include "acao/acaoguardada.h"
#include "ui/dbgrid.h"

#include <QLabel>
#include <QVBoxLayout>

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(QWidget *owner, db::Connection &conexao)
    : LookupDialog(owner), cdsLocEmpresa(&conexao)
{
    cdsLocEmpresa.setCommandText(ComandoPadrao);
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Entidades"));
    resize(520, 420);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 70},
                         {QStringLiteral("NOME"), QStringLiteral("Descrição"), 390}});
    DBGrid1->setDataSet(&cdsLocEmpresa);

    montaJanela(DBGrid1, QStringLiteral("&Confirmar"), QStringLiteral("Cancela&r"));
    LblNota = new QLabel(this);
    LblNota->setWordWrap(true);
    LblNota->hide();
    // Must follow montaJanela: the cast relies on the window's layout being a QVBoxLayout, and
    // index 0 puts the note above the grid.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, LblNota);
    Conecta(DBGrid1, &TDBGrid::rowActivated, this, &TFrmPesquisaEmpresa::BtnOkClick);
}

void TFrmPesquisaEmpresa::setNota(const QString &texto)
{
    LblNota->setText(texto);
    LblNota->setVisible(!texto.isEmpty());
}

TFrmPesquisaEmpresa::~TFrmPesquisaEmpresa()
{
    cdsLocEmpresa.close();
}

void TFrmPesquisaEmpresa::FormShow()
{
    AbreGuardado(cdsLocEmpresa);
    DBGrid1->refresh();
    // A long name shows whole as far as the screen lets the dialog grow.
    DBGrid1->cresceJanelaParaColunas();
    DBGrid1->setFocus();
}
