/*
 * Converts between windows-1252 bytes and UTF-16 text, one byte to one code unit, with High read
 * by index when decoding and searched when encoding. Decoding cannot fail. The encoding side rests
 * on encodeChar and differs in what it does with its -1: encode gives up, canEncode answers false,
 * encodeReplacing writes a substitute.
 */
#include "db/win1252.h"

namespace db::win1252 {

namespace {

// 0x80..0x9F; the five bytes that windows-1252 leaves undefined map to the C1 control of the same value,
// as Windows itself does, so every byte survives a round trip.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodeChar(char16_t c)
{
    // These ranges have the same number in both sets. 0x80 to 0x9F must go through the table:
    // U+0081 is in it and comes back as 0x81, U+0082 is not and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString decode(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        dst[i] = QChar(b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char16_t(b));
    }
    return out;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeChar(text[i].unicode());
        if (b < 0)
            return std::nullopt;
        dst[i] = char(b);
    }
    return out;
}

bool canEncode(QStringView text)
{
    for (QChar c : text) {
        if (encodeChar(c.unicode()) < 0)
            return false;
    }
    return true;
}

QByteArray encodeReplacing(QStringView text, char replacement)
{
    // Sized for the longest case, one byte per code unit; each surrogate pair uses one byte for
    // two units, so the unused tail is cut at the end.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            dst[n++] = replacement;
            ++i;
            continue;
        }
        const int b = encodeChar(c.unicode());
        dst[n++] = b < 0 ? replacement : char(b);
    }
    out.truncate(n);
    return out;
}

} // namespace db::win1252
