// Shared by the planning document tests: the frame every planning file is set up with (root without
// prefix or namespace, the planning namespace as default, "aux", "gen", the schema location).
#pragma once

#include "monthly/model/modeltesthelpers.h"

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

// The golden comparison and the child names of the other document models.
using modeltest::childNames;

inline void expectGolden(const xmlbind::Ref<xmlbind::TXMLNode> &root, const QString &name)
{
    modeltest::expectGolden(root->OwnerDocument(), name);
    EXPECT_TRUE(goldenfile::namespacesWellFormed(root->OwnerDocument()->XML().join(QLatin1Char('\n'))))
        << name.toStdString() << " declares not every prefix it uses";
}

} // namespace planningtest
