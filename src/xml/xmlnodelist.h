// Views of a node's child nodes and attributes, in document order; cheap to copy, valid while the
// node's document lives.
#pragma once

#include "xml/ref.h"

#include <QString>

namespace xmlbind {

class TXMLNode;

class TXMLNodeList
{
public:
    explicit TXMLNodeList(TXMLNode *owner) : m_owner(owner) { }

    // Every child node, elements and text alike.
    int Count() const;
    Ref<TXMLNode> Get(int index) const;
    // First child element matching the name; created when absent and doNodeAutoCreate is set.
    Ref<TXMLNode> Nodes(const QString &name) const;
    // As Nodes(name), but null when absent.
    Ref<TXMLNode> FindNode(const QString &name) const;
    int IndexOf(const QString &name) const;
    int IndexOf(const Ref<TXMLNode> &node) const;

private:
    TXMLNode *m_owner;
};

class TXMLAttributeList
{
public:
    explicit TXMLAttributeList(TXMLNode *owner) : m_owner(owner) { }

    int Count() const;
    QString NodeName(int index) const;
    QString NamespaceURI(int index) const;
    QString Text(int index) const;
    // Matched by qualified or local name, without a namespace test; -1 when absent.
    int IndexOf(const QString &name) const;

private:
    TXMLNode *m_owner;
};

} // namespace xmlbind
