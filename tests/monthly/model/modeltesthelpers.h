// Shared by the document-model tests: a document prepared as the monthly generators prepare theirs,
// and the golden-file comparison with a strict libxml2 re-parse.
#pragma once

#include "support/goldenfile.h"
#include "xml/xmltesthelpers.h"

#include <QDir>

namespace modeltest {

inline const QString kCourt = QStringLiteral("http://www.tce.sp.gov.br/treska/xml");

// Version, encoding, options, the default namespace with "gen", "aux" and "xsi", and the schema location.
template <class Root>
xmlbind::Ref<Root> prepared(xmlbind::Ref<xmlbind::TXMLDocument> &doc, const QString &rootName, const QString &schema)
{
    doc = xmlbind::NewXMLDocument();
    auto root = doc->template GetDocBinding<Root>(rootName);
    doc->SetVersion(QStringLiteral("1.0"));
    doc->SetEncoding(QStringLiteral("ISO-8859-1"));
    doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    const QString uri = kCourt + QLatin1Char('/') + schema.toLower();
    root->DeclareNamespace(QString(), uri);
    root->DeclareNamespace(QStringLiteral("gen"), xmltest::kGen);
    root->DeclareNamespace(QStringLiteral("aux"), xmltest::kAux);
    root->DeclareNamespace(QStringLiteral("xsi"), xmltest::kXsi);
    root->SetAttributeNS(QStringLiteral("xsi:schemaLocation"), xmltest::kXsi, uri + QLatin1Char(' ') + schema + QStringLiteral(".XSD"));
    return root;
}

// The lines as the declaration encodes them, parsed strictly.
inline bool wellFormed(const QStringList &lines)
{
    return goldenfile::parse(lines) != nullptr;
}

inline QStringList golden(const QString &name)
{
    return goldenfile::readLines(QStringLiteral(TRESKA_MODEL_TEST_DATA "/") + name)
        .value_or(QStringList{QStringLiteral("missing golden file ") + name});
}

// Compares the document's text with the golden file (rewritten from it under TRESKA_UPDATE_GOLDEN).
inline void expectGolden(const xmlbind::Ref<xmlbind::TXMLDocument> &doc, const QString &name)
{
    const QStringList lines = doc->XML();
    const QString path = QStringLiteral(TRESKA_MODEL_TEST_DATA "/") + name;
    if (const QString written = goldenfile::rewriteOnRequest(path, lines); !written.isEmpty())
        ADD_FAILURE() << written.toStdString();
    const QStringList expected = golden(name);
    EXPECT_EQ(lines, expected) << goldenfile::difference(lines, expected, path).toStdString();
    EXPECT_TRUE(wellFormed(lines)) << name.toStdString() << " is not well-formed";
}

// The element names of a node's element children, in document order.
inline QStringList childNames(const xmlbind::Ref<xmlbind::TXMLNode> &node)
{
    QStringList names;
    auto children = node->ChildNodes();
    for (int i = 0; i < children.Count(); ++i) {
        auto child = children.Get(i);
        if (child->NodeType() == xmlbind::TNodeType::ntElement)
            names << child->NodeName();
    }
    return names;
}

} // namespace modeltest
