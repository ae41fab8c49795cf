// treska_xmlbindgen: writes the C++ document classes of one binding table.
// Usage: treska_xmlbindgen --out <dir> [--search <dir>]... <table.tbl>
#include "bindingtable.h"
#include "codewriter.h"

#include <filesystem>
#include <iostream>
#include <set>

// Reads the table and everything it uses, then hands all of it to CodeWriter. Returns 0 on
// success, 1 when reading or writing throws, and 2 for wrong arguments.
int main(int argc, char **argv)
{
    std::string outDir;
    std::string tablePath;
    std::vector<std::string> searchDirs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (arg == "--search" && i + 1 < argc)
            searchDirs.push_back(argv[++i]);
        else if (tablePath.empty())
            tablePath = arg;
        else {
            std::cerr << "usage: treska_xmlbindgen --out <dir> [--search <dir>]... <table.tbl>\n";
            return 2;
        }
    }
    if (outDir.empty() || tablePath.empty()) {
        std::cerr << "usage: treska_xmlbindgen --out <dir> [--search <dir>]... <table.tbl>\n";
        return 2;
    }
    try {
        bindgen::BindingTable table = bindgen::readTable(tablePath, searchDirs);
        // The used tables, and the tables they use, so their classes can be referenced.
        std::vector<bindgen::BindingTable> used;
        // Canonical paths make different spellings of one file equal. The main table is in the set
        // from the start, so tables that use each other neither loop nor load it a second time.
        std::set<std::string> seen { std::filesystem::weakly_canonical(tablePath).string() };
        std::vector<std::string> pending = table.uses;
        while (!pending.empty()) {
            // Copied, because pop_back() destroys the element.
            const std::string path = pending.back();
            pending.pop_back();
            if (!seen.insert(std::filesystem::weakly_canonical(path).string()).second)
                continue;
            used.push_back(bindgen::readTable(path, searchDirs));
            pending.insert(pending.end(), used.back().uses.begin(), used.back().uses.end());
        }
        // Reached only once every table has been read, so a fault in one of them creates no
        // directory.
        std::filesystem::create_directories(outDir);
        bindgen::CodeWriter(std::move(table), std::move(used)).write(outDir);
    } catch (const std::exception &e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
