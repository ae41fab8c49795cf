// The bank-account look-up "Pesquisa de contas" over DESCON. "&Ok" on a closed account asks first
// whether to go on; after OK the current row of cdsLocDescon (field CONTA) is the choice.
#pragma once

#include "ui/clientdataset.h"

#include <QDialog>

class QPushButton;
class TDBGrid;

class TFrmpesqconta : public QDialog
{
    Q_OBJECT

public:
    static inline const QString ComandoPadrao =
        QStringLiteral("select EMPRESA, CONTA, NOME_COMPLETO, DATA_ENCERRA from DESCON order by CONTA");

    TFrmpesqconta(QWidget *owner, db::Connection &conexao);
    ~TFrmpesqconta() override;

    ui::ClientDataSet cdsLocDescon;

    TDBGrid *DBGrid1;
    QPushButton *BtnOk;
    QPushButton *BtnCancel;

    // The question asked before confirming an account closed on that date.
    static QString PerguntaContaEncerrada(const QDate &encerramento);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void BtnOkClick();
};
