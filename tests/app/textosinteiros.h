#pragma once

// What a window cuts, measured in each widget's own font against the room the widget gives its text:
// labels (a word-wrapped one by the height its lines need, and one indented by blanks that wraps),
// fields, lists' current texts (in the style's text rectangle of the list, not its width), buttons,
// check and radio boxes, group titles, column titles, list rows too low for their accents and
// descenders, table cells cut while the table leaves free width or its dialog could grow on its screen,
// any cut value without blanks (a code, a number, a date), a cut text its cell does not draw ended in
// "…", a text wrapped onto more lines of its row while spare width would show it on one, a value of
// one piece past a view's right edge while a text before it holds more than its title needs, columns
// behind a horizontal scroll bar that the grown dialog would show (with long titles on two lines), a
// form wider than its window's area, a widget that asks for a fixed pitch drawn
// in a face without one, a control overlapped by another or beyond its window's or a frame's edge. A
// label whose text does not fit may show it elided when its tool tip holds the whole text, and so may a
// ListaElidida whose field shows its current text elided. One line per fault:
// "<class> <object name> "<text>": <fault>".

#include <QStringList>

class QWidget;

QStringList TextosCortados(QWidget *janela);
