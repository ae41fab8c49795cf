// The bank-account look-up "Pesquisa de contas" over DESCON. "&Ok" on a closed account asks first
// whether to go on; after OK the current row of cdsLocDescon (field CONTA) is the choice.
#pragma once

#include "shell/clientdataset.h"
#include "ui/lookupdialog.h"

class TDBGrid;

class TFrmpesqconta : public LookupDialog
{
    Q_OBJECT

public:
    static inline const QString ComandoPadrao =
        QStringLiteral("select EMPRESA, CONTA, NOME_COMPLETO, DATA_ENCERRA from DESCON order by CONTA");

    TFrmpesqconta(QWidget *owner, db::Connection &conexao);
    ~TFrmpesqconta() override;

    ClientDataSet cdsLocDescon;

    TDBGrid *DBGrid1;

    // The question asked before confirming an account closed on that date.
    static QString PerguntaContaEncerrada(const QDate &encerramento);

private:
    void FormShow() override;
    void BtnOkClick() override;
};
