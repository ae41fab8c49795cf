// "CADASTRO DE FUNDOS DE INVESTIMENTO": the registry of the pension scheme's investments with their six
// related parties, the printed list and the import of the previous exercise's investments.
#pragma once

#include "annual/forms/campostela.h"
#include "annual/tdmfundoinvest.h"
#include "monthly/generator/tformbase.h"

#include <functional>
#include <optional>

class QPushButton;
class QTabWidget;
class Report;
class TDBGrid;

class TFrmCadFundoInv : public TFormBase
{
    Q_OBJECT
public:
    explicit TFrmCadFundoInv(QWidget *parent = nullptr);
    ~TFrmCadFundoInv() override;

    TdmFundoInvest dm;
    CamposTela campos;
    QList<CamposTela> partes; // in tab order, as PartesFundo()
    TDBGrid *DBGrid1;
    QTabWidget *Abas;
    QPushButton *BtnLayout;
    QPushButton *btnImporta;
    QPushButton *btnEntidade;

    // The look-ups; tests replace them. They give the chosen CODFI or EMPRESA.
    std::function<std::optional<int>()> localizaFundo;
    std::function<std::optional<int>()> pesquisaEmpresa;
    // Runs the preview of a report; tests replace it.
    std::function<void(const Report &)> mostraRelatorio;

    void FormShow();
    void CdsListaAfterScroll();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnLocalizarClick();
    void BtnImprimirClick();
    void BtnLayoutClick();
    void btnEntidadeClick();
    void btnImportaClick();
    void EdEntidadeExit();
    void EdCNPJFundoExit();
    void EdMesEnvioExit();
    void EdRendaFixaExit();
    void edfundotipoExit();
    void EdTipoPrazoExit();
    void EdDocGestorExit();
    void EdTipoDocGestorExit();
    // The CNPJ check of a party's tab on leaving its field.
    void EdCNPJParteExit(int aba);

    bool emEdicao() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void mostra();
    void escreve();
    void mascaraCNPJ();
    void ligaSaltos();
    void mostraPrazo(bool data);
    void foca(QWidget *w);
};
