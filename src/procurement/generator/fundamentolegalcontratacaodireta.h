// The court's code of the legal basis a procurement states for purchasing without a tender, and the
// element family (Law 8666 art. 24 or 25, Law 13303 art. 29 or 30) the code belongs to.
#pragma once

#include <QString>

struct FundamentoContratacaoDireta
{
    QString elemento; // "FundamentoLei8666_Art24", "FundamentoLei8666_Art25", "FundamentoLei13303_Art29", ..._Art30
    QString codigo; // decimal digits; empty when the text is not a known basis
};

// The text as the suite stores it (CADLIC.ARTIGO_INCISO), compared lower-cased and trimmed.
FundamentoContratacaoDireta FundamentoLegalContratacaoDireta(const QString &texto);
