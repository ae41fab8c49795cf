// The module forms this build links, registered with the main window's module registry (static
// libraries cannot register themselves), and the application-wide pieces of the UI library.
#pragma once

// Registers the shell's configuration module, the XML viewer, the monthly movements form and the
// chart-of-accounts model's factory of the main data module; later modules add theirs here.
void RegistraModulosAplicacao();

// The data modules that start-up makes after TDM (Startup::criaModulosDados), in the start-up
// order: grid utilities, the balance sheet's, and the report-layout store on the main connection.
void CriaModulosDadosAplicacao();
