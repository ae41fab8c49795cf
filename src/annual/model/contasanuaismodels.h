// The document classes of the annual files, generated from tables/; one namespace per unit.
#pragma once

#include "xmlbinding/treska_balancos_2009_a.h"
#include "xmlbinding/treska_precatorios_2020_a.h"
