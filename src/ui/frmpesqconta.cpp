/*
 * Shows the accounts read from cdsLocDescon in a grid and lets the user confirm one. The
 * constructor sets the query and ties the dataset to the grid, FormShow loads the rows, and
 * BtnOkClick decides whether the dialog may end. The dataset stays the one source of the choice:
 * callers read its current row after OK.
 */
#include "ui/frmpesqconta.h"

#include "shell/dialogservice.h"
#include "ui/dbgrid.h"

TFrmpesqconta::TFrmpesqconta(QWidget *owner, db::Connection &conexao) : LookupDialog(owner), cdsLocDescon(&conexao)
{
    cdsLocDescon.setCommandText(ComandoPadrao);
    setObjectName(QStringLiteral("Frmpesqconta"));
    setWindowTitle(QStringLiteral("Pesquisa de contas"));
    resize(620, 420);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("CONTA"), QStringLiteral("Conta"), 110},
                         {QStringLiteral("NOME_COMPLETO"), QStringLiteral("Descrição"), 300},
                         {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), 70},
                         {QStringLiteral("DATA_ENCERRA"), QStringLiteral("Encerramento"), 90}});
    DBGrid1->setDataSet(&cdsLocDescon);

    montaJanela(DBGrid1, QStringLiteral("&Ok"), QStringLiteral("&Cancela"));
}

TFrmpesqconta::~TFrmpesqconta()
{
    // The grid is a Qt child, deleted after the member dataset, so the dataset is closed while
    // both still exist.
    cdsLocDescon.close();
}

QString TFrmpesqconta::PerguntaContaEncerrada(const QDate &encerramento)
{
    return QStringLiteral("Conta Encerrada na data de ") + encerramento.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral("!!!") + QStringLiteral("\r") + QStringLiteral("Deseja continuar assim mesmo?");
}

void TFrmpesqconta::FormShow()
{
    AbreGuardado(cdsLocDescon);
    DBGrid1->refresh();
    DBGrid1->setFocus();
}

void TFrmpesqconta::BtnOkClick()
{
    // Without rows there is no closing date to read, so the question is skipped.
    if (cdsLocDescon.isActive() && !cdsLocDescon.isEmpty()) {
        const db::Field encerra = cdsLocDescon.field(QStringLiteral("DATA_ENCERRA"));
        // A null date means no closing to ask about; any answer but Yes keeps the dialog open on
        // the same row.
        if (!encerra.isNull()
            && PerguntaDlg(PerguntaContaEncerrada(encerra.asDate()), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No)
                   != Dlg::ResultYes)
            return;
    }
    accept();
}
