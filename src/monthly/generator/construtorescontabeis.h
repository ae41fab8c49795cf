// Installs the builders of the accounting documents of the monthly run (registers and trial balance)
// in the run's set; the program and the tests call it once at start-up.
#pragma once

void RegistraConstrutoresContabeis();
