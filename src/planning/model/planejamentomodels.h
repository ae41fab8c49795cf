// The document classes of the planning files, generated from tables/; one namespace per unit.
//
// Every planning root is bound without prefix and without namespace while it declares the planning
// namespace as the default one, so the unprefixed elements below it are in no namespace in memory and
// read in the default namespace once written (the finishing writer drops any empty default
// declaration). Check a planning document against the court's schema in its written file, not in memory.
#pragma once

#include "xmlbinding/treska_cadastro_planejamento_2021_a.h"
#include "xmlbinding/treska_cadastro_planejamento_incluir_ods_2019_a.h"
#include "xmlbinding/treska_ldo_atualizada_2011_a.h"
#include "xmlbinding/treska_ldo_inicial_2011_a.h"
#include "xmlbinding/treska_loa_atualizada_2011_a.h"
#include "xmlbinding/treska_loa_inicial_2011_a.h"
#include "xmlbinding/treska_ppa_atualizado_2011_a.h"
#include "xmlbinding/treska_ppa_inicial_2014_a.h"

// Interface names that differ from their class names.
namespace TRESKA_PPA_INICIAL_2014_A {
using IXMLIndicadorPlurianualPPAInicial_t = TXMLIndicadorPlurianual_t;
using IXMLIndicadorPlurianualPPAInicial_tList = TXMLIndicadorPlurianual_tList;
} // namespace TRESKA_PPA_INICIAL_2014_A

namespace TRESKA_LOA_ATUALIZADA_2011_A {
using IXMLAcaoDoProgramaLOAAtual_t = TXMLAcaoDoProgramaLOA_t;
using IXMLAcaoDoProgramaLOAAtual_tList = TXMLAcaoDoProgramaLOA_tList;
} // namespace TRESKA_LOA_ATUALIZADA_2011_A
