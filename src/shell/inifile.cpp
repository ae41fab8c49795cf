/*
 * Loads a whole INI file into a list of text lines, answers lookups by scanning that list, and
 * writes it back line by line. The constructor settles the encoding and the line end once, and
 * save() uses both again. A lookup goes from sectionLine to keyLine, which stops at sectionEnd;
 * with no index kept, writeString can insert lines freely. Edits stay in memory until save(),
 * while the static read and write load the file afresh on each call.
 */
#include "shell/inifile.h"

#include "db/win1252.h"
#include "io/gravaarquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The name ends at the first "]" and text after it is ignored: "[ Path ] x" gives "Path". A "["
// without "]" is no header, so that line belongs to the section above it.
bool isSectionHeader(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    if (name)
        *name = t.mid(1, close - 1).trimmed();
    return true;
}

// Splits at the first "=", so a value may hold more of them: "a=b=c" gives "a" and "b=c". Blank
// lines, lines starting with ";" or "#", and lines without a name before "=" are not keys and
// leave `key` untouched.
bool splitKey(const QString &line, QString *key, QString *value = nullptr)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    if (value) {
        // Trimmed before the quotes are looked at, so blanks inside the quotes survive. A lone
        // quote is too short to be a pair and stays.
        QString v = t.mid(eq + 1).trimmed();
        // The profile functions drop one pair of surrounding double quotes.
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// An exact match wins. Otherwise only the last part of the path is matched without case, and with
// no match the given path comes back, which lets save() create a new file under that name.
QString IniFile::resolveCaseInsensitive(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.absoluteDir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (sameName(entry, info.fileName()))
            return dir.filePath(entry);
    }
    return path;
}

IniFile::IniFile(const QString &path)
    : m_path(resolveCaseInsensitive(path))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_exists = true;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        m_encoding = Encoding::Utf8Bom;
    }
    QString text;
    if (m_encoding == Encoding::Ansi) {
        // Text another tool saved as UTF-8: valid UTF-8 with non-ASCII bytes is hardly ever ANSI.
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Must be a QString, not auto: the decoder returns a proxy that decodes only when
        // converted, and hasError() below is meaningful only after that.
        const QString comoUtf8 = utf8(bytes);
        // Pure ASCII reads the same both ways and stays Ansi, so an accented value added later is
        // saved in windows-1252.
        const bool soAscii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
        if (!utf8.hasError() && !soAscii) {
            m_encoding = Encoding::Utf8;
            text = comoUtf8;
        } else {
            text = db::win1252::decode(bytes);
        }
    } else {
        text = QString::fromUtf8(bytes);
    }
    // One CR LF anywhere decides for CR LF, and save() then ends every line that way. A text with
    // no line end gets CR LF too.
    m_eol = bytes.contains("\r\n") ? QStringLiteral("\r\n")
        : bytes.contains('\n')      ? QStringLiteral("\n")
        : bytes.contains('\r')      ? QStringLiteral("\r")
                                    : QStringLiteral("\r\n");
    // One pass over the text: replacing the line ends first moves the whole rest of a large file
    // again and again.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        m_lines.append(text.mid(start, i - start));
        // CR LF is one line end; without this skip each pair would add a blank line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end is a line too: "a\nb" and "a\nb\n" both give two lines.
    m_lines.append(text.mid(start));
    // The last line end does not start another line.
    if (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
        m_lines.removeLast();
}

// The first section of that name wins, and -1 means there is none.
int IniFile::sectionLine(const QString &section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (isSectionHeader(m_lines.at(i), &name) && sameName(name, section.trimmed()))
            return i;
    }
    return -1;
}

// Gives the index just past the section: the next header, or the size of m_lines for the last
// section.
int IniFile::sectionEnd(int headerLine) const
{
    int i = headerLine + 1;
    while (i < m_lines.size() && !isSectionHeader(m_lines.at(i)))
        ++i;
    return i;
}

int IniFile::keyLine(int headerLine, const QString &key) const
{
    const int end = sectionEnd(headerLine);
    QString name;
    for (int i = headerLine + 1; i < end; ++i) {
        if (splitKey(m_lines.at(i), &name) && sameName(name, key.trimmed()))
            return i;
    }
    return -1;
}

// The default stands in only for a missing section or key; "key=" gives an empty string.
QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int header = sectionLine(section);
    if (header < 0)
        return defaultValue;
    const int line = keyLine(header, key);
    if (line < 0)
        return defaultValue;
    QString name, value;
    splitKey(m_lines.at(line), &name, &value);
    return value;
}

bool IniFile::hasSection(const QString &section) const
{
    return sectionLine(section) >= 0;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    const int header = sectionLine(section);
    return header >= 0 && keyLine(header, key) >= 0;
}

// Repeated sections are listed again, unlike in forEachValue.
QStringList IniFile::sections() const
{
    QStringList out;
    QString name;
    for (const QString &line : m_lines) {
        if (isSectionHeader(line, &name))
            out.append(name);
    }
    return out;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const int header = sectionLine(section);
    if (header < 0)
        return out;
    const int end = sectionEnd(header);
    QString name;
    for (int i = header + 1; i < end; ++i) {
        if (splitKey(m_lines.at(i), &name))
            out.append(name);
    }
    return out;
}

void IniFile::forEachValue(
    const std::function<bool(const QString &section, const QString &key, const QString &value)> &visit) const
{
    // Names compare as sameName does; a later section or key of a name seen already is never read.
    QSet<QString> sections;
    QSet<QString> keys;
    // False until the first header, so keys before any section are skipped, and false again
    // throughout a repeated section. For [A] x=1, [B] x=2, [a] y=3 the walk visits only the first
    // two values.
    bool current = false;
    QString section, name, value;
    for (const QString &line : m_lines) {
        if (isSectionHeader(line, &section)) {
            current = !sections.contains(section.toCaseFolded());
            if (current) {
                sections.insert(section.toCaseFolded());
                keys.clear();
            }
            continue;
        }
        if (!current || !splitKey(line, &name, &value) || keys.contains(name.toCaseFolded()))
            continue;
        keys.insert(name.toCaseFolded());
        if (!visit(section, name, value))
            return;
    }
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A line break inside a value would split it into two lines of the file.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    const int header = sectionLine(section);
    if (header < 0) {
        // Sets the new section apart with a blank line, unless the file is empty or already ends
        // in one.
        if (!m_lines.isEmpty() && !m_lines.constLast().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        m_lines.append(key.trimmed() + QLatin1Char('=') + v);
        return;
    }
    const int line = keyLine(header, key);
    if (line >= 0) {
        QString name;
        splitKey(m_lines.at(line), &name);
        // The key keeps its place and its spelling from the file, but blanks around it go: " Path
        // = x" becomes "Path=y".
        m_lines[line] = name + QLatin1Char('=') + v;
        return;
    }
    // After the section's last non-blank line, so blank separators stay in front of the next section.
    int insertAt = sectionEnd(header);
    // Stops below the header, so an empty section gets its key directly under it. With the header
    // at 4, a key at 5 and blanks at 6 and 7, insertAt goes from 8 to 6.
    while (insertAt > header + 1 && m_lines.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, key.trimmed() + QLatin1Char('=') + v);
}

// Puts back the byte-order mark the constructor removed. Only FileCreateError becomes false; other
// exceptions pass through, and `error` is untouched on success.
bool IniFile::save(QString *error)
{
    QByteArray bytes = m_encoding == Encoding::Utf8Bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    const QByteArray fim = m_eol.toLatin1();
    for (const QString &line : m_lines)
        bytes += (m_encoding == Encoding::Ansi ? db::win1252::encodeReplacing(line) : line.toUtf8()) + fim;
    try {
        GravaArquivo(m_path, bytes);
    } catch (const FileCreateError &e) {
        if (error)
            *error = e.reason();
        return false;
    }
    m_exists = true;
    return true;
}

QString IniFile::read(const QString &path, const QString &section, const QString &key,
                      const QString &defaultValue)
{
    return IniFile(path).readString(section, key, defaultValue);
}

bool IniFile::write(const QString &path, const QString &section, const QString &key,
                    const QString &value, QString *error)
{
    IniFile ini(path);
    ini.writeString(section, key, value);
    return ini.save(error);
}
