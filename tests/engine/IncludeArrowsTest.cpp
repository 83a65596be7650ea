// Every #include of app/, game/, framework/, engine/ and tools/ points down: the layers
// (app → game → framework → engine, tools → game → framework → engine) and, inside engine/, the table of
// engine/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each layer may include besides itself.
const std::map<std::string, std::set<std::string>> kLayers = {
    {"engine", {}},
    {"framework", {"engine"}},
    {"game", {"framework", "engine"}},
    {"app", {"game", "framework", "engine"}},
    // The packer links the game and checks content by the game's own row rules (the Guide table's).
    {"tools", {"game", "framework", "engine"}},
};

struct Include {
    std::string file;  // relative to the source root
    int line = 0;
    std::string target;
};

// The engine folders in table order, each with the folders it may include.
struct EngineTable {
    std::vector<std::string> order;
    std::map<std::string, std::set<std::string>> allowed;
};

std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

// The target of an #include line ("engine/ui/Text.h"), or empty.
std::string IncludeTarget(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return {};
    const size_t end = line.find(line[i] == '"' ? '"' : '>', i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

std::vector<Include> ReadIncludes(const fs::path& root, const std::string& layer) {
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            const std::string target = IncludeTarget(text);
            if (!target.empty())
                out.push_back({fs::relative(entry.path(), root).generic_string(), number, target});
        }
    }
    return out;
}

// The rows of the section "## Which folder may include which": "| folder | a, b |".
EngineTable ReadEngineTable(const fs::path& readme) {
    EngineTable table;
    std::ifstream in(readme);
    bool inSection = false;
    for (std::string text; std::getline(in, text);) {
        if (text.rfind("## ", 0) == 0) inSection = text == "## Which folder may include which";
        if (!inSection || text.rfind("|", 0) != 0 || text.rfind("|---", 0) == 0) continue;
        std::vector<std::string> cells;
        std::string cell;
        for (char c : text.substr(1)) {
            if (c == '|') {
                cells.push_back(Trim(cell));
                cell.clear();
            } else {
                cell += c;
            }
        }
        if (cells.size() != 2 || cells[0] == "folder") continue;
        auto& allowed = table.allowed[cells[0]];
        table.order.push_back(cells[0]);
        std::string name;
        for (char c : cells[1] + ",") {
            if (c != ',') {
                name += c;
            } else if (!Trim(name).empty()) {
                allowed.insert(Trim(name));
                name.clear();
            }
        }
    }
    return table;
}

// The first path component, and for engine/ the engine folder ("engine/ui"); empty when the path
// is not one of ours (system and library headers).
std::string LayerOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos || !kLayers.contains(path.substr(0, slash))) return {};
    return path.substr(0, slash);
}
std::string EngineFolderOf(const std::string& path) {
    const auto second = path.find('/', 7);
    return second == std::string::npos ? std::string() : path.substr(7, second - 7);
}

// One line for each include against the arrows.
std::vector<std::string> Violations(const std::vector<Include>& includes, const EngineTable& table) {
    std::vector<std::string> out;
    for (const Include& inc : includes) {
        const std::string where = inc.file + ":" + std::to_string(inc.line) + ": ";
        const std::string from = LayerOf(inc.file);
        const std::string to = LayerOf(inc.target);
        if (to.empty()) continue;
        if (from != to && !kLayers.at(from).contains(to)) {
            out.push_back(
                where + from + " includes " + inc.target +
                ": arrows point down (app → game → framework → engine, tools → game → framework → engine)");
            continue;
        }
        if (from != "engine" || to != "engine") continue;
        const std::string a = EngineFolderOf(inc.file);
        const std::string b = EngineFolderOf(inc.target);
        if (a == b) continue;
        const auto row = table.allowed.find(a);
        if (row == table.allowed.end()) {
            out.push_back(where + "engine/" + a + " has no row in engine/README.md");
        } else if (!row->second.contains(b)) {
            out.push_back(where + "engine/" + a + " includes " + inc.target +
                          ", which engine/README.md does not allow");
        }
    }
    return out;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

const fs::path kRoot = ZUVU_SOURCE_DIR;

TEST(IncludeArrowsTest, TheEngineTableCoversEveryFolderAndPointsOneWay) {
    const EngineTable table = ReadEngineTable(kRoot / "engine" / "README.md");
    ASSERT_FALSE(table.order.empty()) << "no table in engine/README.md";
    for (const auto& entry : fs::directory_iterator(kRoot / "engine")) {
        if (entry.is_directory()) {
            EXPECT_TRUE(table.allowed.contains(entry.path().filename().string()))
                << "engine/" << entry.path().filename().string() << " has no row in engine/README.md";
        }
    }
    // Each row names only rows above it, so the table itself has no circles.
    for (size_t i = 0; i < table.order.size(); ++i) {
        const auto above = std::vector<std::string>(table.order.begin(), table.order.begin() + i);
        for (const auto& name : table.allowed.at(table.order[i])) {
            EXPECT_NE(std::find(above.begin(), above.end(), name), above.end())
                << table.order[i] << " may include " << name << ", which is not a row above it";
        }
    }
}

TEST(IncludeArrowsTest, EveryIncludePointsDown) {
    const EngineTable table = ReadEngineTable(kRoot / "engine" / "README.md");
    std::vector<Include> all;
    for (const auto& [layer, below] : kLayers) {
        const auto includes = ReadIncludes(kRoot, layer);
        EXPECT_FALSE(includes.empty()) << "no includes read in " << layer << "/";
        all.insert(all.end(), includes.begin(), includes.end());
    }
    const auto bad = Violations(all, table);
    EXPECT_TRUE(bad.empty()) << Lines(bad);
}

TEST(IncludeArrowsTest, IncludeLinesAreReadInEveryForm) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"#include \"engine/ui/Text.h\"", "engine/ui/Text.h"},
        {"  #  include   <engine/ui/Text.h>  // why", "engine/ui/Text.h"},
        {"#include<vector>", "vector"},
        {"// #include \"engine/ui/Text.h\"", ""},
        {"#define INCLUDE \"x\"", ""},
        {"#include \"unterminated", ""},
    };
    for (const auto& [line, target] : cases) EXPECT_EQ(IncludeTarget(line), target) << line;
}

TEST(IncludeArrowsTest, TheCheckFindsArrowsAgainstTheTable) {
    EngineTable table;
    table.order = {"core", "object", "world"};
    table.allowed = {{"core", {}}, {"object", {"core"}}, {"world", {"core", "object"}}};
    struct Case {
        Include include;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {{"engine/world/World.cpp", 1, "engine/object/Component.h"}, true},
        {{"engine/object/Object.cpp", 1, "engine/object/Object.h"}, true},
        {{"engine/object/Object.cpp", 1, "engine/world/World.h"}, false},
        {{"engine/object/window/Mixer.cpp", 1, "engine/world/World.h"}, false},
        {{"engine/gui/Gui.cpp", 1, "engine/core/Log.h"}, false},
        {{"engine/core/Log.cpp", 1, "framework/core/V.h"}, false},
        {{"framework/core/V.cpp", 1, "game/startup/MEntry.h"}, false},
        {{"game/startup/MEntry.cpp", 1, "app/Script.h"}, false},
        {{"tools/packer/Packer.cpp", 1, "app/Script.h"}, false},
        {{"tools/packer/GuideCheck.cpp", 1, "game/base/tables/GuideSheetData.h"}, true},
        {{"app/main.cpp", 1, "engine/world/World.h"}, true},
        {{"game/startup/MEntry.cpp", 1, "nlohmann/json.hpp"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Violations({c.include}, table).empty(), c.allowed)
            << c.include.file << " -> " << c.include.target;
    }
}

}  // namespace
