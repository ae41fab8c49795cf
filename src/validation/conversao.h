// The text rules every check of the registry checker shares: the whole-number conversion the
// court rules were written against, and the trimming of blanks and control characters.
#pragma once

#include <QString>

#include <stdexcept>

// A text that is not a whole number; the message is the one the user sees.
class ErroConversao : public std::invalid_argument
{
public:
    explicit ErroConversao(const QString &texto);
};

// Leading blanks and one sign, then digits only; outside the 32-bit (or 64-bit) range fails too.
int StrToInt(const QString &texto);
qint64 StrToInt64(const QString &texto);
// Without the leading and trailing blanks and control characters (codes up to 32).
QString Trim(const QString &texto);
