// Installs the pension-scheme forms where the monthly form opens them.
#pragma once

namespace anual {

void Registra();

} // namespace anual
