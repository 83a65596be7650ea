// zuvu_pack --output <streaming assets> [--config <config.ini>] --root <dir> [--root <dir> ...]
//           [--overlay <dir> ...] [--version <n>] [--server-copy 1] [--folder <name> ...]
//           [--check-references 1]
#include <exception>
#include <iostream>
#include <string>

#include "tools/packer/Packer.h"

// Turns the command line into pack options, runs the packer once and maps the outcome to an exit
// code. Arguments are read in pairs of name and value; roots, folders and overlays add up in the
// order given, while for the other options the last one wins. A bad command line returns 2 before
// any packing starts, a failed pack returns 1 and a finished one 0.
int main(int argc, char** argv) {
    zuvu_tools::PackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Tested before the name is looked at, so even a switch such as --check-references needs
        // its 1, and an unknown option in last place gets this message.
        if (i + 1 >= argc) {
            std::cerr << "zuvu_pack: " << arg << " needs a value\n";
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--root") {
            options.roots.push_back(value);
        } else if (arg == "--output") {
            options.output = value;
        } else if (arg == "--config") {
            options.configIni = value;
        } else if (arg == "--folder") {
            options.folders.push_back(value);
        } else if (arg == "--overlay") {
            options.overlayRoots.push_back(value);
        } else if (arg == "--version") {
            try {
                // std::stoi throws both for text without a number and for one too large for an
                // int; both end in the same message.
                options.version = std::stoi(value);
            } catch (const std::exception&) {
                std::cerr << "zuvu_pack: --version needs a number\n";
                return 2;
            }
        } else if (arg == "--check-references") {
            // A value other than "1" or "true" turns the option off without an error.
            options.checkReferences = value == "1" || value == "true";
        } else if (arg == "--server-copy") {
            options.serverCopy = value == "1" || value == "true";
        } else {
            std::cerr << "zuvu_pack: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (options.roots.empty() || options.output.empty()) {
        std::cerr << "usage: zuvu_pack --output <dir> [--config <file>] --root <dir> [--root <dir> ...] "
                     "[--overlay <dir> ...] [--version <n>] [--server-copy 1] [--folder <name> ...] "
                     "[--check-references 1]\n";
        return 2;
    }
    zuvu_tools::PackResult result;
    try {
        result = zuvu_tools::Pack(options);
    } catch (const std::exception& e) {
        // Whatever the file system throws still ends in a message, not an abort.
        std::cerr << "zuvu_pack: " << e.what() << "\n";
        return 1;
    }
    // Errors are printed even when the result is ok; only the ok flag decides the exit code.
    for (const auto& error : result.errors) std::cerr << "zuvu_pack: " << error << "\n";
    if (!result.ok) return 1;
    std::cout << "zuvu_pack: " << result.bundleCount << " bundles\n";
    return 0;
}
