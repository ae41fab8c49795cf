#include "bindingtable.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bindgen {

namespace {

[[noreturn]] void fail(const std::string &path, int line, const std::string &message)
{
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + message);
}

bool fileExists(const std::string &path)
{
    std::ifstream in(path);
    return in.good();
}

std::string directoryOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string baseNameOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool isIdentifier(const std::string &s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

const std::map<std::string, RowKind> kRowKinds = {
    { "text", RowKind::Text },
    { "int32", RowKind::Int32 },
    { "uint32", RowKind::UInt32 },
    { "int64", RowKind::Int64 },
    { "attr", RowKind::AttrText },
    { "attr-int32", RowKind::AttrInt32 },
    { "node", RowKind::Node },
    { "list", RowKind::List },
    { "values", RowKind::Values },
    { "register", RowKind::Register },
};

// Positional arguments each row kind takes after its keyword.
size_t positionalCount(RowKind kind)
{
    switch (kind) {
    case RowKind::Node:
    case RowKind::Register:
        return 2;
    case RowKind::List:
    case RowKind::Values:
        return 3;
    default:
        return 1;
    }
}

} // namespace

std::string localPart(const std::string &name)
{
    const auto colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string identifier(const std::string &name)
{
    std::string out;
    for (char c : localPart(name))
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0])))
        out = "_" + out;
    return out;
}

bool isValueKind(const std::string &word)
{
    return word == "text" || word == "int32" || word == "uint32" || word == "int64";
}

namespace {

std::string findTable(const std::string &path, int lineNo, const std::string &name,
                      const std::vector<std::string> &searchDirs, const char *what)
{
    std::vector<std::string> candidates { directoryOf(path) + "/" + name };
    for (const auto &dir : searchDirs)
        candidates.push_back(dir + "/" + name);
    for (const auto &c : candidates)
        if (fileExists(c))
            return c;
    fail(path, lineNo, std::string(what) + " not found: " + name);
}

// Reads the lines of a table, or of a fragment included into it (a fragment has no unit and no use
// lines: its classes become the including unit's own, which is how twins of several units share one
// description).
void parseLines(const std::string &path, BindingTable &table, const std::vector<std::string> &searchDirs,
                bool fragment, int depth)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open the table");
    if (depth > 8)
        throw std::runtime_error(path + ": includes nested too deeply");

    std::string raw;
    int lineNo = 0;
    ClassDef *current = nullptr;
    while (std::getline(in, raw)) {
        ++lineNo;
        const auto hash = raw.find('#');
        if (hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;)
            tokens.push_back(w);
        if (tokens.empty())
            continue;
        const std::string &keyword = tokens[0];

        if (keyword == "unit") {
            if (fragment)
                fail(path, lineNo, "an included fragment names no unit");
            if (tokens.size() != 2 || !isIdentifier(tokens[1]))
                fail(path, lineNo, "expected: unit <C++ namespace>");
            if (!table.unit.empty())
                fail(path, lineNo, "a table names its unit once");
            table.unit = tokens[1];
            continue;
        }
        if (table.unit.empty() && !fragment)
            fail(path, lineNo, "the table must start with: unit <name>");

        if (keyword == "use") {
            if (fragment)
                fail(path, lineNo, "an included fragment has no use lines");
            if (tokens.size() != 2)
                fail(path, lineNo, "expected: use <table file>");
            if (!table.classes.empty())
                fail(path, lineNo, "use lines come before the classes");
            table.uses.push_back(findTable(path, lineNo, tokens[1], searchDirs, "used table"));
            continue;
        }
        if (keyword == "include") {
            if (tokens.size() != 2)
                fail(path, lineNo, "expected: include <fragment file>");
            parseLines(findTable(path, lineNo, tokens[1], searchDirs, "included fragment"), table, searchDirs, true, depth + 1);
            current = nullptr;
            continue;
        }

        if (keyword == "class") {
            // class <Name> [: <Base>]
            if (!(tokens.size() == 2 || (tokens.size() == 4 && tokens[2] == ":")))
                fail(path, lineNo, "expected: class <Name> [: <Base>]");
            ClassDef def;
            def.name = tokens[1];
            def.base = tokens.size() == 4 ? tokens[3] : std::string();
            def.line = lineNo;
            if (!isIdentifier(def.name) || (!def.base.empty() && !isIdentifier(def.base)))
                fail(path, lineNo, "class names must be C++ identifiers");
            table.classes.push_back(def);
            current = &table.classes.back();
            continue;
        }
        if (keyword == "wrapper") {
            // wrapper <Name> <item tag> <item class | text | int32 | uint32 | int64> [reg=<name>]
            if (tokens.size() < 4 || tokens.size() > 5)
                fail(path, lineNo, "expected: wrapper <Name> <item tag> <item class or value kind> [reg=<name>]");
            ClassDef def;
            def.name = tokens[1];
            def.itemTag = tokens[2];
            def.itemType = tokens[3];
            def.kind = isValueKind(def.itemType) ? ClassKind::ValueWrapper : ClassKind::ItemWrapper;
            def.regName = localPart(def.itemTag);
            def.line = lineNo;
            if (tokens.size() == 5) {
                if (tokens[4].rfind("reg=", 0) != 0 || def.kind == ClassKind::ValueWrapper)
                    fail(path, lineNo, "only a wrapper of complex items takes reg=<name>");
                def.regName = tokens[4].substr(4);
            }
            if (!isIdentifier(def.name) || (def.kind == ClassKind::ItemWrapper && !isIdentifier(def.itemType)))
                fail(path, lineNo, "class names must be C++ identifiers");
            table.classes.push_back(def);
            current = nullptr; // a wrapper has no rows
            continue;
        }

        if (keyword == "itemlist" || keyword == "valuelist") {
            // itemlist <ListClass> <ItemClass> | valuelist <ListClass> <value kind>
            const bool values = keyword == "valuelist";
            if (tokens.size() != 3 || !isIdentifier(tokens[1]) || (values != isValueKind(tokens[2]))
                || (!values && !isIdentifier(tokens[2])))
                fail(path, lineNo, "expected: itemlist <ListClass> <ItemClass> or valuelist <ListClass> <value kind>");
            ClassDef def;
            def.kind = values ? ClassKind::ValueList : ClassKind::ItemList;
            def.name = tokens[1];
            def.itemType = tokens[2];
            def.line = lineNo;
            table.classes.push_back(def);
            current = nullptr;
            continue;
        }

        const auto kind = kRowKinds.find(keyword);
        if (kind == kRowKinds.end())
            fail(path, lineNo, "unknown keyword: " + keyword);
        if (!current)
            fail(path, lineNo, "a row must follow a class line");
        Row row;
        row.kind = kind->second;
        row.line = lineNo;
        std::vector<std::string> positional;
        for (size_t i = 1; i < tokens.size(); ++i) {
            const std::string &t = tokens[i];
            if (t.rfind("reg=", 0) == 0)
                row.regName = t.substr(4);
            else if (t.rfind("as=", 0) == 0)
                row.accessor = t.substr(3);
            else if (t.rfind("field=", 0) == 0)
                row.field = t.substr(6);
            else if (t == "anyns")
                row.anyNamespace = true;
            else
                positional.push_back(t);
        }
        if (positional.size() != positionalCount(row.kind))
            fail(path, lineNo, "wrong number of arguments for " + keyword);
        row.name = positional[0];
        if (positional.size() > 1)
            row.className = positional[1];
        if (positional.size() > 2)
            row.itemType = positional[2];
        if (!row.regName.empty() && row.kind != RowKind::Node && row.kind != RowKind::List)
            fail(path, lineNo, "reg= applies to node and list rows");
        if (!row.field.empty() && row.kind != RowKind::List && row.kind != RowKind::Values)
            fail(path, lineNo, "field= applies to list and values rows");
        if (row.anyNamespace && row.kind != RowKind::Node)
            fail(path, lineNo, "anyns applies to node rows");
        if (row.kind == RowKind::Values && !isValueKind(row.itemType))
            fail(path, lineNo, "values items are text, int32, uint32 or int64");
        if (row.kind == RowKind::Register)
            row.regName = row.name;
        if (row.regName.empty())
            row.regName = localPart(row.name);
        if (row.accessor.empty())
            row.accessor = identifier(row.name);
        if (row.field.empty())
            row.field = "F" + identifier(row.name);
        if (!isIdentifier(row.accessor) || !isIdentifier(row.field))
            fail(path, lineNo, "as= and field= must be C++ identifiers");
        if (!row.className.empty() && !isIdentifier(row.className))
            fail(path, lineNo, "class names must be C++ identifiers");
        if (row.kind == RowKind::List && !isIdentifier(row.itemType))
            fail(path, lineNo, "the item class must be a C++ identifier");
        current->rows.push_back(row);
    }
}

} // namespace

BindingTable readTable(const std::string &path, const std::vector<std::string> &searchDirs)
{
    BindingTable table;
    table.path = path;
    table.baseName = baseNameOf(path);
    parseLines(path, table, searchDirs, false, 0);
    if (table.unit.empty())
        throw std::runtime_error(path + ": the table names no unit");
    return table;
}

} // namespace bindgen
