// The per-state chart-of-accounts model as its callers see it: which state's revenue, expense and
// chart tables apply to the entity and how its revenue and fund-source codes are formatted. The main
// data module holds the one instance (`DM->PCASP_OBJ`); the query services join as they are built.
#pragma once

#include <QString>

class IPCASP
{
public:
    virtual ~IPCASP() = default;

    virtual bool GetUtilizaPcasp() = 0;
    virtual bool GetUtilizaPcaspEstadual() = 0;
    virtual bool GetUtilizaPlanoPadrao() const = 0;
    virtual QString GetUF_RECEITA() const = 0;
    virtual QString GetUF_DESPESA() const = 0;
    virtual QString GetUF_PLANO() const = 0;
    virtual bool GetNovaEstruturaReceita() const = 0;
    virtual int GetNivelReceita() const = 0;
    virtual QString GetMascaraReceita() const = 0;
    virtual QString GetMascaraFonteSTN() const = 0;
    virtual int GetTamanhoSubdesdobro(const QString &uf) const = 0;
    virtual bool GetUtilizaFontePadrao2022() const = 0;
};
