// The reclassification of the investments carried into 2018 without a classification: the list with
// the old code's text, the 101-to-125 check of a new code and the confirmation of all rows together.
#pragma once

#include "annual/registro.h"
#include "shell/tdmbase.h"

class TdmFundoInvestTipoNovo : public TdmBase
{
    Q_OBJECT
public:
    explicit TdmFundoInvestTipoNovo(QObject *parent = nullptr);

    ClientDataSet CdsTp;

    void Abre();
    // Gives the current row its new code (null for blank); refused outside 101 to 125, the row then
    // staying as it was.
    Resposta Define(const QVariant &codigo);
    // Every row must have its code; then all are written in one transaction.
    Resposta Confirma();
    void Cancela();
};
