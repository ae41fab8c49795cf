// Lists of repeated child elements. A list is hosted by an element (it works on its host's children)
// or is itself an element (a wrapper). Its items are the children that carry the item tag and offer
// the item interface, in document order; it keeps them current on every insertion and removal.
#pragma once

#include "xml/valueconversion.h"
#include "xml/xmlnode.h"

#include <vector>

namespace xmlbind {

class TXMLNodeCollection : public TXMLNode
{
public:
    int Count();
    // The item at index as a plain node.
    Ref<TXMLNode> Nodes(int index);
    // Removes the first item until none is left.
    void Clear();
    void Delete(int index);
    // Index the node had among the items, or -1 when it was no item.
    int Remove(const Ref<TXMLNode> &node);

    QString ItemTag() const { return m_itemTag; }
    void SetItemTag(const QString &tag);
    QString ItemNamespace() const { return m_itemNamespace; }

protected:
    template <class I>
    void SetItemInterface()
    {
        m_itemCheck = &supportsInterface<I>;
        invalidateItems();
    }

    void AfterConstruction() override;

    // A new item named exactly the item tag, in the item namespace, at index (-1 appends).
    TXMLNode *AddItem(int index);
    TXMLNode *ItemAt(int index);

private:
    friend class TXMLNode;
    friend class TXMLDocument;

    bool isItem(const DomNode *child) const;
    void computeItemNamespace();
    void buildItems();
    void invalidateItems() { m_built = false; m_items.clear(); }
    // Called by the document for every element inserted under or removed from this list's element.
    void childInserted(DomNode *child, bool atEnd);
    void childRemoved(DomNode *child);

    QString m_itemTag;
    QString m_itemPrefix;
    QString m_itemLocalName;
    QString m_itemNamespace;
    ItemCheck m_itemCheck = &supportsInterface<TXMLNode>;
    bool m_hosted = false;
    bool m_built = false;
    std::vector<DomNode *> m_items;
};

using IXMLNodeCollection = TXMLNodeCollection;

// A list of complex items typed with the item class.
template <class Item>
class ItemList : public TXMLNodeCollection
{
public:
    using ItemType = Item;

    Ref<Item> Add() { return Cast<Item>(AddItem(-1)); }
    Ref<Item> Insert(int index) { return Cast<Item>(AddItem(index)); }
    Ref<Item> Get_Item(int index) { return Cast<Item>(ItemAt(index)); }
};

enum class ValueKind { Text, Int32, UInt32, Int64 };

template <ValueKind K>
struct ValueTraits;
template <>
struct ValueTraits<ValueKind::Text>
{
    using Type = QString;
};
template <>
struct ValueTraits<ValueKind::Int32>
{
    using Type = qint32;
};
template <>
struct ValueTraits<ValueKind::UInt32>
{
    using Type = quint32;
};
template <>
struct ValueTraits<ValueKind::Int64>
{
    using Type = qint64;
};

// A list of simple items: plain nodes that each hold one value.
template <ValueKind K>
class ValueList : public TXMLNodeCollection
{
public:
    using Value = typename ValueTraits<K>::Type;

    // An empty item is a null value and fails even in a text list.
    Value Get_Item(int index)
    {
        const QString text = ItemAt(index)->Text();
        if constexpr (K == ValueKind::Text) {
            if (text.isEmpty())
                throw XmlBindingError::conversion(QStringLiteral("Null"), QStringLiteral("OleStr"));
            return text;
        } else if constexpr (K == ValueKind::Int32) {
            return ValueConversion::toInt32(text);
        } else if constexpr (K == ValueKind::UInt32) {
            return ValueConversion::toUInt32(text);
        } else {
            return ValueConversion::toInt64(text);
        }
    }
    Ref<TXMLNode> Add(const Value &value) { return Insert(-1, value); }
    Ref<TXMLNode> Insert(int index, const Value &value)
    {
        TXMLNode *item = AddItem(index);
        if constexpr (K == ValueKind::Text)
            item->SetText(value);
        else if constexpr (K == ValueKind::Int32)
            item->WriteInt32(value);
        else if constexpr (K == ValueKind::UInt32)
            item->WriteUInt32(value);
        else
            item->WriteInt64(value);
        return Handle(item);
    }
};

} // namespace xmlbind
