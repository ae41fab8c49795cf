// One binding table: the element classes of a unit (or of part of one), as read from its .tbl file.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bindgen {

enum class RowKind { Text, Int32, UInt32, Int64, AttrText, AttrInt32, Node, List, Values, Register };

struct Row
{
    RowKind kind;
    std::string name;      // element or attribute name as accessed; the item tag of lists
    std::string className; // node/register: child class; list/values: list class
    std::string itemType;  // list: item class; values: text|int32|uint32|int64
    std::string regName;   // registration name (node, list, register)
    std::string accessor;  // accessor suffix: Get_<accessor>
    std::string field;     // list/values: field name
    bool anyNamespace = false; // node: the registration types the child in any namespace
    int line = 0;
};

enum class ClassKind { Element, ItemList, ValueList, ItemWrapper, ValueWrapper };

struct ClassDef
{
    ClassKind kind = ClassKind::Element;
    std::string name;
    std::string base;     // element classes only; empty for TXMLNode
    std::string itemType; // lists and wrappers: item class or value kind
    std::string itemTag;  // wrappers only
    std::string regName;  // item wrappers: registration name of the item class
    std::vector<Row> rows;
    int line = 0;
};

struct BindingTable
{
    std::string path;
    std::string baseName; // file name without extension: the generated files' name
    std::string unit;
    std::vector<std::string> uses; // resolved paths
    std::vector<ClassDef> classes; // in table order; list classes defined by rows follow their user
};

// Reads a table; throws std::runtime_error("file:line: message") on any fault.
BindingTable readTable(const std::string &path, const std::vector<std::string> &searchDirs);

// The part of a name after its prefix, turned into a C++ identifier ('-' and other marks become '_').
std::string localPart(const std::string &name);
std::string identifier(const std::string &name);
bool isValueKind(const std::string &word);

} // namespace bindgen
