// The new classification (2017 resolution) of the investments carried into 2018 without one; F2 opens
// the code look-up.
#pragma once

#include "annual/tdmfundoinvesttiponovo.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class TDBGrid;

class TFrmFundoInvestTipoNovo : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmFundoInvestTipoNovo(QWidget *parent = nullptr);
    ~TFrmFundoInvestTipoNovo() override;

    TdmFundoInvestTipoNovo dm;
    TDBGrid *DBGrid1;
    QLineEdit *EdNovo; // "Novo Enquadramento (F2)" of the current row
    // The code look-up; tests replace it.
    std::function<std::optional<QString>()> pesquisaTipo;

    void FormShow();
    void DBGrid1KeyDown(int tecla);
    // Posts the typed code into the current row; false (with the message) when refused.
    bool PostaLinha();
    void BtnOkClick();
    void BtnCancelClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void done(int r) override;

private:
    void mostra();
};
