// The document classes of the procurement documents with price registration (SIM), without it
// (NAO1) and of direct contracting (NAO3), generated from tables/licitacao; one namespace per unit.
//
// Namespace rule, for the generators that fill these documents. The generator binds the root before it
// declares the prefixes, so the root and the records that the root's list creates have no namespace
// URI, and children under them are found again by name alone. An element created afterwards under a
// prefixed name (ns3:ExistenciaRecursosSim, ns3:LRFArtigo16, ns3:Edital, the ns3:Descritor of NAO1 and
// NAO3, ...) carries the URI of its prefix, and a lookup under it sees only children with that same URI;
// so do the bare items and bare children created under it. Its ns1:/ns2: children are therefore never
// found again: a second write adds a second element, and a read after a write adds a new, empty one.
// Write each such element exactly once, in schema order, and never read it back. The SIM descriptor is
// reached by the bare name "Descritor" and has no URI, so its ns2: children are found again.
// The court's files have always been built this way: keep the rule, do not work around it.
//
// Accessors: Get_/Set_ and the local name with '-' turned into '_' (Set_Adjudicacao_Dt); the classes of
// the SIM document and the twins it shares drop the hyphen instead (Get_LRFArtigo16,
// Set_LicitanteDeclaracaoMicroEmpresaPequenoPorte, Set_ExisteAutorizacaoSecretEstadualDL4116596).
#pragma once

#include "xmlbinding/treska4_lic_reg_nao1_2017_a.h"
#include "xmlbinding/treska4_lic_reg_nao3_2018_a.h"
#include "xmlbinding/treska4_lic_reg_sim_2017_a.h"
