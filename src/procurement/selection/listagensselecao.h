// The listing queries of the selection module, one per record kind, and the queries of the dependent
// lists. Parameters: ANO (fiscal year as text), ANONUM (the same as a number), ANOLAYOUT, EMPRESA, and
// the parent keys of the dependent lists.
#pragma once

#include "procurement/selection/tdmselecaolicit.h"

QString SqlListagemSelecao(TdmSelecaoLicit::Tipo tipo);
QString SqlEmpenhosAjuste(bool enviado);
QString SqlEmpenhosTermo(bool enviado);
QString SqlLiquidacoesExecucao(bool enviado);
