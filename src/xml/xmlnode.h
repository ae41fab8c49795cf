// One element (or text node) of a bound document. Generated document classes derive from it; it
// holds no values of its own: everything lives in the document's tree.
#pragma once

#include "xml/bindingerror.h"
#include "xml/ref.h"
#include "xml/xmlnodelist.h"

#include <QString>
#include <memory>
#include <vector>

namespace xmlbind {

class TXMLDocument;
class TXMLNodeCollection;
struct DomNode;
struct DomAttr;

enum class TNodeType { ntElement, ntText, ntProcessingInstr };

class TXMLNode
{
public:
    TXMLNode() = default;
    TXMLNode(const TXMLNode &) = delete;
    TXMLNode &operator=(const TXMLNode &) = delete;
    virtual ~TXMLNode();

    Ref<TXMLDocument> OwnerDocument() const;
    // Null for the document element and for a node taken out of the tree.
    Ref<TXMLNode> ParentNode() const;

    TNodeType NodeType() const;
    QString NodeName() const;
    QString LocalName() const;
    QString Prefix() const;
    QString NamespaceURI() const;

    TXMLNodeList ChildNodes() { return TXMLNodeList(this); }
    TXMLAttributeList AttributeNodes() { return TXMLAttributeList(this); }
    bool HasChildNodes() const;

    // A new child element placed at index (-1 appends), named and typed by the layer's rules.
    Ref<TXMLNode> AddChild(const QString &tagName, int index = -1);

    // The element's text; it must hold no child node or a single text node.
    QString Text();
    void SetText(const QString &value);
    qint32 ReadInt32();
    quint32 ReadUInt32();
    qint64 ReadInt64();
    void WriteInt32(qint32 value);
    void WriteUInt32(quint32 value);
    void WriteInt64(qint64 value);

    bool HasAttribute(const QString &name) const;
    // Reads the attribute, creating it empty when absent (doNodeAutoCreate).
    QString AttributeText(const QString &name);
    void SetAttribute(const QString &name, const QString &value);
    void SetAttributeNS(const QString &qualifiedName, const QString &namespaceURI, const QString &value);
    // "xmlns" (empty prefix) or "xmlns:" + prefix, in call order.
    void DeclareNamespace(const QString &prefix, const QString &uri);

protected:
    // Runs once per node object: registrations, then collections, then the inherited step.
    virtual void AfterConstruction();

    template <class T>
    void RegisterChildNode(const QString &name)
    {
        registerChild(name, &createNode<T>, false);
    }

    // A registration made with an explicit empty namespace: it types the child of that name in any
    // namespace, so a child reached under another prefix than its parent's still gets its class.
    template <class T>
    void RegisterChildNodeAnyNamespace(const QString &name)
    {
        registerChild(name, &createNode<T>, true);
    }

    template <class L, class ItemInterface>
    L *CreateCollection(const QString &itemTag);

    // Helpers of the generated accessors; each finds or creates the child by name.
    QString GetChildText(const QString &name);
    void SetChildText(const QString &name, const QString &value);
    qint32 GetChildInt32(const QString &name);
    void SetChildInt32(const QString &name, qint32 value);
    quint32 GetChildUInt32(const QString &name);
    void SetChildUInt32(const QString &name, quint32 value);
    qint64 GetChildInt64(const QString &name);
    void SetChildInt64(const QString &name, qint64 value);
    QString GetAttrText(const QString &name) { return AttributeText(name); }
    void SetAttrText(const QString &name, const QString &value) { SetAttribute(name, value); }
    qint32 GetAttrInt32(const QString &name);
    void SetAttrInt32(const QString &name, qint32 value);

    template <class T>
    Ref<T> GetChildNode(const QString &name)
    {
        return Cast<T>(childElement(name));
    }

    template <class T>
    Ref<T> Handle(T *node) const
    {
        return Ref<T>(documentRef(), node);
    }

    // The checked cast of "answers interface T".
    template <class T>
    Ref<T> Cast(TXMLNode *node) const
    {
        T *typed = dynamic_cast<T *>(node);
        if (!typed)
            throw XmlBindingError::interfaceNotSupported();
        return Handle(typed);
    }

    TXMLDocument *document() const { return m_doc; }
    DomNode *element() const { return m_element; }

private:
    friend class TXMLDocument;
    friend class TXMLNodeCollection;
    friend class TXMLNodeList;
    friend class TXMLAttributeList;

    struct Registration
    {
        QString name;
        QString namespaceURI;
        NodeFactory factory;
        bool operator==(const Registration &) const = default;
    };
    using Registrations = std::vector<Registration>;

    std::shared_ptr<TXMLDocument> documentRef() const;
    void registerChild(const QString &name, NodeFactory factory, bool anyNamespace);
    void attachCollection(std::unique_ptr<TXMLNodeCollection> list, const QString &itemTag, ItemCheck check);
    // Lookup by name with find-or-create; throws "Node not found" when creation is off.
    TXMLNode *childElement(const QString &name);
    DomNode *findChildElement(const QString &name) const;
    DomNode *textNode(); // the single text child, added empty when there is none
    static DomNode *textNodeOf(DomNode *element);
    // A new child element placed by the document's rules; wrapped at once only when `wrap` is set.
    DomNode *newChildElement(const QString &tagName, int index, bool wrap);
    DomNode *childTextElement(const QString &name);
    DomAttr *findAttribute(const QString &name) const;
    NodeFactory classFor(const DomNode *child) const;

    TXMLDocument *m_doc = nullptr;
    DomNode *m_element = nullptr;
    NodeFactory m_factory = nullptr;
    // Shared by the nodes of one class once they are made (see TXMLDocument::makeWrapper); copied
    // before a change.
    std::shared_ptr<Registrations> m_registrations;
};

using IXMLNode = TXMLNode;

// "node as IXMLFoo": the node typed with an interface, or the interface error.
template <class T>
Ref<T> interfaceCast(const Ref<TXMLNode> &node)
{
    Ref<T> typed = std::dynamic_pointer_cast<T>(node);
    if (!typed)
        throw XmlBindingError::interfaceNotSupported();
    return typed;
}

template <class L, class ItemInterface>
L *TXMLNode::CreateCollection(const QString &itemTag)
{
    auto list = std::make_unique<L>();
    L *raw = list.get();
    attachCollection(std::move(list), itemTag, &supportsInterface<ItemInterface>);
    return raw;
}

} // namespace xmlbind
