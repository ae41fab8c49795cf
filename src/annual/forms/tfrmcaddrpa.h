// "DRPA – Demonstrativo de Receitas Previstas e Arrecadas": the monthly planned and collected pension
// revenue of an entity, with the import of the collected values of a month.
#pragma once

#include "annual/forms/tfrmprevidenciabase.h"

class QPushButton;

class TFrmCadDRPA : public TFrmPrevidenciaBase
{
    Q_OBJECT
public:
    explicit TFrmCadDRPA(QWidget *parent = nullptr);
    QPushButton *RzBitBtn1;
    void RzBitBtn1Click();

protected:
    ClientDataSet &lista() override { return ADMPrevidencia->CdsDrpa; }
    void abre() override { ADMPrevidencia->AbreDrpa(); }
    Falha verificaForm() override;
};

// "DREI – Demonstrativo da Rentabilidade e Evolução da Carteira de Investimentos": quarterly returns.
class TFrmCadDREI : public TFrmPrevidenciaBase
{
    Q_OBJECT
public:
    explicit TFrmCadDREI(QWidget *parent = nullptr);

protected:
    ClientDataSet &lista() override { return ADMPrevidencia->CdsDREI; }
    void abre() override { ADMPrevidencia->AbreDrei(); }
};
