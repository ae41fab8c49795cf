// Installs the main data module's factory of the chart-of-accounts model: a TPCASP over a
// TPCASPDataPLAV of that module, which also answers the module's revenue-table state.
#pragma once

void RegistraPCASP();
