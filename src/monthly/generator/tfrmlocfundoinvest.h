// The look-up of investment funds: filters the registered funds by CNPJ (or SELIC code or property),
// part of the name and entity; after OK the caller reads CODFI of the current row of CdsLista.
#pragma once

#include "shell/clientdataset.h"

#include <QDialog>
#include <QVariant>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class TDBGrid;

class TFrmLocFundoInvest : public QDialog
{
    Q_OBJECT
public:
    static inline const QString MascaraVazia = QStringLiteral(".   .   /    -");

    explicit TFrmLocFundoInvest(QWidget *parent = nullptr);
    ~TFrmLocFundoInvest() override;

    ClientDataSet CdsLista;
    TDBGrid *DBGrid1;
    QLineEdit *EdCNPJ;
    QLineEdit *EdNomeFundo;
    QLineEdit *EdEmpresa;
    QPushButton *btnEntidade;
    QPushButton *BtnProcura;
    QPushButton *BtnOk;
    QPushButton *BtnCancel;

    // The entity look-up; tests replace it. Gives the chosen EMPRESA.
    std::function<std::optional<int>()> pesquisaEmpresa;

    // The chosen fund, or an invalid value when the list is empty.
    QVariant CODFI() const;

    void FormShow();
    void BtnProcuraClick();
    void btnEntidadeClick();
    void EdEmpresaExit();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
