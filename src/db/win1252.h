// The windows-1252 code page of the suite's databases (WIN1252) and of its INI files.
// A table codec rather than ICU: it runs once per text value of every fetched row.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace db::win1252 {

QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }
// nullopt when the text holds a character that windows-1252 cannot represent.
std::optional<QByteArray> encode(QStringView text);
bool canEncode(QStringView text);
// For files, where a lossy character must not stop the write: what windows-1252 cannot represent
// becomes `replacement` (a surrogate pair is one character and gets one).
QByteArray encodeReplacing(QStringView text, char replacement = '?');

} // namespace db::win1252
