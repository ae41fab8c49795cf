// Portuguese texts for the platform's own dialogs and buttons: Qt's pt_BR base translations when
// they are installed, the system's own short table otherwise.
#pragma once

class QCoreApplication;

// Installs the translator on the application; true when Qt's pt_BR translations were found.
bool InstalaMensagensPortugues(QCoreApplication *app);
