// zuvu_tables: converts the content's CSV sheets into table assets; errors go to standard error
// and make the exit status non-zero.
#include <exception>
#include <iostream>

#include "tools/tables/TableConverter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zuvu_tables <content folder> <output folder>\n";
        return 2;
    }
    tables::TableConverter converter;
    bool ok = false;
    try {
        ok = converter.ConvertTree(argv[1], argv[2]);
    } catch (const std::exception& e) {
        // Whatever the file system throws still ends in a message, not an abort.
        std::cerr << "zuvu_tables: " << e.what() << "\n";
        return 1;
    }
    for (const auto& error : converter.errors()) std::cerr << error.ToString() << "\n";
    if (!ok) return 1;
    std::cout << "zuvu_tables: " << converter.written().size() << " table assets written\n";
    return 0;
}
