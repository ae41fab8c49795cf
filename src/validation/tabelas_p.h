// The named code tables of the checker, one file per area; every list is looked up by its name.
#pragma once

#include "validation/conjuntocodigos.h"

#include <span>
#include <vector>

std::span<const TabelaCodigos> TabelasVinculo();
std::span<const TabelaCodigos> TabelasRegrasFR();
std::span<const TabelaCodigos> TabelasFonro();
std::span<const TabelaCodigos> TabelasSubfuncao();

inline std::vector<std::span<const TabelaCodigos>> TodasTabelasCodigos()
{
    return { TabelasVinculo(), TabelasRegrasFR(), TabelasFonro(), TabelasSubfuncao() };
}
