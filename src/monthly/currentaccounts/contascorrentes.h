// The current-account detail document of the monthly package: period and filters, journal
// preparation, descriptor, the tag builders by part box, and the file.
#pragma once

class TdmMensais;

// True when the file was written. Errors before the journal preparation pass to the caller.
bool GeraContasCorrentes(TdmMensais &dm);

// Installs the builder in the monthly run.
void RegistraContasCorrentes();
