// Shared setup of the contract-phase document tests: an empty document bound and declared as the
// generators declare it, golden files and a strict libxml2 re-read.
#pragma once

#include "support/goldenfile.h"
#include "xml/xmltesthelpers.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace contracttest {

inline const QString kBase = QStringLiteral("http://www.tce.sp.gov.br/treska/xml/");
inline const QString kTagComum = kBase + QStringLiteral("tagcomum");
inline const QString kGenerico = kBase + QStringLiteral("generico");
inline const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// How a document declares its prefixes: ns3-rooted documents have their own namespace in ns3,
// ns1-rooted ones in ns1 (and then ns2 is the common tags, ns3 the generic namespace).
enum class Rooted { InNs3, InNs1 };

struct Layout
{
    QString rootName; // "ns3:Execucao"
    QString path; // "execucao"
    QString schema; // "TRESKA4_EXECUCAO_2022_A"
    Rooted rooted;

    QString own() const { return kBase + path; }
};

// The root bound first, then the default namespace, ns1, ns2, ns3, xsi and the schema location.
template <class Root> xmlbind::Ref<Root> newDocument(const Layout &layout)
{
    auto doc = xmlbind::NewXMLDocument(QStringLiteral("1.0"));
    doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    doc->SetEncoding(QStringLiteral("ISO-8859-1"));
    auto root = doc->template GetDocBinding<Root>(layout.rootName);
    const bool ns3 = layout.rooted == Rooted::InNs3;
    root->DeclareNamespace(QString(), layout.own() + QLatin1Char(' '));
    root->DeclareNamespace(QStringLiteral("ns1"), ns3 ? kTagComum : layout.own());
    root->DeclareNamespace(QStringLiteral("ns2"), ns3 ? kGenerico : kTagComum);
    root->DeclareNamespace(QStringLiteral("ns3"), ns3 ? layout.own() : kGenerico);
    root->DeclareNamespace(QStringLiteral("xsi"), kXsi);
    root->SetAttributeNS(QStringLiteral("xsi:schemaLocation"), kXsi,
        layout.own() + QStringLiteral(" file:../") + layout.path + QLatin1Char('/') + layout.schema
            + QStringLiteral(".XSD"));
    return root;
}

inline QStringList goldenLines(const QString &name)
{
    return goldenfile::readLines(QStringLiteral(TRESKA_CONTRACT_TEST_DATA "/") + name)
        .value_or(QStringList{QStringLiteral("missing golden file ") + name});
}

// Compares with the golden file (rewritten from the lines under TRESKA_UPDATE_GOLDEN).
inline ::testing::AssertionResult matchesGolden(const QStringList &lines, const QString &name)
{
    const QString path = QStringLiteral(TRESKA_CONTRACT_TEST_DATA "/") + name;
    if (const QString written = goldenfile::rewriteOnRequest(path, lines); !written.isEmpty())
        return ::testing::AssertionFailure() << written.toStdString();
    const QStringList expected = goldenLines(name);
    if (lines == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << goldenfile::difference(lines, expected, path).toStdString();
}

// Encoded as the declaration says and read by libxml2: well-formed, and every prefix declared.
// The default namespace ends in the blank the court's files carry, which libxml2 reports as a bad
// URI; it binds no element, so the check reads it without the blank.
inline bool wellFormed(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    text.replace(
        QRegularExpression(QStringLiteral(" xmlns=\"([^\"]*) \"")), QStringLiteral(" xmlns=\"\\1\""));
    return goldenfile::namespacesWellFormed(text);
}

} // namespace contracttest
