// Writes the tree as the list of lines the finishing writer takes: names and attributes as stored,
// whitespace nodes verbatim, markup escaped, characters XML 1.0 forbids left out.
#pragma once

#include <QString>
#include <QStringList>

namespace xmlbind {

struct DomNode;

class XmlWriter
{
public:
    static QStringList lines(const DomNode &document);
    static QString text(const DomNode &document);

    static QString escapeText(const QString &value);
    static QString escapeAttribute(const QString &value);

private:
    static void writeNode(const DomNode &node, QString &out);
};

} // namespace xmlbind
