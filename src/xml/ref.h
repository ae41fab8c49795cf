// Handles to documents and nodes. A node handle shares its document's ownership, so holding any
// node keeps the whole tree alive; the tree is freed once no handle is left.
#pragma once

#include <memory>

namespace xmlbind {

template <class T>
using Ref = std::shared_ptr<T>;

class TXMLNode;
using NodeFactory = std::unique_ptr<TXMLNode> (*)();

template <class T>
std::unique_ptr<TXMLNode> createNode()
{
    return std::make_unique<T>();
}

// "Offers the interface I": the check a list applies to its candidate items.
using ItemCheck = bool (*)(const TXMLNode *);

template <class I>
bool supportsInterface(const TXMLNode *node)
{
    return dynamic_cast<const I *>(node) != nullptr;
}

} // namespace xmlbind
