// The browse and edit states of a registry form: DesabilitaCampos makes the data controls read-only and
// the record buttons usable, HabilitaCampos the reverse. Controls carry the platform's Tag as the
// dynamic property "Tag" (TDBGrid has it as a property of its own).
#pragma once

class QWidget;

// Browse state.
void DesabilitaCampos(QWidget *form);
// Edit state.
void HabilitaCampos(QWidget *form);
