// INI reader and writer for the suite's and the system's configuration files.
// Sections and keys match without regard to case, like the Windows profile functions; section names
// may hold "/" (a CNPJ); saving keeps every other line, its order, the line ends and the encoding
// (ANSI, or UTF-8 with or without a byte-order mark when another tool wrote it so).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class IniFile
{
public:
    // Loads the file when it exists; a file whose name differs only in case is found too.
    explicit IniFile(const QString &path);

    QString path() const { return m_path; }
    bool exists() const { return m_exists; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    // Every value readString gives, once, in one walk of the file: the first section of each name and
    // in it the first key of each name, in the file's order. `visit` returns false to stop the walk.
    void forEachValue(
        const std::function<bool(const QString &section, const QString &key, const QString &value)> &visit) const;

    // Changes the text in memory; save() writes it.
    void writeString(const QString &section, const QString &key, const QString &value);
    // False, with the Portuguese reason in `error`, when the file could not be written; the old file stays.
    bool save(QString *error = nullptr);

    static QString read(const QString &path, const QString &section, const QString &key,
                        const QString &defaultValue = {});
    static bool write(const QString &path, const QString &section, const QString &key,
                      const QString &value, QString *error = nullptr);
    // The existing file whose name matches `path` without regard to case, or `path` itself.
    static QString resolveCaseInsensitive(const QString &path);

private:
    int sectionLine(const QString &section) const;
    int sectionEnd(int headerLine) const;
    int keyLine(int headerLine, const QString &key) const;

    QString m_path;
    bool m_exists = false;
    QStringList m_lines;
    QString m_eol = QStringLiteral("\r\n");
    enum class Encoding { Ansi, Utf8, Utf8Bom } m_encoding = Encoding::Ansi;
};
