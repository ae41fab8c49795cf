// The module forms this build links, registered with the main window's module registry (static
// libraries cannot register themselves), and the application-wide pieces of the UI library.
#pragma once

// Registers the shell's configuration module and the XML viewer; later modules add theirs here.
void RegistraModulosAplicacao();

// The shared UI data modules made at start-up after the main data module: grid utilities and the
// report-layout store on the main connection.
void CriaModulosDadosInterface();
