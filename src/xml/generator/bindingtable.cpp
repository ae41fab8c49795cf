/*
 * Reads a binding table, a text file of one statement per line, into a BindingTable. readTable
 * starts parseLines, which runs a LineReader over the file; the reader picks a handler by the
 * first word of each line and appends classes and rows to the one table passed along by reference.
 * An include line calls parseLines again with that same table, so fragments add to it in place.
 * Any error ends the whole read with an exception, most of them naming file and line.
 */
#include "bindingtable.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bindgen {

namespace {

// Produces "path:line: message". Being noreturn, it lets a function such as findTable end with it
// and return no value.
[[noreturn]] void fail(const std::string &path, int line, const std::string &message)
{
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + message);
}

bool fileExists(const std::string &path)
{
    std::ifstream in(path);
    return in.good();
}

// A path without a slash gives ".", so that appending "/" and a name still forms a valid relative
// path.
std::string directoryOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Drops the directory and the last extension only: "dir/a.b.txt" gives "a.b".
std::string baseNameOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool isIdentifier(const std::string &s)
{
    // The cast matters: std::isalpha and std::isalnum are undefined for the negative values a
    // plain char can hold.
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// Keywords of the lines that may follow a class line. A first word found neither here nor in
// LineReader::line is an error.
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
    // Node and register rows take a name and a class; list and values rows take an item type as
    // well; the others take only the name.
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

// Makes a C++ identifier from an XML name: "ns:cod-item" gives "cod_item", "2via" gives "_2via"
// and an empty local part gives "_".
std::string identifier(const std::string &name)
{
    std::string out;
    for (char c : localPart(name))
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0])))
        out = "_" + out;
    return out;
}

// These words are reserved as item types: they decide between a wrapper or list of plain values
// and one of classes.
bool isValueKind(const std::string &word)
{
    return word == "text" || word == "int32" || word == "uint32" || word == "int64";
}

namespace {

std::string findTable(const std::string &path, int lineNo, const std::string &name,
                      const std::vector<std::string> &searchDirs, const char *what)
{
    // The directory of the file that holds the line comes first, then searchDirs in their order,
    // and the first readable file wins. Names inside a fragment are thus looked up beside the
    // fragment, not beside the table that includes it.
    std::vector<std::string> candidates { directoryOf(path) + "/" + name };
    for (const auto &dir : searchDirs)
        candidates.push_back(dir + "/" + name);
    for (const auto &c : candidates)
        if (fileExists(c))
            return c;
    fail(path, lineNo, std::string(what) + " not found: " + name);
}

// The words of a line, comments dropped.
std::vector<std::string> tokensOf(std::string raw)
{
    // The cut is made at the first "#" wherever it stands, even inside a word, so no name in a
    // table can contain one.
    const auto hash = raw.find('#');
    if (hash != std::string::npos)
        raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;)
        tokens.push_back(w);
    return tokens;
}

// Declared ahead because LineReader::includeLine calls it and it in turn creates a LineReader.
void parseLines(const std::string &path, BindingTable &table, const std::vector<std::string> &searchDirs,
                bool fragment, int depth);

// Reads the lines of a table, or of a fragment included into it (a fragment has no unit and no use
// lines: its classes become the including unit's own, which is how twins of several units share one
// description).
class LineReader
{
public:
    LineReader(const std::string &path, BindingTable &table, const std::vector<std::string> &searchDirs, bool fragment,
               int depth)
        : m_path(path), m_table(table), m_searchDirs(searchDirs), m_fragment(fragment), m_depth(depth)
    {
    }

    void read(std::istream &in)
    {
        std::string raw;
        while (std::getline(in, raw)) {
            // Counted before the blank test, so that empty and comment lines keep the numbers in
            // messages equal to those of the file.
            ++m_lineNo;
            const std::vector<std::string> tokens = tokensOf(raw);
            if (!tokens.empty())
                line(tokens);
        }
    }

private:
    void line(const std::vector<std::string> &tokens)
    {
        const std::string &keyword = tokens[0];
        // Handled before the check below, which would otherwise refuse the very line that names
        // the unit.
        if (keyword == "unit")
            return unitLine(tokens);
        if (m_table.unit.empty() && !m_fragment)
            fail(m_path, m_lineNo, "the table must start with: unit <name>");
        if (keyword == "use")
            return useLine(tokens);
        if (keyword == "include")
            return includeLine(tokens);
        if (keyword == "class")
            return classLine(tokens);
        if (keyword == "wrapper")
            return wrapperLine(tokens);
        if (keyword == "itemlist" || keyword == "valuelist")
            return listLine(tokens);
        // Whatever is left is taken as a row; rowLine rejects unknown keywords.
        rowLine(tokens);
    }

    void unitLine(const std::vector<std::string> &tokens)
    {
        if (m_fragment)
            fail(m_path, m_lineNo, "an included fragment names no unit");
        if (tokens.size() != 2 || !isIdentifier(tokens[1]))
            fail(m_path, m_lineNo, "expected: unit <C++ namespace>");
        if (!m_table.unit.empty())
            fail(m_path, m_lineNo, "a table names its unit once");
        m_table.unit = tokens[1];
    }

    // Only finds the used table and records its path; the file is not parsed here. Classes brought
    // in by an earlier include count as well, so use lines must also stand before such an include.
    void useLine(const std::vector<std::string> &tokens)
    {
        if (m_fragment)
            fail(m_path, m_lineNo, "an included fragment has no use lines");
        if (tokens.size() != 2)
            fail(m_path, m_lineNo, "expected: use <table file>");
        if (!m_table.classes.empty())
            fail(m_path, m_lineNo, "use lines come before the classes");
        m_table.uses.push_back(findTable(m_path, m_lineNo, tokens[1], m_searchDirs, "used table"));
    }

    void includeLine(const std::vector<std::string> &tokens)
    {
        if (tokens.size() != 2)
            fail(m_path, m_lineNo, "expected: include <fragment file>");
        parseLines(findTable(m_path, m_lineNo, tokens[1], m_searchDirs, "included fragment"), m_table, m_searchDirs, true,
                   m_depth + 1);
        // m_current points into m_table.classes, which the fragment's reader may have grown.
        // Clearing it also keeps rows after the include from landing in the class before it; they
        // need a class line of their own.
        m_current = nullptr;
    }

    // class <Name> [: <Base>]
    void classLine(const std::vector<std::string> &tokens)
    {
        if (!(tokens.size() == 2 || (tokens.size() == 4 && tokens[2] == ":")))
            fail(m_path, m_lineNo, "expected: class <Name> [: <Base>]");
        ClassDef def;
        def.name = tokens[1];
        def.base = tokens.size() == 4 ? tokens[3] : std::string();
        def.line = m_lineNo;
        if (!isIdentifier(def.name) || (!def.base.empty() && !isIdentifier(def.base)))
            fail(m_path, m_lineNo, "class names must be C++ identifiers");
        m_table.classes.push_back(def);
        // The pointer must go to the stored copy, not to def, because rowLine appends to it. It is
        // replaced or cleared whenever another class is added.
        m_current = &m_table.classes.back();
    }

    // wrapper <Name> <item tag> <item class | text | int32 | uint32 | int64> [reg=<name>]
    void wrapperLine(const std::vector<std::string> &tokens)
    {
        if (tokens.size() < 4 || tokens.size() > 5)
            fail(m_path, m_lineNo, "expected: wrapper <Name> <item tag> <item class or value kind> [reg=<name>]");
        ClassDef def;
        def.name = tokens[1];
        def.itemTag = tokens[2];
        def.itemType = tokens[3];
        // The third argument decides the kind: a value word gives a wrapper of plain values,
        // anything else is taken as the name of an item class.
        def.kind = isValueKind(def.itemType) ? ClassKind::ValueWrapper : ClassKind::ItemWrapper;
        // The default is the tag without its prefix, "item" for "ns:item"; reg= replaces it below.
        def.regName = localPart(def.itemTag);
        def.line = m_lineNo;
        if (tokens.size() == 5) {
            if (tokens[4].rfind("reg=", 0) != 0 || def.kind == ClassKind::ValueWrapper)
                fail(m_path, m_lineNo, "only a wrapper of complex items takes reg=<name>");
            def.regName = tokens[4].substr(4);
        }
        if (!isIdentifier(def.name) || (def.kind == ClassKind::ItemWrapper && !isIdentifier(def.itemType)))
            fail(m_path, m_lineNo, "class names must be C++ identifiers");
        m_table.classes.push_back(def);
        m_current = nullptr; // a wrapper has no rows
    }

    // itemlist <ListClass> <ItemClass> | valuelist <ListClass> <value kind>
    void listLine(const std::vector<std::string> &tokens)
    {
        const bool values = tokens[0] == "valuelist";
        // The comparison of the two flags rejects both mismatches: a valuelist of a class and an
        // itemlist of a value word.
        if (tokens.size() != 3 || !isIdentifier(tokens[1]) || (values != isValueKind(tokens[2]))
            || (!values && !isIdentifier(tokens[2])))
            fail(m_path, m_lineNo, "expected: itemlist <ListClass> <ItemClass> or valuelist <ListClass> <value kind>");
        ClassDef def;
        def.kind = values ? ClassKind::ValueList : ClassKind::ItemList;
        def.name = tokens[1];
        def.itemType = tokens[2];
        def.line = m_lineNo;
        m_table.classes.push_back(def);
        m_current = nullptr;
    }

    void rowLine(const std::vector<std::string> &tokens)
    {
        const std::string &keyword = tokens[0];
        const auto kind = kRowKinds.find(keyword);
        if (kind == kRowKinds.end())
            fail(m_path, m_lineNo, "unknown keyword: " + keyword);
        if (!m_current)
            fail(m_path, m_lineNo, "a row must follow a class line");
        Row row = rowOf(kind->second, tokens);
        // checkRow also fills in the defaults, so it has to run before the row is copied into the
        // class.
        checkRow(row);
        m_current->rows.push_back(row);
    }

    // The row's options (reg=, as=, field=, anyns) and its positional arguments.
    Row rowOf(RowKind kind, const std::vector<std::string> &tokens) const
    {
        Row row;
        row.kind = kind;
        row.line = m_lineNo;
        std::vector<std::string> positional;
        // Options may stand anywhere after the keyword. A misspelt one counts as a positional
        // argument and is then caught by the count below.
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
            fail(m_path, m_lineNo, "wrong number of arguments for " + tokens[0]);
        row.name = positional[0];
        if (positional.size() > 1)
            row.className = positional[1];
        if (positional.size() > 2)
            row.itemType = positional[2];
        return row;
    }

    // Which options a row kind takes, the defaults of the names left out, and that every name
    // is a C++ identifier.
    void checkRow(Row &row) const
    {
        // The option checks come before the defaults, while an empty text still means that the
        // option was not given. After the defaults are set, regName and field are filled for every
        // kind.
        if (!row.regName.empty() && row.kind != RowKind::Node && row.kind != RowKind::List)
            fail(m_path, m_lineNo, "reg= applies to node and list rows");
        if (!row.field.empty() && row.kind != RowKind::List && row.kind != RowKind::Values)
            fail(m_path, m_lineNo, "field= applies to list and values rows");
        if (row.anyNamespace && row.kind != RowKind::Node)
            fail(m_path, m_lineNo, "anyns applies to node rows");
        if (row.kind == RowKind::Values && !isValueKind(row.itemType))
            fail(m_path, m_lineNo, "values items are text, int32, uint32 or int64");
        // A register row keeps its full name, prefix included: "ns:Doc" stays "ns:Doc", where the
        // default below would make it "Doc".
        if (row.kind == RowKind::Register)
            row.regName = row.name;
        if (row.regName.empty())
            row.regName = localPart(row.name);
        if (row.accessor.empty())
            row.accessor = identifier(row.name);
        // For "ns:cod-item" the accessor becomes "cod_item" and the field "Fcod_item".
        if (row.field.empty())
            row.field = "F" + identifier(row.name);
        // The defaults come from identifier() and pass this test, so a failure here points to a
        // name given in the table.
        if (!isIdentifier(row.accessor) || !isIdentifier(row.field))
            fail(m_path, m_lineNo, "as= and field= must be C++ identifiers");
        if (!row.className.empty() && !isIdentifier(row.className))
            fail(m_path, m_lineNo, "class names must be C++ identifiers");
        if (row.kind == RowKind::List && !isIdentifier(row.itemType))
            fail(m_path, m_lineNo, "the item class must be a C++ identifier");
    }

    // The references are held, not copied. The reader is a temporary inside parseLines, whose
    // arguments outlive it.
    const std::string &m_path;
    BindingTable &m_table;
    const std::vector<std::string> &m_searchDirs;
    const bool m_fragment;
    const int m_depth;
    int m_lineNo = 0;
    // The class that takes the next rows; null at the start and after an include, a wrapper or a
    // list line.
    ClassDef *m_current = nullptr;
};

void parseLines(const std::string &path, BindingTable &table, const std::vector<std::string> &searchDirs,
                bool fragment, int depth)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open the table");
    // The table itself has depth 0, so eight levels of fragments are allowed. The limit also stops
    // a fragment that includes itself, directly or through others.
    if (depth > 8)
        throw std::runtime_error(path + ": includes nested too deeply");
    LineReader(path, table, searchDirs, fragment, depth).read(in);
}

} // namespace

BindingTable readTable(const std::string &path, const std::vector<std::string> &searchDirs)
{
    BindingTable table;
    table.path = path;
    table.baseName = baseNameOf(path);
    parseLines(path, table, searchDirs, false, 0);
    // Reached with an empty unit only when the file holds nothing but blank and comment lines; any
    // other first statement has already failed in LineReader::line.
    if (table.unit.empty())
        throw std::runtime_error(path + ": the table names no unit");
    return table;
}

} // namespace bindgen
