// Portuguese texts for the platform's own dialogs and buttons: Qt's pt_BR base translations when
// they are installed, the system's own short table otherwise.
#pragma once

class QCoreApplication;

// Before the application object: the platform's own views (the file dialog's dates) read the system
// locale, which the process fixes at start; only its date category becomes pt_BR, numbers are untouched.
void PreparaLocalePortugues();
// Installs the translator on the application; true when Qt's pt_BR translations were found.
bool InstalaMensagensPortugues(QCoreApplication *app);
