/*
 * Holds the tree of DomNode objects and creates the typed TXMLNode wrappers for it on demand. The
 * class of a wrapper comes from the root bindings for the root element and from the parent's
 * wrapper for deeper elements. The document owns wrappers, collections and removed nodes until it
 * is destroyed, so plain pointers between them stay valid. Changes to the tree go through
 * insertElement() and removeElement(), which keep the parent's lists informed.
 */
#include "xml/xmldocument.h"

#include "xml/domnode.h"
#include "xml/xmlnodecollection.h"
#include "xml/xmlwriter.h"

namespace xmlbind {

Ref<TXMLDocument> NewXMLDocument(const QString &version)
{
    Ref<TXMLDocument> doc(new TXMLDocument());
    doc->SetVersion(version);
    return doc;
}

TXMLDocument::TXMLDocument()
    : m_docNode(std::make_unique<DomNode>(DomNode::Type::Document))
{
}

// Defaulted here, where DomNode is a complete type, as destroying its unique_ptr requires.
TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::SetVersion(const QString &value)
{
    m_version = value;
    updateDeclaration();
}

void TXMLDocument::SetEncoding(const QString &value)
{
    m_encoding = value;
    updateDeclaration();
}

void TXMLDocument::SetStandAlone(const QString &value)
{
    m_standalone = value;
    updateDeclaration();
}

void TXMLDocument::updateDeclaration()
{
    QStringList pairs;
    const auto add = [&pairs](const char *name, const QString &value) {
        if (!value.isEmpty())
            pairs << QStringLiteral("%1=\"%2\"").arg(QLatin1String(name), value);
    };
    add("version", m_version);
    add("encoding", m_encoding);
    add("standalone", m_standalone);
    if (!m_declaration) {
        auto pi = std::make_unique<DomNode>(DomNode::Type::ProcessingInstruction);
        pi->name = nameFor(QStringLiteral("xml"), QString());
        pi->parent = m_docNode.get();
        m_declaration = pi.get();
        // The declaration always goes before the root element.
        m_docNode->children.insert(m_docNode->children.begin(), std::move(pi));
    }
    m_declaration->value = pairs.join(QLatin1Char(' '));
}

DomNode *TXMLDocument::rootElement() const
{
    for (const auto &child : m_docNode->children)
        if (child->isElement())
            return child.get();
    return nullptr;
}

// Registers the class for a root name, replacing an earlier binding of that name, and returns the
// root's wrapper. An empty document gets a root element of that name; an existing root is not
// renamed.
TXMLNode *TXMLDocument::bindRoot(const QString &rootName, NodeFactory factory)
{
    bool replaced = false;
    for (RootBinding &b : m_rootBindings)
        if (b.name == rootName) {
            b.factory = factory;
            replaced = true;
        }
    if (!replaced)
        m_rootBindings.push_back({ rootName, factory });

    DomNode *root = rootElement();
    if (!root) {
        auto element = std::make_unique<DomNode>(DomNode::Type::Element);
        element->name = nameFor(rootName, QString());
        element->parent = m_docNode.get();
        root = element.get();
        m_docNode->children.push_back(std::move(element));
    }
    // A new binding decides the class of an existing root again.
    if (root->wrapper && root->wrapper->m_factory != factory)
        root->wrapper = nullptr;
    // A wrapper dropped above still lives in m_nodes, so handles to it stay valid, but the node
    // now gets a new one.
    return wrap(root);
}

Ref<TXMLNode> TXMLDocument::DocumentElement()
{
    DomNode *root = rootElement();
    if (!root)
        return nullptr;
    // Points at the wrapper but counts as an owner of the document. shared_from_this() requires
    // that the document is already held by a Ref, as NewXMLDocument() arranges.
    return Ref<TXMLNode>(shared_from_this(), wrap(root));
}

QStringList TXMLDocument::XML() const
{
    return XmlWriter::lines(*m_docNode);
}

// Each node keeps one current wrapper, so repeated calls return the same object. Nodes without a
// matching rule, such as text or detached elements, get a plain TXMLNode.
TXMLNode *TXMLDocument::wrap(DomNode *node)
{
    if (node->wrapper)
        return node->wrapper;
    NodeFactory factory = &createNode<TXMLNode>;
    if (node->isElement() && node->parent) {
        if (node->parent->type == DomNode::Type::Document) {
            // The first match wins, and a binding for Order also accepts a root written as
            // p:Order.
            for (const RootBinding &b : m_rootBindings)
                if (b.name == node->name->qualifiedName || b.name == node->name->localName) {
                    factory = b.factory;
                    break;
                }
        } else {
            // Wraps the ancestors first, up to the root if necessary, because only the parent's
            // class knows which classes its children have.
            factory = wrap(node->parent)->classFor(node);
        }
    }
    return makeWrapper(node, factory);
}

TXMLNode *TXMLDocument::makeWrapper(DomNode *node, NodeFactory factory)
{
    std::unique_ptr<TXMLNode> object = factory();
    TXMLNode *w = object.get();
    w->m_doc = this;
    w->m_element = node;
    w->m_factory = factory;
    // Set before AfterConstruction(), so that a call to wrap() for this node from there finds this
    // object instead of building another.
    node->wrapper = w;
    m_nodes.push_back(std::move(object));
    w->AfterConstruction();
    // Nodes of one class register the same children: they share one list.
    if (w->m_registrations) {
        auto &kept = m_registrations[factory];
        // The first wrapper of a class supplies the shared list. Later ones switch to it only if
        // their content is equal, so a node with different registrations keeps its own.
        if (!kept)
            kept = w->m_registrations;
        else if (kept != w->m_registrations && *kept == *w->m_registrations)
            w->m_registrations = kept;
    }
    return w;
}

void TXMLDocument::adoptCollection(std::unique_ptr<TXMLNodeCollection> list)
{
    m_nodes.push_back(std::move(list));
}

// Index counts all child nodes, whitespace included, and -1 appends. A bad index throws before the
// tree changes.
DomNode *TXMLDocument::insertElement(DomNode *parent, std::unique_ptr<DomNode> element, int index, bool wrap)
{
    auto &children = parent->children;
    const int count = int(children.size());
    if (index < -1 || index > count)
        throw XmlBindingError::listIndex(index);

    // Indentation lives in the tree as whitespace nodes, under the root element and below.
    const bool indent = (m_options & doNodeAutoIndent) && parent->isElement() && parent->parent;
    // Number of elements from the parent up to the root: 1 when the parent is the root. It is at
    // least 1 whenever indent is set, so level - 1 is a valid depth.
    int level = 0;
    for (const DomNode *p = parent; p && p->isElement(); p = p->parent)
        ++level;
    const auto whitespace = [parent](const QString &text) {
        auto t = std::make_unique<DomNode>(DomNode::Type::Text);
        t->value = text;
        t->parent = parent;
        return t;
    };

    // Puts the line break after the start tag. Each append then adds one indent unit, the element,
    // and the break before the end tag. That last break is already in place for the next append,
    // which therefore needs just one more unit.
    if (indent && count == 0)
        children.push_back(whitespace(indentation(level - 1)));

    DomNode *el = element.get();
    el->parent = parent;
    const bool atEnd = index == -1;
    if (atEnd) {
        if (indent)
            children.push_back(whitespace(shared(NodeIndentStr())));
        children.push_back(std::move(element));
        if (indent)
            children.push_back(whitespace(indentation(level - 1)));
    } else {
        children.insert(children.begin() + index, std::move(element));
        // The new element takes over the indentation in front of the old one, so the old one needs
        // a new line break and indent unless text already follows.
        const size_t next = size_t(index) + 1;
        if (indent && (next >= children.size() || !children[next]->isText()))
            children.insert(children.begin() + next, whitespace(indentation(level)));
    }

    if (wrap)
        this->wrap(el);
    // The lists are told last, when the element is in the tree and, if requested, wrapped.
    for (TXMLNodeCollection *list : parent->lists())
        list->childInserted(el, atEnd);
    return el;
}

void TXMLDocument::removeElement(DomNode *element)
{
    DomNode *parent = element->parent;
    if (!parent)
        return;
    const int i = parent->indexOf(element);
    // The lists hear of the removal while the element is still among the children and has its
    // parent.
    for (TXMLNodeCollection *list : parent->lists())
        list->childRemoved(element);
    // Kept until the document goes, so handles to removed nodes stay valid.
    m_detached.push_back(std::move(parent->children[size_t(i)]));
    parent->children.erase(parent->children.begin() + i);
    element->parent = nullptr;
}

// Returns the stored copy, so equal texts share one string buffer. Empty text takes no entry.
QString TXMLDocument::shared(const QString &text)
{
    if (text.isEmpty())
        return {};
    return *m_names.insert(text);
}

const DomName *TXMLDocument::nameFor(const QString &qualifiedName, const QString &namespaceURI)
{
    const QPair<QString, QString> key(qualifiedName, namespaceURI);
    // One DomName exists per pair of qualified name and namespace. Nodes and the index hold its
    // address, so entries of m_namePool must never move.
    if (const auto it = m_nameIndex.constFind(key); it != m_nameIndex.constEnd())
        return *it;
    DomName &n = m_namePool.emplace_back();
    n.qualifiedName = qualifiedName;
    splitQualifiedName(qualifiedName, n.prefix, n.localName);
    n.namespaceURI = namespaceURI;
    m_nameIndex.insert(key, &n);
    return &n;
}

const QString &TXMLDocument::indentation(int level)
{
    // Entry n is a line break plus n indent units, added the first time a level is needed; level 0
    // is the bare break.
    while (int(m_indentations.size()) <= level)
        m_indentations.push_back(QLatin1Char('\n') + NodeIndentStr().repeated(int(m_indentations.size())));
    return m_indentations[size_t(level)];
}

void TXMLDocument::discardChildWrappers(DomNode *parent)
{
    // Affects direct children only. The wrapper objects stay in m_nodes, so old handles remain
    // usable, while the next wrap() chooses a class anew.
    for (const auto &child : parent->children)
        child->wrapper = nullptr;
    for (TXMLNodeCollection *list : parent->lists())
        list->invalidateItems();
}

} // namespace xmlbind
