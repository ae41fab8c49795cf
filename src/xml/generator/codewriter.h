// Turns a binding table into the C++ of its classes: one header and one source per table.
#pragma once

#include "bindingtable.h"

#include <string>
#include <vector>

namespace bindgen {

class CodeWriter
{
public:
    // used: the tables this one uses, directly or through others; their classes may be referenced.
    CodeWriter(BindingTable table, std::vector<BindingTable> used);

    // Checks the table and writes <outDir>/<baseName>.h and .cpp; throws std::runtime_error.
    void write(const std::string &outDir);

private:
    void resolve();
    const ClassDef *find(const std::string &name) const;
    std::string header() const;
    std::string source() const;
    std::string classDeclaration(const ClassDef &def) const;
    std::string classDefinitions(const ClassDef &def) const;
    bool needsConstruction(const ClassDef &def) const;
    std::string baseOf(const ClassDef &def) const;
    [[noreturn]] void fail(int line, const std::string &message) const;

    BindingTable m_table;
    std::vector<BindingTable> m_used;
    std::vector<ClassDef> m_ordered; // this table's classes in definition order
};

} // namespace bindgen
