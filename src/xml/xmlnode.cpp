/*
 * Reads and edits one node of the document's tree through its wrapper object; apart from the child
 * registrations, results are looked up in the tree on each call. Named access to a child goes
 * through findChildElement and, when nothing matches and doNodeAutoCreate is set, on to
 * newChildElement and the document's insertElement, so a getter can change the tree. The
 * registrations decide, through classFor, which class a child's wrapper gets, and a change to them
 * discards the wrappers already made. Numbers are held as text and converted on each read and
 * write.
 */
#include "xml/xmlnode.h"

#include "xml/domnode.h"
#include "xml/valueconversion.h"
#include "xml/xmldocument.h"
#include "xml/xmlnodecollection.h"

namespace xmlbind {

namespace {
// The namespace that the XML Namespaces standard reserves for xmlns declarations; DeclareNamespace
// puts it on the attributes it writes.
const QString kXmlnsNamespace = QStringLiteral("http://www.w3.org/2000/xmlns/");
}

TXMLNode::~TXMLNode() = default;

void TXMLNode::AfterConstruction() { }

// Turns the raw m_doc pointer into shared ownership, which Handle passes to each Ref, so a handle
// keeps the whole document alive. The document must already be owned by a shared_ptr, or
// shared_from_this throws.
std::shared_ptr<TXMLDocument> TXMLNode::documentRef() const
{
    return m_doc->shared_from_this();
}

Ref<TXMLDocument> TXMLNode::OwnerDocument() const
{
    return documentRef();
}

Ref<TXMLNode> TXMLNode::ParentNode() const
{
    DomNode *parent = m_element->parent;
    if (!parent || !parent->isElement())
        return nullptr;
    return Handle(m_doc->wrap(parent));
}

TNodeType TXMLNode::NodeType() const
{
    switch (m_element->type) {
    case DomNode::Type::Text:
        return TNodeType::ntText;
    case DomNode::Type::ProcessingInstruction:
        return TNodeType::ntProcessingInstr;
    default:
        return TNodeType::ntElement;
    }
}

QString TXMLNode::NodeName() const
{
    return m_element->isText() ? QStringLiteral("#text") : m_element->name->qualifiedName;
}

QString TXMLNode::LocalName() const
{
    return m_element->name->localName;
}

QString TXMLNode::Prefix() const
{
    return m_element->name->prefix;
}

QString TXMLNode::NamespaceURI() const
{
    return m_element->name->namespaceURI;
}

bool TXMLNode::HasChildNodes() const
{
    return !m_element->children.empty();
}

// Settles the full name before insertion, because a wrapper's class is chosen by matching that
// name against the registrations. Under a parent "a:list", the tag "item" becomes "a:item" in the
// parent's namespace, while "b:item" keeps its prefix and takes the namespace b is declared with
// at this moment.
DomNode *TXMLNode::newChildElement(const QString &tagName, int index, bool wrap)
{
    auto el = std::make_unique<DomNode>(DomNode::Type::Element);
    QString prefix;
    QString localName;
    splitQualifiedName(tagName, prefix, localName);
    QString qualifiedName = tagName;
    QString namespaceURI;
    if (!prefix.isEmpty()) {
        // A prefix nothing declares leaves the element without a namespace.
        namespaceURI = declaredNamespace(m_element, prefix);
    } else if (m_element->isElement()) {
        // An unprefixed name takes its parent's prefix and namespace.
        if (!m_element->name->prefix.isEmpty())
            qualifiedName = m_element->name->prefix + QLatin1Char(':') + tagName;
        namespaceURI = m_element->name->namespaceURI;
    }
    el->name = m_doc->nameFor(qualifiedName, namespaceURI);
    return m_doc->insertElement(m_element, std::move(el), index, wrap);
}

Ref<TXMLNode> TXMLNode::AddChild(const QString &tagName, int index)
{
    // The wrapper can be read straight from the new element only because wrap is true here.
    return Handle(newChildElement(tagName, index, true)->wrapper);
}

DomNode *TXMLNode::findChildElement(const QString &name) const
{
    const DomNode *parent = m_element;
    // A parent without a namespace accepts a child on its name alone; otherwise the child must be
    // in the parent's namespace too. The first match in document order wins, and a search for
    // "item" also finds "a:item".
    const bool nsTest = !parent->name->namespaceURI.isEmpty();
    for (const auto &child : parent->children) {
        if (!child->isElement())
            continue;
        if (child->name->qualifiedName != name && child->name->localName != name)
            continue;
        if (nsTest && !sameNamespace(child->name->namespaceURI, parent->name->namespaceURI))
            continue;
        return child.get();
    }
    return nullptr;
}

TXMLNode *TXMLNode::childElement(const QString &name)
{
    if (DomNode *found = findChildElement(name))
        return m_doc->wrap(found);
    if (!(m_doc->Options() & doNodeAutoCreate))
        throw XmlBindingError::nodeNotFound(name);
    // The temporary handle may go at once: the document owns the wrapper, so the raw pointer stays
    // valid.
    return AddChild(name).get();
}

// Takes the first registration that fits, in the order they were added; a child that fits none
// becomes a plain TXMLNode. An empty namespace in a registration fits any child namespace, so a
// class registered under a parent without a namespace also types children that have one.
NodeFactory TXMLNode::classFor(const DomNode *child) const
{
    if (!m_registrations)
        return &createNode<TXMLNode>;
    for (const Registration &r : *m_registrations) {
        if (r.name != child->name->qualifiedName && r.name != child->name->localName)
            continue;
        if (!r.namespaceURI.isEmpty() && !sameNamespace(r.namespaceURI, child->name->namespaceURI))
            continue;
        return r.factory;
    }
    return &createNode<TXMLNode>;
}

void TXMLNode::registerChild(const QString &name, NodeFactory factory, bool anyNamespace)
{
    const QString ns = anyNamespace ? QString() : m_element->name->namespaceURI;
    // The list may be shared with other nodes of the same class, so a change goes to a private
    // copy; writing in place would change how their children are typed too.
    if (!m_registrations)
        m_registrations = std::make_shared<Registrations>();
    else if (m_registrations.use_count() > 1)
        m_registrations = std::make_shared<Registrations>(*m_registrations);
    bool replaced = false;
    for (Registration &r : *m_registrations)
        if (r.name == name && sameNamespace(r.namespaceURI, ns)) {
            r.factory = factory;
            replaced = true;
            break;
        }
    if (!replaced)
        m_registrations->push_back({ name, ns, factory });
    // Wrappers made so far were typed by the old registrations, so they are dropped and made anew
    // on the next access.
    m_doc->discardChildWrappers(m_element);
}

// The element pointer must be set before SetItemTag, which computes the item namespace from it,
// and m_hosted before AfterConstruction, which would otherwise treat the list as an element of its
// own. The raw pointer stays usable after the move because the document then owns the list.
void TXMLNode::attachCollection(std::unique_ptr<TXMLNodeCollection> list, const QString &itemTag, ItemCheck check)
{
    TXMLNodeCollection *l = list.get();
    l->m_doc = m_doc;
    l->m_element = m_element;
    l->m_hosted = true;
    l->m_itemCheck = check;
    l->SetItemTag(itemTag);
    m_element->lists().push_back(l);
    m_doc->adoptCollection(std::move(list));
    l->AfterConstruction();
}

DomNode *TXMLNode::textNode()
{
    return textNodeOf(m_element);
}

// An empty element gains an empty text node even when the caller only reads, so HasChildNodes
// turns true after Text(). Any other content than one text node throws, which keeps a write from
// replacing child elements.
DomNode *TXMLNode::textNodeOf(DomNode *element)
{
    if (element->isText())
        return element;
    auto &children = element->children;
    if (children.empty()) {
        auto t = std::make_unique<DomNode>(DomNode::Type::Text);
        t->parent = element;
        children.push_back(std::move(t));
        return children.back().get();
    }
    if (children.size() == 1 && children.front()->isText())
        return children.front().get();
    throw XmlBindingError::notSingleTextNode(element->name->qualifiedName);
}

QString TXMLNode::Text()
{
    return textNode()->value;
}

void TXMLNode::SetText(const QString &value)
{
    textNode()->value = value;
}

qint32 TXMLNode::ReadInt32()
{
    return ValueConversion::toInt32(Text());
}

quint32 TXMLNode::ReadUInt32()
{
    return ValueConversion::toUInt32(Text());
}

qint64 TXMLNode::ReadInt64()
{
    return ValueConversion::toInt64(Text());
}

void TXMLNode::WriteInt32(qint32 value)
{
    SetText(ValueConversion::fromInt32(value));
}

void TXMLNode::WriteUInt32(quint32 value)
{
    SetText(ValueConversion::fromUInt32(value));
}

void TXMLNode::WriteInt64(qint64 value)
{
    SetText(ValueConversion::fromInt64(value));
}

bool TXMLNode::HasAttribute(const QString &name) const
{
    return findAttribute(name) != nullptr;
}

// Matches the qualified or the local name and returns the first hit, so "id" also finds "x:id".
DomAttr *TXMLNode::findAttribute(const QString &name) const
{
    for (DomAttr &a : m_element->attributes())
        if (a.qualifiedName == name || a.localName == name)
            return &a;
    return nullptr;
}

QString TXMLNode::AttributeText(const QString &name)
{
    if (const DomAttr *a = findAttribute(name))
        return a->value;
    if (!(m_doc->Options() & doNodeAutoCreate))
        throw XmlBindingError::nodeNotFound(name);
    SetAttribute(name, QString());
    return QString();
}

// Overwrites whatever findAttribute matches, so setting "id" changes an existing "x:id". A newly
// added attribute gets no namespace here, even when its name has a prefix.
void TXMLNode::SetAttribute(const QString &name, const QString &value)
{
    if (DomAttr *a = findAttribute(name)) {
        a->value = value;
        return;
    }
    DomAttr attr;
    QString prefix;
    splitQualifiedName(name, prefix, attr.localName);
    attr.qualifiedName = name;
    attr.value = value;
    m_element->attributes().push_back(attr);
}

// Compares the qualified name only: setting "id" leaves an existing "x:id" alone and adds a second
// attribute.
void TXMLNode::SetAttributeNS(const QString &qualifiedName, const QString &namespaceURI, const QString &value)
{
    for (DomAttr &a : m_element->attributes())
        if (a.qualifiedName == qualifiedName) {
            a.namespaceURI = namespaceURI;
            a.value = value;
            return;
        }
    DomAttr attr;
    QString prefix;
    splitQualifiedName(qualifiedName, prefix, attr.localName);
    attr.qualifiedName = qualifiedName;
    attr.namespaceURI = namespaceURI;
    attr.value = value;
    m_element->attributes().push_back(attr);
}

// Prefix "a" gives "xmlns:a". Declaring a prefix again replaces its URI in place. Declare a prefix
// before adding children that use it, since newChildElement resolves it once, at creation.
void TXMLNode::DeclareNamespace(const QString &prefix, const QString &uri)
{
    SetAttributeNS(prefix.isEmpty() ? QStringLiteral("xmlns") : QLatin1String("xmlns:") + prefix, kXmlnsNamespace,
        uri);
}

QString TXMLNode::GetChildText(const QString &name)
{
    return childElement(name)->Text();
}

// A child that only takes a text gets its wrapper when something asks for it, not before.
DomNode *TXMLNode::childTextElement(const QString &name)
{
    if (DomNode *found = findChildElement(name))
        return found;
    if (!(m_doc->Options() & doNodeAutoCreate))
        throw XmlBindingError::nodeNotFound(name);
    return newChildElement(name, -1, false);
}

// Writes directly to the tree node: a missing child is added without a wrapper, and an existing
// one that holds elements throws.
void TXMLNode::SetChildText(const QString &name, const QString &value)
{
    textNodeOf(childTextElement(name))->value = value;
}

// With doNodeAutoCreate set, a missing child is added first and the conversion then receives empty
// text.
qint32 TXMLNode::GetChildInt32(const QString &name)
{
    return childElement(name)->ReadInt32();
}

void TXMLNode::SetChildInt32(const QString &name, qint32 value)
{
    SetChildText(name, ValueConversion::fromInt32(value));
}

quint32 TXMLNode::GetChildUInt32(const QString &name)
{
    return childElement(name)->ReadUInt32();
}

void TXMLNode::SetChildUInt32(const QString &name, quint32 value)
{
    SetChildText(name, ValueConversion::fromUInt32(value));
}

qint64 TXMLNode::GetChildInt64(const QString &name)
{
    return childElement(name)->ReadInt64();
}

void TXMLNode::SetChildInt64(const QString &name, qint64 value)
{
    SetChildText(name, ValueConversion::fromInt64(value));
}

// An attribute that AttributeText has just created reaches the conversion as empty text.
qint32 TXMLNode::GetAttrInt32(const QString &name)
{
    return ValueConversion::toInt32(AttributeText(name));
}

void TXMLNode::SetAttrInt32(const QString &name, qint32 value)
{
    SetAttribute(name, ValueConversion::fromInt32(value));
}

} // namespace xmlbind
