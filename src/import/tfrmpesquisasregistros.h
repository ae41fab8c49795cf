// The register look-ups of the own-register marking: supplier, contract, agreement and the two kinds
// of amendment. Each leaves its choice as the current row of its data set after OK; none writes.
#pragma once

#include "shell/clientdataset.h"

#include <QDialog>

#include <exception>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class MaskEdit;
class TDBGrid;
class TEvDateEdit;

// The frame they share: a grid over one data set, optional first/previous/next/last buttons, OK and
// cancel (a double click or Enter on the grid is OK; Enter in a filter searches).
class ListaRegistros : public QDialog
{
    Q_OBJECT

public:
    ClientDataSet &dados() { return m_dados; }
    TDBGrid *gridpesquisa;
    QPushButton *BtnOk;
    QPushButton *BtnCancela;

protected:
    ListaRegistros(QWidget *owner, const QString &titulo, bool navegacao, const QString &textoOk,
                   const QString &textoCancela);
    // The columns the data set has, in this order (titles where they differ).
    void colunas(const QList<QPair<QString, QString>> &campos);
    // Opens the data set; a failure is told in one box and the grid stays empty (false then).
    bool abre(const QString &sql, const QVariantMap &p = {});
    // Opens it, or throws what the database or a calculated field threw with the grid left empty.
    void carrega(const QString &sql, const QVariantMap &p = {});
    // No rows: the data set closed, the grid empty under its titles.
    void esvazia();
    // The one box of a search that failed: the Portuguese message, the engine's own text as detail.
    static void mostraFalha(const std::exception &e);
    // Runs whenever the current row may have changed (a search, a click or key in the grid, the
    // navigation buttons, a sort), so what shows the current row follows it.
    std::function<void()> aposMover;
    // The list dialogs: the whole list opened when shown, the grid focused, sorted by a title click.
    void listaAoMostrar(const QString &sql);
    void ordenaPorTitulo();
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;
    QWidget *topo;
    // The search of the filters above the grid.
    std::function<void()> procura;

private:
    void mostraColunas();
    void moveu();

    ClientDataSet m_dados;
    QList<QPair<QString, QString>> m_colunas;
    QString m_aoMostrar;
    bool m_filtrosLigados = false;
};

class TFrmPesqFornecedor : public ListaRegistros
{
    Q_OBJECT

public:
    explicit TFrmPesqFornecedor(QWidget *owner = nullptr);
    ~TFrmPesqFornecedor() override;

    ClientDataSet &Query1 = dados();
    QButtonGroup *RadioGroup1;
    QGroupBox *RadioGroup2Caixa;
    QButtonGroup *RadioGroup2;
    MaskEdit *MaskEdit1;
    QPushButton *BitBtn3;
    QStatusBar *StatusBar;

    void RadioGroup1Click();
    void BitBtn3Click();
};

class TfrmPesqContratos : public ListaRegistros
{
    Q_OBJECT

public:
    explicit TfrmPesqContratos(QWidget *owner = nullptr);

    ClientDataSet &cdsContratos = dados();
    MaskEdit *edtCodigo;
    TEvDateEdit *edtDtAss;
    TEvDateEdit *edtDtPub;
    QLineEdit *edtObjeto;
    QPushButton *btnProcurar;
    QLabel *lblCount;

    void btnProcurarClick();
};

class TFrmlocalizaConvenio : public ListaRegistros
{
    Q_OBJECT

public:
    explicit TFrmlocalizaConvenio(QWidget *owner = nullptr);
    ClientDataSet &query1 = dados();
};

class TFrmLocalizaContratoAditamento : public ListaRegistros
{
    Q_OBJECT

public:
    explicit TFrmLocalizaContratoAditamento(QWidget *owner = nullptr);
    ClientDataSet &query1 = dados();
};

class TFrmlocalizaConvenioAditamento : public ListaRegistros
{
    Q_OBJECT

public:
    explicit TFrmlocalizaConvenioAditamento(QWidget *owner = nullptr);
    ClientDataSet &query1 = dados();
};
