// Small helpers shared by the binding tests.
#pragma once

#include "xml/xmldocument.h"

#include <QString>
#include <gtest/gtest.h>
#include <functional>

namespace xmltest {

inline const QString kGen = QStringLiteral("http://www.tce.sp.gov.br/treska/xml/generico");
inline const QString kAux = QStringLiteral("http://www.tce.sp.gov.br/treska/xml/auxiliar");
inline const QString kNs1 = QStringLiteral("http://www.tce.sp.gov.br/treska/xml/tagcomum");
inline const QString kNs3 = QStringLiteral("http://www.tce.sp.gov.br/treska/xml/licitacao1");
inline const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

inline QString text(const xmlbind::Ref<xmlbind::TXMLDocument> &doc)
{
    return doc->XML().join(QLatin1Char('\n'));
}

// The body of the document, without the declaration line.
inline QString body(const xmlbind::Ref<xmlbind::TXMLDocument> &doc)
{
    QStringList lines = doc->XML();
    lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}

// Runs f and returns the binding error's text, or "no error".
inline QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const xmlbind::XmlBindingError &e) {
        return e.message();
    }
    return QStringLiteral("no error");
}

} // namespace xmltest
