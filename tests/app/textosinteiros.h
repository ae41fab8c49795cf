#pragma once

// What a window cuts, measured in each widget's own font against the room the widget gives its text:
// labels (a word-wrapped one by the height its lines need), fields, lists' current texts (in the
// style's text rectangle of the list, not its width), buttons, check and radio boxes, group titles,
// column titles, list rows too low for their accents and descenders, table cells cut while the table
// leaves free width, a control overlapped by another or beyond its window's or a frame's edge. A label
// whose text does not fit may show it elided when its tool tip holds the whole text, and so may a list
// whose current text is wider than its window could grow to on its screen. One line per fault:
// "<class> <object name> "<text>": <fault>".

#include <QStringList>

class QWidget;

QStringList TextosCortados(QWidget *janela);
