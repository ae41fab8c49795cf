// Windows-1252 ("ANSI") text codec: the code page of the suite's INI files and of most generated files.
// Qt only has it with ICU, so the 0x80-0x9F block is mapped here by hand.
#pragma once

#include <QByteArray>
#include <QString>

namespace Windows1252 {

// Characters with no byte in the code page become `replacement`.
QByteArray encode(const QString &text, char replacement = '?');
QString decode(const QByteArray &bytes);

// ISO-8859-1 with the same replacement rule (QStringConverter's Latin-1 has none of its own).
QByteArray encodeLatin1(const QString &text, char replacement = '?');

} // namespace Windows1252
