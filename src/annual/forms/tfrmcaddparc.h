// "Cadastro de Parcelamentos com o RPPS" and "Movimento de Parcelamentos com o RPPS": the instalment
// agreements of an entity and their four-monthly movements with the paid instalments.
#pragma once

#include "annual/forms/tfrmprevidenciabase.h"

class QComboBox;
class QPushButton;
class QToolButton;
class TEvNumEdit;

class TFrmCadDParc : public TFrmPrevidenciaBase
{
    Q_OBJECT
public:
    explicit TFrmCadDParc(QWidget *parent = nullptr);
    QPushButton *RzBitBtn1;
    void RzBitBtn1Click();

protected:
    ClientDataSet &lista() override { return ADMPrevidencia->CdsCADDParc; }
    void abre() override { ADMPrevidencia->AbreCadDParc(); }
};

class TFrmMovDParc : public TFrmPrevidenciaBase
{
    Q_OBJECT
public:
    explicit TFrmMovDParc(QWidget *parent = nullptr);
    QComboBox *EdNumparc;
    TEvNumEdit *EdParcelas;
    QToolButton *SpeedButton4;
    QToolButton *SpeedButton5;
    TDBGrid *GridParcela;

    void ControlaCamposValores(bool AAltera);
    void EdMesRefExit();
    void SpeedButton4Click();
    void SpeedButton5Click();

protected:
    ClientDataSet &lista() override { return ADMPrevidencia->CdsMovDParc; }
    void abre() override;
    void mostra() override;
    void aposInserir() override;
    void aposAlterar() override;
    void escreveExtras() override;
    Falha verificaForm() override;
};
