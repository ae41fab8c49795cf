// Installs the registry checker where the main data module and the application-code look-up
// find it.
#pragma once

void RegistraVerificacoesCadastro();
