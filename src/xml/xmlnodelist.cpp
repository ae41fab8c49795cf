/*
 * Answers index and name lookups over an element's children and attributes by reading the owner's
 * element afresh on each call, so a change in the tree shows in the next call. The lists keep no
 * state but the owner pointer. Child nodes come back as handles, made by the document's wrap and
 * passed through the owner's Handle, while attribute data comes back as plain strings.
 */
#include "xml/xmlnodelist.h"

#include "xml/domnode.h"
#include "xml/xmldocument.h"
#include "xml/xmlnode.h"

namespace xmlbind {

int TXMLNodeList::Count() const
{
    return int(m_owner->m_element->children.size());
}

Ref<TXMLNode> TXMLNodeList::Get(int index) const
{
    const auto &children = m_owner->m_element->children;
    // The size is cast to int so that a negative index is compared as signed. With three children,
    // 0 to 2 pass and -1 or 3 throws.
    if (index < 0 || index >= int(children.size()))
        throw XmlBindingError::listIndex(index);
    return m_owner->Handle(m_owner->m_doc->wrap(children[size_t(index)].get()));
}

Ref<TXMLNode> TXMLNodeList::Nodes(const QString &name) const
{
    return m_owner->Handle(m_owner->childElement(name));
}

Ref<TXMLNode> TXMLNodeList::FindNode(const QString &name) const
{
    DomNode *found = m_owner->findChildElement(name);
    if (!found)
        return nullptr;
    return m_owner->Handle(m_owner->m_doc->wrap(found));
}

int TXMLNodeList::IndexOf(const QString &name) const
{
    // Searches without creating, unlike Nodes, so asking for a position leaves the tree unchanged.
    const DomNode *found = m_owner->findChildElement(name);
    return found ? m_owner->m_element->indexOf(found) : -1;
}

int TXMLNodeList::IndexOf(const Ref<TXMLNode> &node) const
{
    return node ? m_owner->m_element->indexOf(node->m_element) : -1;
}

int TXMLAttributeList::Count() const
{
    return int(m_owner->m_element->attributes().size());
}

namespace {
// The bounds check shared by the three getters below. The reference points into the element's
// attribute list, so each getter copies its one field out at once.
const DomAttr &attributeAt(const DomNode *element, int index)
{
    if (index < 0 || index >= int(element->attributes().size()))
        throw XmlBindingError::listIndex(index);
    return element->attributes()[size_t(index)];
}
} // namespace

QString TXMLAttributeList::NodeName(int index) const
{
    return attributeAt(m_owner->m_element, index).qualifiedName;
}

QString TXMLAttributeList::NamespaceURI(int index) const
{
    return attributeAt(m_owner->m_element, index).namespaceURI;
}

QString TXMLAttributeList::Text(int index) const
{
    return attributeAt(m_owner->m_element, index).value;
}

int TXMLAttributeList::IndexOf(const QString &name) const
{
    const auto &attrs = m_owner->m_element->attributes();
    // The first match of either kind wins: with p:id before id, looking for "id" gives 0, because
    // the local name of the first already matches.
    for (size_t i = 0; i < attrs.size(); ++i)
        if (attrs[i].qualifiedName == name || attrs[i].localName == name)
            return int(i);
    return -1;
}

} // namespace xmlbind
