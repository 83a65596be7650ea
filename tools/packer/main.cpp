// zuvu_pack --output <streaming assets> [--config <config.ini>] --root <dir> [--root <dir> ...]
//           [--overlay <dir> ...] [--version <n>] [--server-copy 1] [--folder <name> ...]
// zuvu_pack --check-wins <streaming assets> [--seeds <n>]: plays every level of a packed package
//           and fails on a level that no seed wins.
#include <exception>
#include <iostream>
#include <string>

#include "tools/packer/Packer.h"
#include "tools/packer/WinCheck.h"

namespace {

int CheckWins(int argc, char** argv) {
    int seeds = 5;
    if (argc == 5 && std::string(argv[3]) == "--seeds") {
        try {
            seeds = std::stoi(argv[4]);
        } catch (const std::exception&) {
            seeds = 0;
        }
    }
    if ((argc != 3 && argc != 5) || seeds < 1) {
        std::cerr << "usage: zuvu_pack --check-wins <streaming assets> [--seeds <n>]\n";
        return 2;
    }
    std::vector<zuvu_tools::LevelWins> levels;
    std::string error;
    if (!zuvu_tools::PlayAllLevels(argv[2], seeds, levels, error, &std::cout)) {
        std::cerr << "zuvu_pack: " << error << "\n";
        return 1;
    }
    const auto unwinnable = zuvu_tools::UnwinnableLevels(levels);
    for (const auto& line : unwinnable) std::cerr << "zuvu_pack: " << line << "\n";
    return unwinnable.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--check-wins") return CheckWins(argc, argv);
    zuvu_tools::PackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
                options.version = std::stoi(value);
            } catch (const std::exception&) {
                std::cerr << "zuvu_pack: --version needs a number\n";
                return 2;
            }
        } else if (arg == "--server-copy") {
            options.serverCopy = value == "1" || value == "true";
        } else {
            std::cerr << "zuvu_pack: unknown option " << arg << "\n";
            return 2;
        }
    }
    if (options.roots.empty() || options.output.empty()) {
        std::cerr << "usage: zuvu_pack --output <dir> [--config <file>] --root <dir> [--root <dir> ...] "
                     "[--overlay <dir> ...] [--version <n>] [--server-copy 1] [--folder <name> ...]\n";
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
    for (const auto& error : result.errors) std::cerr << "zuvu_pack: " << error << "\n";
    if (!result.ok) return 1;
    std::cout << "zuvu_pack: " << result.bundleCount << " bundles\n";
    return 0;
}
