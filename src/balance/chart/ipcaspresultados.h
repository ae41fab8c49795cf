// What the chart model answers for one expense classification or revenue code: the accounts and the
// ledger conditions (on BALCO) of the entries it implies.
#pragma once

#include <QString>

// Each side pairs an account with the ledger filter that goes with it. The setters are part of the
// interface because the model hands results out through shared_ptr: a change made by one holder is
// seen by all holders of the same object.
class IPCASPDespesaResult
{
public:
    // Virtual so that a result can be destroyed correctly through a pointer to the interface.
    virtual ~IPCASPDespesaResult() = default;
    virtual QString GetContaDebito() const = 0;
    virtual QString GetFiltroDebito() const = 0;
    virtual QString GetContaCredito() const = 0;
    virtual QString GetFiltroCredito() const = 0;
    virtual void SetContaDebito(const QString &v) = 0;
    virtual void SetContaCredito(const QString &v) = 0;
    virtual void SetFiltroDebito(const QString &v) = 0;
    virtual void SetFiltroCredito(const QString &v) = 0;
};

// The same arrangement for revenue: the account and the filter with the same suffix, V or C,
// belong together and should be read as a pair.
class IPCASPReceitaResult
{
public:
    virtual ~IPCASPReceitaResult() = default;
    virtual QString GetCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString GetCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetCONTA_BALCO_PATRIM_V(const QString &v) = 0;
    virtual void SetCONTA_BALCO_PATRIM_C(const QString &v) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_V(const QString &v) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_C(const QString &v) = 0;
};

// Plain storage with no checks. Setting an account does not rebuild its filter, so code that
// changes one must set the other itself.
class TPCASPDespesaResult : public IPCASPDespesaResult
{
public:
    QString GetContaDebito() const override { return FContaDebito; }
    QString GetFiltroDebito() const override { return FFiltroDebito; }
    QString GetContaCredito() const override { return FContaCredito; }
    QString GetFiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString &v) override { FContaDebito = v; }
    void SetContaCredito(const QString &v) override { FContaCredito = v; }
    void SetFiltroDebito(const QString &v) override { FFiltroDebito = v; }
    void SetFiltroCredito(const QString &v) override { FFiltroCredito = v; }

private:
    // The texts start as empty strings, so a result that nobody filled already gives the "chart
    // has none" answer.
    QString FFiltroCredito;
    QString FFiltroDebito;
    QString FContaCredito;
    QString FContaDebito;
};

// Stores the four texts independently, as the expense result does; no setter touches another
// field.
class TPCASPReceitaResult : public IPCASPReceitaResult
{
public:
    QString GetCONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString GetCONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString GetFILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString GetFILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void SetCONTA_BALCO_PATRIM_V(const QString &v) override { FCONTA_BALCO_PATRIM_V = v; }
    void SetCONTA_BALCO_PATRIM_C(const QString &v) override { FCONTA_BALCO_PATRIM_C = v; }
    void SetFILTRO_BALCO_PATRIM_V(const QString &v) override { FFILTRO_BALCO_PATRIM_V = v; }
    void SetFILTRO_BALCO_PATRIM_C(const QString &v) override { FFILTRO_BALCO_PATRIM_C = v; }

private:
    // Empty until set, which callers read as no implied entry for that side.
    QString FCONTA_BALCO_PATRIM_V;
    QString FFILTRO_BALCO_PATRIM_V;
    QString FCONTA_BALCO_PATRIM_C;
    QString FFILTRO_BALCO_PATRIM_C;
};
