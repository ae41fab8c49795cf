// The font the screens are drawn in. With no alias rule to say which face is a sans (a machine with
// DejaVu alone and no fontconfig configuration), fontconfig may answer the platform's generic name
// with a mathematical face whose accents and tildes stand above its line: every label and list row
// then loses them. Such a face is replaced by one of the machine's own that keeps them inside.
#pragma once

#include <QFont>

// Whether the font draws accented capitals and descenders inside its line: its accents at most a
// pixel above its ascent (where the common interface faces set them), its descenders within its
// descent, in its regular and its bold weight.
bool DesenhaDentroDaLinha(const QFont &fonte);

// The platform's font when it draws inside its line; otherwise, at the same size, the first of the
// machine's proportional Latin families that does (a "Sans" one first), or the platform's when none does.
QFont FonteDaInterface(const QFont &plataforma);

// The face of texts that line up by column (an XML file, the generator's error log): the platform's
// fixed-pitch font when it resolves to a fixed-pitch face; otherwise, at its size, the first of the
// machine's fixed-pitch Latin families (a "Mono" one first) that does, preferring one that draws inside
// its line. Without alias rules the platform's "monospace" may resolve to a proportional serif.
QFont FonteDeLarguraFixa();

// Puts FonteDaInterface(QApplication::font()) in place as the application's font.
void AplicaFonteDaInterface();
