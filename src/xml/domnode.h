// The small tree under the binding layer: names, namespaces and attributes are kept exactly as the
// layer set them, so the writer never has to infer or add a declaration.
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace xmlbind {

class TXMLNode;
class TXMLNodeCollection;

struct DomAttr
{
    QString qualifiedName;
    QString localName;
    QString namespaceURI;
    QString value;
};

// The names of an element, held once per document and shared by every element of that name.
struct DomName
{
    QString qualifiedName;
    QString prefix;
    QString localName;
    QString namespaceURI;

    static const DomName &none()
    {
        static const DomName n;
        return n;
    }
};

struct DomNode
{
    enum class Type { Document, Element, Text, ProcessingInstruction };

    explicit DomNode(Type t) : type(t) { }

    Type type;
    DomNode *parent = nullptr;
    // Element: names as stored. Processing instruction: the target in qualifiedName.
    const DomName *name = &DomName::none();
    // Text content, or the data of a processing instruction.
    QString value;
    std::vector<std::unique_ptr<DomNode>> children;
    // The current wrapper of this node, owned by the document; null until first wrapped.
    TXMLNode *wrapper = nullptr;

    // Attributes, and the lists whose items are children of this element (told of every insertion and
    // removal); most nodes have neither, so they are kept apart.
    std::vector<DomAttr> &attributes() { return more().attributes; }
    const std::vector<DomAttr> &attributes() const { return m_more ? m_more->attributes : none().attributes; }
    std::vector<TXMLNodeCollection *> &lists() { return more().lists; }
    const std::vector<TXMLNodeCollection *> &lists() const { return m_more ? m_more->lists : none().lists; }

    bool isElement() const { return type == Type::Element; }
    bool isText() const { return type == Type::Text; }

    int indexOf(const DomNode *child) const
    {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == child)
                return int(i);
        return -1;
    }

private:
    struct More
    {
        std::vector<DomAttr> attributes;
        std::vector<TXMLNodeCollection *> lists;
    };
    static const More &none()
    {
        static const More m;
        return m;
    }
    More &more()
    {
        if (!m_more)
            m_more = std::make_unique<More>();
        return *m_more;
    }
    std::unique_ptr<More> m_more;
};

// Splits "p:name" at its first colon; a name without colon has an empty prefix.
inline void splitQualifiedName(const QString &qualifiedName, QString &prefix, QString &localName)
{
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        prefix.clear();
        localName = qualifiedName;
    } else {
        prefix = qualifiedName.left(colon);
        localName = qualifiedName.mid(colon + 1);
    }
}

// Namespace URIs are compared without regard to case throughout the layer.
inline bool sameNamespace(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace xmlbind

namespace xmlbind {

// The URI of the nearest "xmlns:prefix" declaration on node or its ancestors, node first; empty when
// nothing declares the prefix.
inline QString declaredNamespace(const DomNode *node, const QString &prefix)
{
    const QString attrName = QLatin1String("xmlns:") + prefix;
    for (const DomNode *n = node; n && n->isElement(); n = n->parent)
        for (const DomAttr &a : n->attributes())
            if (a.qualifiedName == attrName)
                return a.value;
    return QString();
}

} // namespace xmlbind
