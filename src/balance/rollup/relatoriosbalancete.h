// The layouts of the balance-sheet printouts: the monthly balance with its current-account lines,
// legend, totals and signatures, MS annex 35 and PE annex VII. Headings, titles and signatures come
// in as report variables (an empty variable prints nothing), rows through the report's data source.
#pragma once

#include "report/reportlayout.h"

#include <QString>
#include <QStringList>

namespace relatoriosbalancete {

// Fields of the monthly balance rows. Account rows fill BALCO, TITCO_A (posting accounts, bold) or
// TITCO_S, the amounts, UG, D_C, GRUPO, CC and ISF; a current-account row under it fills CORRENTE
// and the amounts.
QStringList CamposBalancete();
// `mostraCC`: the account code is short enough (below 13 digits) to leave room for the CC column.
ReportLayout LayoutBalancete(bool mostraCC);

QStringList CamposAnexo35();
ReportLayout LayoutAnexo35();

QStringList CamposAnexo7();
ReportLayout LayoutAnexo7();

// Variables of the signature blocks: NOME_E/C/D, CARGO_E/C/D, CPF_E/C/D and the rule LINHA_E/C/D.
QString SufixoAssinatura(int posicao);

} // namespace relatoriosbalancete
