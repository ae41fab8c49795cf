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

// Under TRESKA_UPDATE_GOLDEN: writes the golden file from the test's output and returns the failure to
// report, naming the file; empty without the flag. Golden helpers write nowhere else (not beside the
// test binary, not in the current folder).
QString rewriteOnRequest(const QString &goldenPath, const QByteArray &bytes);
QString rewriteOnRequest(const QString &goldenPath, const QStringList &lines);

// For a failure message: the golden file, the first line where the output differs from it, and how to
// rewrite it.
QString difference(const QStringList &actual, const QStringList &expected, const QString &goldenPath);
QString difference(const QByteArray &actual, const QByteArray &expected, const QString &goldenPath);

// Parsed as above, and every prefix declared as well.
bool namespacesWellFormed(const QString &text);

} // namespace goldenfile
