// Installs the loader where the monthly form and the monthly run open it.
#pragma once

#include <QString>

class QWidget;

// Opens the loader modally: plain, registers only (the entity re-send form), or previous-year mode.
enum class ModoCarga { Normal, Cadastros, Anterior };
void AbreCarregaXML(QWidget *owner, ModoCarga modo = ModoCarga::Normal);

void RegistraImportacao();
