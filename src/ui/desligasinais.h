// Cuts the signals of a form's children (their models, selection models and editors among them) to the
// form. Called first in a form's destructor: QWidget's destructor deletes the children afterwards, and a
// field losing the focus, a tab or a list emptying while they go would otherwise run a handler of a
// form whose own part is already destroyed.
#pragma once

class QWidget;

void DesligaSinais(QWidget *form);
