// The module forms this build links, registered with the main window's module registry (static
// libraries cannot register themselves), and the application-wide pieces of the UI library.
#pragma once

// Registers the shell's configuration module, the XML viewer and the monthly movements form; later
// modules add theirs here.
void RegistraModulosAplicacao();
