/*
 * Compares a test's output with a stored golden file and re-parses documents strictly with
 * libxml2. Comparison results are texts in which empty means success, so a test can print whatever
 * comes back. Both rewriteOnRequest forms end in the byte version, which checks the environment
 * flag before it opens the golden file for writing.
 */
#include "support/goldenfile.h"

#include <QFile>
#include <libxml/parser.h>

namespace goldenfile {

namespace {
// XML_PARSE_RECOVER is left out, so malformed input gives a null document instead of a repaired
// tree.
constexpr int kStrict = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;
}

QByteArray readDocument(const QString &path, const QByteArray &versionText)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    const QByteArray versao = "TRESKA GERADOR XML - VERSAO " + versionText;
    const qsizetype p = bytes.indexOf(versao);
    if (p >= 0) {
        // The replaced range stops before "*-->", so the comment stays closed; with version 1.2,
        // "VERSAO 1.2 *-->" becomes "VERSAO <versao>*-->", the space going too.
        const qsizetype fim = bytes.indexOf("*-->", p);
        bytes.replace(p, fim - p, "TRESKA GERADOR XML - VERSAO <versao>");
    }
    return bytes;
}

QString compareWithGolden(const QByteArray &bytes, const QString &goldenPath)
{
    if (bytes.isEmpty())
        return QStringLiteral("no document");
    // Comes before the existence check so that an update run can create a missing golden file.
    // Even a successful write returns a text, so such a run never counts as a match.
    if (const QString escrito = rewriteOnRequest(goldenPath, bytes); !escrito.isEmpty())
        return escrito;
    QFile f(goldenPath);
    if (!f.exists())
        return QStringLiteral("missing golden file ") + goldenPath + QStringLiteral(" (TRESKA_UPDATE_GOLDEN=1 writes it)");
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + goldenPath;
    if (bytes != f.readAll())
        return QStringLiteral("differs from ") + goldenPath;
    xmlDoc *doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "golden.xml", nullptr, kStrict);
    if (!doc)
        return goldenPath + QStringLiteral(" is not well-formed");
    xmlFreeDoc(doc);
    return {};
}

std::optional<QStringList> readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only one final newline is dropped: "a\n\n" gives "a" and an empty line, and an empty file
    // gives one empty line.
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void writeLines(const QString &path, const QStringList &lines)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

QString rewriteOnRequest(const QString &goldenPath, const QByteArray &bytes)
{
    // Written only on request: a golden file made from the code's own output would pin any fault.
    if (!qEnvironmentVariableIsSet("TRESKA_UPDATE_GOLDEN"))
        return {};
    QFile f(goldenPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QStringLiteral("cannot write ") + goldenPath;
    return QStringLiteral("golden file written: ") + goldenPath;
}

QString rewriteOnRequest(const QString &goldenPath, const QStringList &lines)
{
    return rewriteOnRequest(goldenPath, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

QString difference(const QStringList &actual, const QStringList &expected, const QString &goldenPath)
{
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual.at(i) == expected.at(i))
        ++i;
    const QString linha = i < actual.size() ? actual.at(i) : QStringLiteral("(end of output)");
    return QStringLiteral("differs from %1 at line %2: %3 (TRESKA_UPDATE_GOLDEN=1 rewrites it)")
        .arg(goldenPath)
        .arg(i + 1)
        .arg(linha);
}

QString difference(const QByteArray &actual, const QByteArray &expected, const QString &goldenPath)
{
    // Latin-1 maps each byte to one character, so differing bytes stay different whatever their
    // encoding.
    return difference(QString::fromLatin1(actual).split(QLatin1Char('\n')),
        QString::fromLatin1(expected).split(QLatin1Char('\n')), goldenPath);
}

XmlDocPtr parse(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    return XmlDocPtr(xmlReadMemory(bytes.constData(), int(bytes.size()), "doc.xml", nullptr, kStrict));
}

bool namespacesWellFormed(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    // An undeclared prefix is a namespace error for which libxml2 still returns a document, so the
    // context is kept here to read its nsWellFormed flag.
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
    XmlDocPtr doc(
        xmlCtxtReadMemory(ctxt.get(), bytes.constData(), int(bytes.size()), "doc.xml", nullptr, kStrict));
    return doc && ctxt->wellFormed && ctxt->nsWellFormed;
}

} // namespace goldenfile
