/*
 * Keeps a list of the element's children that count as items, built on first use and cached in
 * m_items until invalidated. Insertions and deletions go through the document, which reports them
 * back through childInserted and childRemoved, so the methods here don't edit the cache themselves
 * after a change.
 */
#include "xml/xmlnodecollection.h"

#include "xml/domnode.h"
#include "xml/xmldocument.h"

#include <algorithm>

namespace xmlbind {

void TXMLNodeCollection::AfterConstruction()
{
    // A wrapper is its own element: it takes the item namespace now and follows its own children.
    if (!m_hosted) {
        computeItemNamespace();
        auto &lists = element()->lists();
        // Entered once only, so that one insertion isn't reported to this list twice and its item
        // added twice.
        if (std::find(lists.begin(), lists.end(), this) == lists.end())
            lists.push_back(this);
    }
    TXMLNode::AfterConstruction();
}

void TXMLNodeCollection::SetItemTag(const QString &tag)
{
    m_itemTag = tag;
    splitQualifiedName(tag, m_itemPrefix, m_itemLocalName);
    computeItemNamespace();
    // The cached items were chosen by the old tag.
    invalidateItems();
}

// The element's own namespace wins even over a prefix in the tag; the prefix is looked up only
// when the element has none.
void TXMLNodeCollection::computeItemNamespace()
{
    m_itemNamespace = element()->name->namespaceURI;
    if (m_itemNamespace.isEmpty() && !m_itemPrefix.isEmpty())
        m_itemNamespace = declaredNamespace(element(), m_itemPrefix);
}

// Without prefixes on either side the names alone decide; otherwise local name and namespace do,
// so "a:item" can match the tag "item". The name is tested first because the interface check makes
// a wrapper for the child.
bool TXMLNodeCollection::isItem(const DomNode *child) const
{
    if (!child->isElement())
        return false;
    bool named;
    if (child->name->prefix.isEmpty() && m_itemPrefix.isEmpty())
        named = child->name->qualifiedName == m_itemTag;
    else
        named = child->name->localName == m_itemLocalName && sameNamespace(child->name->namespaceURI, m_itemNamespace);
    return named && m_itemCheck(document()->wrap(const_cast<DomNode *>(child)));
}

void TXMLNodeCollection::buildItems()
{
    if (m_built)
        return;
    m_items.clear();
    for (const auto &child : element()->children)
        if (isItem(child.get()))
            m_items.push_back(child.get());
    m_built = true;
}

void TXMLNodeCollection::childInserted(DomNode *child, bool atEnd)
{
    // An unbuilt list needs no update, as the next buildItems will find the child.
    if (!m_built || !isItem(child))
        return;
    // Appending keeps document order only for a child placed last; any other position forces a
    // rebuild.
    if (atEnd)
        m_items.push_back(child);
    else
        invalidateItems();
}

void TXMLNodeCollection::childRemoved(DomNode *child)
{
    if (!m_built)
        return;
    auto it = std::find(m_items.begin(), m_items.end(), child);
    if (it != m_items.end())
        m_items.erase(it);
}

int TXMLNodeCollection::Count()
{
    buildItems();
    return int(m_items.size());
}

TXMLNode *TXMLNodeCollection::ItemAt(int index)
{
    buildItems();
    if (index < 0 || index >= int(m_items.size()))
        throw XmlBindingError::listIndex(index);
    return document()->wrap(m_items[size_t(index)]);
}

Ref<TXMLNode> TXMLNodeCollection::Nodes(int index)
{
    return Handle(ItemAt(index));
}

// The tag is used as it stands, without the parent's prefix that AddChild would put before it.
TXMLNode *TXMLNodeCollection::AddItem(int index)
{
    if (m_itemTag.isEmpty())
        throw XmlBindingError::itemTagMissing();
    auto el = std::make_unique<DomNode>(DomNode::Type::Element);
    el->name = m_doc->nameFor(m_itemTag, m_itemNamespace);
    return document()->insertElement(element(), std::move(el), index)->wrapper;
}

void TXMLNodeCollection::Delete(int index)
{
    buildItems();
    if (index < 0 || index >= int(m_items.size()))
        throw XmlBindingError::listIndex(index);
    document()->removeElement(m_items[size_t(index)]);
}

void TXMLNodeCollection::Clear()
{
    // Ends because each Delete shrinks the list through childRemoved.
    while (Count() > 0)
        Delete(0);
}

int TXMLNodeCollection::Remove(const Ref<TXMLNode> &node)
{
    if (!node)
        return -1;
    buildItems();
    auto it = std::find(m_items.begin(), m_items.end(), node->element());
    if (it == m_items.end())
        return -1;
    // Taken before the removal, which erases the entry from m_items and makes the iterator
    // invalid.
    const int index = int(it - m_items.begin());
    document()->removeElement(*it);
    return index;
}

} // namespace xmlbind
