// A bound XML document: owns the tree, every node object made over it, the XML declaration, the
// option set and the root binding. Create one with NewXMLDocument().
#pragma once

#include "xml/ref.h"
#include "xml/xmlnode.h"

#include <QFlags>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace xmlbind {

struct DomName;
struct DomNode;

// Only doNodeAutoCreate and doNodeAutoIndent change behaviour; the others are kept as inert bits.
enum TXMLDocOption {
    doNodeAutoCreate = 0x01,
    doNodeAutoIndent = 0x02,
    doAttrNull = 0x04,
    doAutoPrefix = 0x08,
    doNamespaceDecl = 0x10,
    doAutoSave = 0x20,
};
Q_DECLARE_FLAGS(TXMLDocOptions, TXMLDocOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TXMLDocOptions)

class TXMLDocument : public std::enable_shared_from_this<TXMLDocument>
{
public:
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument &) = delete;
    TXMLDocument &operator=(const TXMLDocument &) = delete;

    TXMLDocOptions Options() const { return m_options; }
    void SetOptions(TXMLDocOptions options) { m_options = options; }
    QString NodeIndentStr() const { return QStringLiteral("  "); }

    QString Version() const { return m_version; }
    void SetVersion(const QString &value);
    QString Encoding() const { return m_encoding; }
    void SetEncoding(const QString &value);
    QString StandAlone() const { return m_standalone; }
    void SetStandAlone(const QString &value);

    // Binds the root class to the root name; creates the document element when there is none.
    template <class R>
    Ref<R> GetDocBinding(const QString &rootName)
    {
        TXMLNode *root = bindRoot(rootName, &createNode<R>);
        R *typed = dynamic_cast<R *>(root);
        if (!typed)
            throw XmlBindingError::interfaceNotSupported();
        return Ref<R>(shared_from_this(), typed);
    }

    Ref<TXMLNode> DocumentElement();

    // The document's text as lines, the XML declaration first.
    QStringList XML() const;

private:
    friend class TXMLNode;
    friend class TXMLNodeCollection;
    friend class TXMLNodeList;
    friend Ref<TXMLDocument> NewXMLDocument(const QString &version);

    struct RootBinding
    {
        QString name;
        NodeFactory factory;
    };

    TXMLDocument();

    TXMLNode *bindRoot(const QString &rootName, NodeFactory factory);
    DomNode *rootElement() const;
    void updateDeclaration();

    // The current wrapper of a node, made (class chosen by the parent's registrations) when absent.
    TXMLNode *wrap(DomNode *node);
    TXMLNode *makeWrapper(DomNode *node, NodeFactory factory);
    void adoptCollection(std::unique_ptr<TXMLNodeCollection> list);
    // Places a new element under parent by the placement and indentation rules (and wraps it when
    // asked); returns it.
    DomNode *insertElement(DomNode *parent, std::unique_ptr<DomNode> element, int index, bool wrap = true);
    void removeElement(DomNode *element);
    // Drops the wrappers of parent's children (kept alive for outstanding handles) and the item
    // lists over them, after a registration changed how they are typed.
    void discardChildWrappers(DomNode *parent);
    // The document's copy of a run of whitespace (shares its characters with every equal one).
    QString shared(const QString &text);
    // The names of an element by its qualified name and namespace, made once per document.
    const DomName *nameFor(const QString &qualifiedName, const QString &namespaceURI);
    const QString &indentation(int level);

    std::unique_ptr<DomNode> m_docNode;
    DomNode *m_declaration = nullptr;
    std::vector<RootBinding> m_rootBindings;
    std::vector<std::unique_ptr<TXMLNode>> m_nodes;
    std::vector<std::unique_ptr<DomNode>> m_detached;
    QSet<QString> m_names;
    std::deque<DomName> m_namePool;
    QHash<QPair<QString, QString>, const DomName *> m_nameIndex;
    std::vector<QString> m_indentations; // "\n" and `level` indent units
    std::unordered_map<NodeFactory, std::shared_ptr<TXMLNode::Registrations>> m_registrations;
    TXMLDocOptions m_options = doNodeAutoCreate | doAttrNull | doAutoPrefix | doNamespaceDecl;
    QString m_version;
    QString m_encoding;
    QString m_standalone;
};

using IXMLDocument = TXMLDocument;

// A new, empty, active document with the default option set and the given version.
Ref<TXMLDocument> NewXMLDocument(const QString &version = QStringLiteral("1.0"));

} // namespace xmlbind
