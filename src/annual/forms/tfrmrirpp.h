// "MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO": the monthly positions of the registered investments, with
// their search, the month's printed list and the way to the registry.
#pragma once

#include "annual/forms/campostela.h"
#include "annual/tdmfundoinvestmov.h"
#include "monthly/generator/tformbase.h"
#include "shell/formatsettings.h"
#include "ui/rotuloelidido.h"

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Report;
class TDBGrid;

class TFrmRIRPP : public TFormBase
{
    Q_OBJECT
public:
    explicit TFrmRIRPP(QWidget *parent = nullptr);
    ~TFrmRIRPP() override;

    TdmFundoInvestMov dm;
    CamposTela campos;
    TDBGrid *DBGrid1;
    RotuloElidido *LblFundo;
    QPushButton *BtnFundo;
    QPushButton *btncadfundo;

    // The neighbouring dialogs; tests replace them.
    std::function<void()> abreCadastro;        // the investment registry
    std::function<void()> abreReclassificacao; // the 2017 reclassification
    std::function<std::optional<int>()> localizaFundo;
    std::function<std::optional<int>()> localizaMovimento;
    std::function<void()> abreImpressao;

    void FormShow();
    void CdsListaAfterScroll();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnLocalizarClick();
    void BtnImprimirClick();
    void BtnFundoClick();
    void btncadfundoClick();
    void EdCodFIExit();
    void EdMesExit();
    void EdVlrRiscoExit();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void mostra();
    void rotulo(const QString &codTce, const QString &nome);
    void foca(QWidget *w);
    // The separators the form works with, put back when it closes.
    std::unique_ptr<FormatSettingsGuard> m_separadores;
};

// "PESQUISA MOVIMENTO DOS FUNDOS DE INVESTIMENTO": after OK the caller reads CODMOV of CdsLista.
class TFrmLocFundoInvestMov : public QDialog
{
    Q_OBJECT
public:
    TFrmLocFundoInvestMov(TdmFundoInvestMov &dm, QWidget *parent = nullptr);
    ~TFrmLocFundoInvestMov() override;

    ClientDataSet CdsLista;
    QLineEdit *EdNomeFundo;
    QLineEdit *EdEmpresa;
    QComboBox *EdMes;
    TDBGrid *DBGrid1;
    std::function<std::optional<int>()> pesquisaEmpresa;

    void FormShow();
    void BtnProcuraClick();
    void btnEntidadeClick();
    void EdEmpresaExit();

private:
    TdmFundoInvestMov &m_dm;
};

// The printing of one month's movements.
class TDM_ImpRIRPP : public QObject
{
    Q_OBJECT
public:
    explicit TDM_ImpRIRPP(QObject *parent = nullptr);
    TdmFundoInvestMov dm;
    // The month as the list shows it ("06 - JUNHO "); false when it has no movements.
    bool _Imprimir(const QString &mes);
    std::function<void(const Report &)> mostraRelatorio;
    QString tituloMes; // the month label of the last print
};

// " IMPRESSÃO DE MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO".
class TFrmImpRIRPP : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmImpRIRPP(QWidget *parent = nullptr);
    TDM_ImpRIRPP *_DM_ImpRIRPP;
    QComboBox *EdMes;
    void BtnOkClick();
    void BtnLayoutClick();
    static QStringList Meses();
};
