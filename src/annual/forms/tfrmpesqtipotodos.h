// The code-type look-up: a fixed table chosen by the calling form's name, filtered by the typed terms;
// after OK the caller reads Codigo of the current row of CdsTipo.
#pragma once

#include "shell/clientdataset.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class TDBGrid;

class TFrmPesqTipoTodos : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPesqTipoTodos(QWidget *parent = nullptr);
    ~TFrmPesqTipoTodos() override;

    ClientDataSet CdsTipo;
    QString FormVindo;
    QString FundamentoLegal;
    QString Inciso;
    QString CodigoLocateAbertura;
    QString HistoricoTabela;
    QString HistoricoCampo;
    QString CriterioSQL;

    QLabel *PnTitulo;
    QLineEdit *EditFiltro;
    TDBGrid *gridpesquisa;
    QWidget *PanelDetalhe;
    QPlainTextEdit *DBMemo1;
    QSplitter *Splitter1;

    void FormShow();
    void EditFiltroChange();
    void BtnOkClick();
    void BtnCancelClick();
    // The code of the chosen row; empty without one.
    QString CdsTipoCodigo() const;
    // True when the code belongs to the court codes of the entity's state for the basis and year.
    static bool VerificarIncisoValidoTCE_UF(const QString &ACodigoInciso, const QString &AFundamentoLegal);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;
};
