// Golden files of the document tests and the strict libxml2 re-read that tells whether a document's
// text is well-formed.
#pragma once

#include <QString>
#include <QStringList>
#include <libxml/tree.h>
#include <memory>
#include <optional>

namespace goldenfile {

struct XmlDocFree
{
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// The file's UTF-8 text in lines, the end of the last line dropped; nothing when it cannot be opened.
std::optional<QStringList> readLines(const QString &path);

// Each line ended, so that the file reads back as the golden one would.
void writeLines(const QString &path, const QStringList &lines);

// Encoded in Latin-1, as the documents declare, and parsed without network, warnings or error
// output; null when libxml2 finds it not well-formed.
XmlDocPtr parse(const QString &text);
inline XmlDocPtr parse(const QStringList &lines)
{
    return parse(lines.join(QLatin1Char('\n')));
}

// A written document's bytes with the generator version in its comment block (`versionText`, which
// changes with every build) made "<versao>"; empty when the file cannot be read.
QByteArray readDocument(const QString &path, const QByteArray &versionText);

// Empty when `bytes` equal the golden file and parse; otherwise what differs (a missing golden file
// too). With TRESKA_UPDATE_GOLDEN set the golden file is written from `bytes` and reported.
QString compareWithGolden(const QByteArray &bytes, const QString &goldenPath);

// Parsed as above, and every prefix declared as well.
bool namespacesWellFormed(const QString &text);

} // namespace goldenfile
