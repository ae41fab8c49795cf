// Shared by the planning document tests: the frame every planning file is set up with (root without
// prefix or namespace, the planning namespace as default, "aux", "gen", the schema location) and the
// golden-file comparison.
#pragma once

#include "support/goldenfile.h"
#include "xml/xmltesthelpers.h"

#include <QDir>

namespace planningtest {

inline const QString kPlanejamento = QStringLiteral("http://www.tce.sp.gov.br/treska/xml/planejamento");

template <class Root>
xmlbind::Ref<Root> framed(const QString &rootName, const QString &schema)
{
    auto doc = xmlbind::NewXMLDocument();
    doc->SetVersion(QStringLiteral("1.0"));
    doc->SetEncoding(QStringLiteral("ISO-8859-1"));
    doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    auto root = doc->template GetDocBinding<Root>(rootName);
    root->DeclareNamespace(QString(), kPlanejamento);
    root->DeclareNamespace(QStringLiteral("aux"), xmltest::kAux);
    root->DeclareNamespace(QStringLiteral("gen"), xmltest::kGen);
    root->DeclareNamespace(QStringLiteral("xsi"), xmltest::kXsi);
    root->SetAttributeNS(QStringLiteral("xsi:schemaLocation"), xmltest::kXsi,
        kPlanejamento + QStringLiteral(" ../pecasplanejamento/") + schema + QStringLiteral(".XSD"));
    return root;
}

template <class D>
void descriptor(const xmlbind::Ref<D> &d, const char *kind)
{
    d->Set_AnoExercicio(2021);
    d->Set_TipoDocumento(QString::fromLatin1(kind));
    d->Set_Entidade(6291);
    d->Set_Municipio(QStringLiteral("6291"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-05-10"));
}

// Compares the document's text with the golden file; on a difference the text is left in the working
// directory under the golden file's name, for review. The text must also parse with every prefix
// declared.
inline void expectGolden(const xmlbind::Ref<xmlbind::TXMLNode> &root, const QString &name)
{
    const QStringList lines = root->OwnerDocument()->XML();
    const QStringList expected = goldenfile::readLines(QStringLiteral(TRESKA_PLANNING_TEST_DATA "/") + name)
                                     .value_or(QStringList{QStringLiteral("missing golden file ") + name});
    EXPECT_EQ(lines, expected) << name.toStdString();
    if (lines != expected)
        goldenfile::writeLines(QDir::current().filePath(name), lines);
    EXPECT_TRUE(goldenfile::namespacesWellFormed(lines.join(QLatin1Char('\n'))))
        << name.toStdString() << " is not well-formed";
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

} // namespace planningtest
