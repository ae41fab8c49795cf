/*
 * Generates the C++ text for one binding table and puts it into a header and a source file. The
 * writing method first runs resolve(), which checks all class references and fills m_ordered with
 * this table's classes in an order C++ accepts; header() and source() then only walk that list.
 * Both build their text from the same small helpers for row kinds, so a declaration and its
 * definition agree on types and names. Classes of used tables can be looked up but are never
 * emitted; the output reaches them through includes.
 */
#include "codewriter.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bindgen {

namespace {

// Only quotes and backslashes are escaped, so a"b becomes QStringLiteral("a\"b"). Other characters
// pass through as they are.
std::string literal(const std::string &text)
{
    std::string out = "QStringLiteral(\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\")";
}

std::string interfaceName(const std::string &className)
{
    return (!className.empty() && className[0] == 'T') ? "I" + className.substr(1) : "I" + className;
}

std::string valueKind(const std::string &kind)
{
    if (kind == "text")
        return "xmlbind::ValueKind::Text";
    if (kind == "int32")
        return "xmlbind::ValueKind::Int32";
    if (kind == "uint32")
        return "xmlbind::ValueKind::UInt32";
    // Serves int64, but any word not matched above would end here too.
    return "xmlbind::ValueKind::Int64";
}

// Simple rows hold a plain value and get a getter and a setter. The remaining kinds give a Ref
// getter without a setter, or, for Register, no accessor.
bool isSimple(RowKind k)
{
    return k == RowKind::Text || k == RowKind::Int32 || k == RowKind::UInt32 || k == RowKind::Int64
        || k == RowKind::AttrText || k == RowKind::AttrInt32;
}

bool isAttribute(RowKind k)
{
    return k == RowKind::AttrText || k == RowKind::AttrInt32;
}

// The default covers both text kinds. It would also return QString for nodes and lists, so callers
// test isSimple() first.
std::string valueType(RowKind k)
{
    switch (k) {
    case RowKind::Int32:
    case RowKind::AttrInt32:
        return "qint32";
    case RowKind::UInt32:
        return "quint32";
    case RowKind::Int64:
        return "qint64";
    default:
        return "QString";
    }
}

// The result carries its own spacing, since callers append the parameter name directly: "qint32 "
// + "Value", but "const QString &" + "Value".
std::string parameterType(RowKind k)
{
    const std::string t = valueType(k);
    return t == "QString" ? "const QString &" : t + " ";
}

// Completes the name of the inherited helper an accessor calls: Get or Set plus ChildInt32, for
// example, gives GetChildInt32. As with valueType(), only simple kinds are meaningful, because the
// default is AttrInt32.
std::string helperSuffix(RowKind k)
{
    switch (k) {
    case RowKind::Text:
        return "ChildText";
    case RowKind::Int32:
        return "ChildInt32";
    case RowKind::UInt32:
        return "ChildUInt32";
    case RowKind::Int64:
        return "ChildInt64";
    case RowKind::AttrText:
        return "AttrText";
    default:
        return "AttrInt32";
    }
}

// Reads first: attributes, then the other rows in table order; writes in the same order.
std::vector<const Row *> accessorOrder(const ClassDef &def)
{
    // The pointers refer into def.rows, so the definition must outlive the result and its rows
    // must not change meanwhile.
    std::vector<const Row *> rows;
    for (const Row &r : def.rows)
        if (isAttribute(r.kind))
            rows.push_back(&r);
    for (const Row &r : def.rows)
        if (!isAttribute(r.kind) && r.kind != RowKind::Register)
            rows.push_back(&r);
    return rows;
}

// An unchanged file is left untouched and keeps its timestamp, so a build does not recompile
// everything that includes it.
void writeIfChanged(const std::string &path, const std::string &content)
{
    {
        // The inner scope closes this stream before the same path is opened for writing, which
        // truncates it.
        std::ifstream in(path);
        if (in) {
            std::stringstream old;
            old << in.rdbuf();
            if (old.str() == content)
                return;
        }
    }
    std::ofstream out(path);
    out << content;
    if (!out)
        throw std::runtime_error(path + ": cannot write");
}

} // namespace

CodeWriter::CodeWriter(BindingTable table, std::vector<BindingTable> used)
    : m_table(std::move(table))
    , m_used(std::move(used))
{
}

// Faults are reported as path:line: message, the same form readTable() uses.
void CodeWriter::fail(int line, const std::string &message) const
{
    throw std::runtime_error(m_table.path + ":" + std::to_string(line) + ": " + message);
}

// Looks through m_ordered first, then the used tables, and returns null for an unknown name. The
// pointer may refer to an element of m_ordered, so it must not be kept across a push_back or the
// final reordering.
const ClassDef *CodeWriter::find(const std::string &name) const
{
    for (const ClassDef &c : m_ordered)
        if (c.name == name)
            return &c;
    for (const BindingTable &t : m_used)
        for (const ClassDef &c : t.classes)
            if (c.name == name)
                return &c;
    return nullptr;
}

void CodeWriter::resolve()
{
    // Generated classes name each other without a namespace, and each table's namespace is its
    // unit, so used tables have to share it.
    for (const BindingTable &t : m_used)
        if (t.unit != m_table.unit)
            throw std::runtime_error(m_table.path + ": used table " + t.path + " belongs to unit " + t.unit);

    // Declared classes, then the list classes that rows name, each defined once per unit.
    std::vector<ClassDef> all;
    for (const ClassDef &c : m_table.classes) {
        // m_ordered holds only the classes accepted so far, so a hit means an earlier class here
        // or one in a used table.
        if (find(c.name))
            fail(c.line, "class " + c.name + " is defined twice in unit " + m_table.unit);
        m_ordered.push_back(c);
    }
    // This needs its own pass: by now every declared class is in m_ordered, so a row that names a
    // list class declared further down finds it instead of creating a second one.
    for (const ClassDef &c : m_table.classes)
        for (const Row &r : c.rows) {
            if (r.kind != RowKind::List && r.kind != RowKind::Values)
                continue;
            const ClassKind kind = r.kind == RowKind::List ? ClassKind::ItemList : ClassKind::ValueList;
            // Several rows may share one list class as long as kind and item type agree. The first
            // row creates it and later ones reuse it; a different item type is an error, since one
            // class cannot have two bases.
            if (const ClassDef *existing = find(r.className)) {
                if (existing->kind != kind || existing->itemType != r.itemType)
                    fail(r.line, "list class " + r.className + " is already defined with other items");
                continue;
            }
            ClassDef list;
            list.kind = kind;
            list.name = r.className;
            list.itemType = r.itemType;
            list.line = r.line;
            m_ordered.push_back(list);
        }

    // Every referenced class must exist; bases must be element classes.
    for (const ClassDef &c : m_ordered) {
        if (!c.base.empty()) {
            const ClassDef *base = find(c.base);
            if (!base || base->kind != ClassKind::Element)
                fail(c.line, "base class " + c.base + " is no element class of unit " + m_table.unit);
        }
        // Value lists are left out because their itemType is a value kind such as int32, not a
        // class.
        if (c.kind == ClassKind::ItemWrapper || c.kind == ClassKind::ItemList)
            if (!find(c.itemType))
                fail(c.line, "unknown item class " + c.itemType);
        // Starts empty for each class, so uniqueness is checked within a class and not against its
        // bases. Register rows have no accessor and are exempt.
        std::set<std::string> accessors;
        for (const Row &r : c.rows) {
            if ((r.kind == RowKind::Node || r.kind == RowKind::Register) && !find(r.className))
                fail(r.line, "unknown class " + r.className);
            if (r.kind != RowKind::Register && !accessors.insert(r.accessor).second)
                fail(r.line, "accessor Get_" + r.accessor + " appears twice in " + c.name + "; name one with as=");
        }
    }

    // Lists first (they need only declared names), then classes after their bases.
    std::vector<ClassDef> lists, others, sorted;
    for (const ClassDef &c : m_ordered)
        (c.kind == ClassKind::ItemList || c.kind == ClassKind::ValueList ? lists : others).push_back(c);
    std::set<std::string> done;
    std::set<std::string> visiting;
    // Depth-first walk that emits a class only after its base. If B derives from A but stands
    // first in the table, visiting B visits A, and sorted becomes A, B. Unrelated classes keep
    // their table order.
    std::function<void(const ClassDef &)> visit = [&](const ClassDef &c) {
        if (done.count(c.name))
            return;
        // The class was entered but is not done, so the chain of bases has led back to it. Without
        // this check the recursion would not end.
        if (visiting.count(c.name))
            fail(c.line, "class " + c.name + " derives from itself");
        visiting.insert(c.name);
        // Only bases from this table are found here. A base from a used table needs no sorting,
        // since its definition arrives with an include.
        for (const ClassDef &b : others)
            if (b.name == c.base)
                visit(b);
        done.insert(c.name);
        sorted.push_back(c);
    };
    for (const ClassDef &c : others)
        visit(c);
    // From here on m_ordered is the emission order for both files; pointers find() gave out
    // earlier no longer hold.
    m_ordered = lists;
    m_ordered.insert(m_ordered.end(), sorted.begin(), sorted.end());
}

// Decides whether AfterConstruction() is generated at all. Declaration and definition both ask
// here, so they cannot disagree. Classes with only simple rows inherit the method.
bool CodeWriter::needsConstruction(const ClassDef &def) const
{
    if (def.kind == ClassKind::ItemWrapper || def.kind == ClassKind::ValueWrapper)
        return true;
    for (const Row &r : def.rows)
        if (r.kind == RowKind::Node || r.kind == RowKind::List || r.kind == RowKind::Values
            || r.kind == RowKind::Register)
            return true;
    return false;
}

// Wrappers derive from the same templates as lists: an item class TLine gives
// xmlbind::ItemList<TLine>, the kind int32 gives xmlbind::ValueList<xmlbind::ValueKind::Int32>.
std::string CodeWriter::baseOf(const ClassDef &def) const
{
    switch (def.kind) {
    case ClassKind::ItemList:
    case ClassKind::ItemWrapper:
        return "xmlbind::ItemList<" + def.itemType + ">";
    case ClassKind::ValueList:
    case ClassKind::ValueWrapper:
        return "xmlbind::ValueList<" + valueKind(def.itemType) + ">";
    default:
        return def.base.empty() ? "TXMLNode" : def.base;
    }
}

std::string CodeWriter::classDeclaration(const ClassDef &def) const
{
    std::ostringstream h;
    h << "class " << def.name << " : public " << baseOf(def) << "\n{\n";
    const auto rows = accessorOrder(def);
    if (!rows.empty()) {
        h << "public:\n";
        for (const Row *r : rows) {
            if (isSimple(r->kind))
                h << "    " << valueType(r->kind) << " Get_" << r->accessor << "();\n";
            else if (r->kind == RowKind::Node)
                h << "    Ref<" << r->className << "> Get_" << r->accessor << "();\n";
            else
                h << "    Ref<" << r->className << "> Get_" << r->accessor << "();\n";
        }
        for (const Row *r : rows)
            if (isSimple(r->kind))
                h << "    void Set_" << r->accessor << "(" << parameterType(r->kind) << "Value);\n";
    }
    if (needsConstruction(def))
        h << "\nprotected:\n    void AfterConstruction() override;\n";
    // The private label is written once, before the first collection field, and not at all for a
    // class without lists. The fields are plain pointers that start as null and are set in the
    // generated AfterConstruction().
    bool privateDone = false;
    for (const Row &r : def.rows)
        if (r.kind == RowKind::List || r.kind == RowKind::Values) {
            if (!privateDone) {
                h << "\nprivate:\n";
                privateDone = true;
            }
            h << "    " << r.className << " *" << r.field << " = nullptr;\n";
        }
    h << "};\n";
    return h.str();
}

// Emits AfterConstruction() if needed, then the getters, then the setters, in the order of the
// declaration.
std::string CodeWriter::classDefinitions(const ClassDef &def) const
{
    std::ostringstream s;
    if (needsConstruction(def)) {
        s << "void " << def.name << "::AfterConstruction()\n{\n";
        // A wrapper is itself the list, so it sets its tag and item interface on itself, whereas
        // list rows create a separate collection object.
        if (def.kind == ClassKind::ItemWrapper) {
            s << "    RegisterChildNode<" << def.itemType << ">(" << literal(def.regName) << ");\n";
            s << "    SetItemTag(" << literal(def.itemTag) << ");\n";
            s << "    SetItemInterface<" << def.itemType << ">();\n";
        } else if (def.kind == ClassKind::ValueWrapper) {
            s << "    SetItemTag(" << literal(def.itemTag) << ");\n";
            s << "    SetItemInterface<IXMLNode>();\n";
        }
        // Registrations get a loop of their own, so that all child classes, including list items,
        // are registered before the first CreateCollection call below.
        for (const Row &r : def.rows)
            if (r.kind == RowKind::Node || r.kind == RowKind::Register)
                s << "    RegisterChildNode" << (r.anyNamespace ? "AnyNamespace" : "") << "<" << r.className << ">("
                  << literal(r.regName) << ");\n";
            else if (r.kind == RowKind::List)
                s << "    RegisterChildNode<" << r.itemType << ">(" << literal(r.regName) << ");\n";
        for (const Row &r : def.rows)
            if (r.kind == RowKind::List)
                s << "    " << r.field << " = CreateCollection<" << r.className << ", " << r.itemType << ">("
                  << literal(r.name) << ");\n";
            else if (r.kind == RowKind::Values)
                s << "    " << r.field << " = CreateCollection<" << r.className << ", IXMLNode>(" << literal(r.name)
                  << ");\n";
        // The base call comes last, after the class's own registrations and collections. With a
        // base from the table it runs that class's generated method in turn.
        s << "    " << baseOf(def) << "::AfterConstruction();\n}\n\n";
    }
    for (const Row *r : accessorOrder(def)) {
        if (isSimple(r->kind)) {
            s << valueType(r->kind) << " " << def.name << "::Get_" << r->accessor << "()\n{\n    return Get"
              << helperSuffix(r->kind) << "(" << literal(r->name) << ");\n}\n\n";
        } else if (r->kind == RowKind::Node) {
            s << "Ref<" << r->className << "> " << def.name << "::Get_" << r->accessor
              << "()\n{\n    return GetChildNode<" << r->className << ">(" << literal(r->name) << ");\n}\n\n";
        } else {
            s << "Ref<" << r->className << "> " << def.name << "::Get_" << r->accessor << "()\n{\n    return Handle("
              << r->field << ");\n}\n\n";
        }
    }
    for (const Row *r : accessorOrder(def))
        if (isSimple(r->kind))
            s << "void " << def.name << "::Set_" << r->accessor << "(" << parameterType(r->kind) << "Value)\n{\n    Set"
              << helperSuffix(r->kind) << "(" << literal(r->name) << ", Value);\n}\n\n";
    return s.str();
}

std::string CodeWriter::header() const
{
    std::ostringstream h;
    h << "// Generated by treska_xmlbindgen from " << m_table.baseName
      << ".tbl: edit the table, not this file.\n#pragma once\n\n"
      << "#include \"xml/xmldocument.h\"\n#include \"xml/xmlnodecollection.h\"\n";
    // Only directly used tables are included; tables behind them come in through those headers. A
    // path such as dir/common.tbl yields xmlbinding/common.h.
    for (const std::string &used : m_table.uses) {
        const auto slash = used.find_last_of('/');
        std::string name = slash == std::string::npos ? used : used.substr(slash + 1);
        name = name.substr(0, name.find_last_of('.'));
        h << "#include \"xmlbinding/" << name << ".h\"\n";
    }
    h << "\nnamespace " << m_table.unit << " {\n\n"
      << "using xmlbind::IXMLNode;\nusing xmlbind::IXMLNodeCollection;\nusing xmlbind::Ref;\n"
      << "using xmlbind::TXMLNode;\nusing xmlbind::TXMLNodeCollection;\n\n";
    // All classes are declared before any is defined, so accessors and list bases can name classes
    // that come later or refer to each other.
    for (const ClassDef &c : m_ordered)
        h << "class " << c.name << ";\nusing " << interfaceName(c.name) << " = " << c.name << ";\n";
    for (const ClassDef &c : m_ordered)
        h << "\n" << classDeclaration(c);
    h << "\n} // namespace " << m_table.unit << "\n";
    return h.str();
}

std::string CodeWriter::source() const
{
    std::ostringstream s;
    s << "// Generated by treska_xmlbindgen from " << m_table.baseName << ".tbl: edit the table, not this file.\n"
      << "#include \"xmlbinding/" << m_table.baseName << ".h\"\n\nnamespace " << m_table.unit << " {\n\n";
    for (const ClassDef &c : m_ordered)
        s << classDefinitions(c);
    s << "} // namespace " << m_table.unit << "\n";
    return s.str();
}

void CodeWriter::write(const std::string &outDir)
{
    // Must run first, and only once per object, as it appends to m_ordered. It throws before any
    // output is written, so a faulty table leaves existing files alone.
    resolve();
    writeIfChanged(outDir + "/" + m_table.baseName + ".h", header());
    writeIfChanged(outDir + "/" + m_table.baseName + ".cpp", source());
}

} // namespace bindgen
