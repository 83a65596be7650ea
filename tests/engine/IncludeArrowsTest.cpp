// Every #include of app/, game/, framework/, engine/ and tools/ points down: the layers
// (app → game → framework → engine, tools → game → framework → engine), inside engine/ the table of
// engine/README.md, and inside game/ the table of game/README.md.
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

// A layer's folders in table order, each with the folders it may include.
struct FolderTable {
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
FolderTable ReadTable(const fs::path& readme) {
    FolderTable table;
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
// The folder under a layer ("engine/ui/Text.h" in engine: "ui"); empty for a file at the top.
std::string FolderOf(const std::string& path, const std::string& layer) {
    const size_t start = layer.size() + 1;
    const auto second = path.find('/', start);
    return second == std::string::npos ? std::string() : path.substr(start, second - start);
}

// Includes game/ still has against its rules, each to be cut; a listed include that is gone fails
// the test too, so that the list only shrinks. None is left: the base reaches the features above it
// through events they hear and hooks the startup sets.
const std::set<std::pair<std::string, std::string>> kKnownGameExceptions = {};

// Whether a game/ include breaks a rule the table alone does not say: the rules (game/play, all
// but its own panels) include no panel of any folder.
bool PlayIncludesAPanel(const Include& inc) {
    return inc.file.rfind("game/play/", 0) == 0 && inc.file.rfind("game/play/panels/", 0) != 0 &&
           inc.target.rfind("game/", 0) == 0 && inc.target.find("/panels/") != std::string::npos;
}

// One line for each include against the arrows.
std::vector<std::string> Violations(const std::vector<Include>& includes, const FolderTable& engineTable,
                                    const FolderTable& gameTable,
                                    const std::set<std::pair<std::string, std::string>>& known = {}) {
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
        if (from != to || (from != "engine" && from != "game")) continue;
        if (known.contains({inc.file, inc.target})) continue;
        if (from == "game" && PlayIncludesAPanel(inc)) {
            out.push_back(where + "the rules include the panel " + inc.target +
                          ": the play tells the screens through events or an interface");
            continue;
        }
        const std::string a = FolderOf(inc.file, from);
        const std::string b = FolderOf(inc.target, to);
        if (a == b) continue;
        const FolderTable& table = from == "engine" ? engineTable : gameTable;
        const auto row = table.allowed.find(a);
        if (row == table.allowed.end()) {
            out.push_back(where + from + "/" + a + " has no row in " + from + "/README.md");
        } else if (!row->second.contains(b)) {
            out.push_back(where + from + "/" + a + " includes " + inc.target + ", which " + from +
                          "/README.md does not allow");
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

FolderTable EngineTable() {
    return ReadTable(kRoot / "engine" / "README.md");
}
FolderTable GameTable() {
    return ReadTable(kRoot / "game" / "README.md");
}

std::vector<Include> AllIncludes() {
    std::vector<Include> all;
    for (const auto& [layer, below] : kLayers) {
        const auto includes = ReadIncludes(kRoot, layer);
        EXPECT_FALSE(includes.empty()) << "no includes read in " << layer << "/";
        all.insert(all.end(), includes.begin(), includes.end());
    }
    return all;
}

// Every folder of the layer has a row, and every row is a folder.
void ExpectRowForEveryFolder(const FolderTable& table, const std::string& layer) {
    ASSERT_FALSE(table.order.empty()) << "no table in " << layer << "/README.md";
    for (const auto& entry : fs::directory_iterator(kRoot / layer)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(table.allowed.contains(entry.path().filename().string()))
                << layer << "/" << entry.path().filename().string() << " has no row in " << layer
                << "/README.md";
        }
    }
    for (const auto& name : table.order)
        EXPECT_TRUE(fs::is_directory(kRoot / layer / name)) << layer << "/README.md has a row for " << name;
}

// Each row names only rows above it, so the table itself has no circles.
void ExpectRowsNameOnlyRowsAbove(const FolderTable& table, const std::string& layer) {
    for (size_t i = 0; i < table.order.size(); ++i) {
        const auto above = std::vector<std::string>(table.order.begin(), table.order.begin() + i);
        for (const auto& name : table.allowed.at(table.order[i])) {
            EXPECT_NE(std::find(above.begin(), above.end(), name), above.end())
                << layer << ": " << table.order[i] << " may include " << name
                << ", which is not a row above it";
        }
    }
}

TEST(IncludeArrowsTest, TheEngineTableCoversEveryFolderAndPointsOneWay) {
    const FolderTable table = EngineTable();
    ExpectRowForEveryFolder(table, "engine");
    ExpectRowsNameOnlyRowsAbove(table, "engine");
}

// The features point one way too, the base under them all and the startup above them all.
TEST(IncludeArrowsTest, TheGameTableKeepsTheBaseUnderAndTheStartupOnTop) {
    const FolderTable table = GameTable();
    ExpectRowForEveryFolder(table, "game");
    ExpectRowsNameOnlyRowsAbove(table, "game");
    ASSERT_TRUE(table.allowed.contains("base"));
    ASSERT_TRUE(table.allowed.contains("startup"));
    EXPECT_TRUE(table.allowed.at("base").empty()) << "the base includes no other game folder";
    for (const auto& [folder, allowed] : table.allowed) {
        if (folder == "base") continue;
        EXPECT_TRUE(allowed.contains("base")) << folder << " stands on the base";
        if (folder != "startup") {
            EXPECT_FALSE(allowed.contains("startup")) << folder << " includes the startup";
        }
    }
}

TEST(IncludeArrowsTest, EveryIncludePointsDown) {
    const auto bad = Violations(AllIncludes(), EngineTable(), GameTable(), kKnownGameExceptions);
    EXPECT_TRUE(bad.empty()) << Lines(bad);
}

TEST(IncludeArrowsTest, EveryKnownExceptionStillStands) {
    const auto all = AllIncludes();
    for (const auto& [file, target] : kKnownGameExceptions) {
        const bool found = std::any_of(all.begin(), all.end(), [&](const Include& inc) {
            return inc.file == file && inc.target == target;
        });
        EXPECT_TRUE(found) << file << " no longer includes " << target
                           << ": take it off the known exceptions";
    }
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
    FolderTable engine;
    engine.order = {"core", "object", "world"};
    engine.allowed = {{"core", {}}, {"object", {"core"}}, {"world", {"core", "object"}}};
    FolderTable game;
    game.order = {"base", "home", "levels", "play", "startup"};
    game.allowed = {{"base", {}},
                    {"home", {"base", "levels"}},
                    {"levels", {"base", "home", "play"}},
                    {"play", {"base", "levels"}},
                    {"startup", {"base", "home", "levels", "play"}}};
    const std::set<std::pair<std::string, std::string>> known = {
        {"game/base/MTools.cpp", "game/play/MPlayGame.h"}};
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
        // game/: the base under every feature, the startup over them, the arrows of the table.
        {{"game/base/MPanel.cpp", 1, "game/base/MUIModule.h"}, true},
        {{"game/base/MPanel.cpp", 1, "game/levels/panels/MPausePanel.h"}, false},
        {{"game/base/records/PlayRecords.h", 1, "game/play/MPlayGame.h"}, false},
        {{"game/base/MTools.cpp", 1, "game/play/MPlayGame.h"}, true},  // a known exception
        {{"game/home/MTaskModule.cpp", 1, "game/base/MArchiveModule.h"}, true},
        {{"game/home/MTaskModule.cpp", 1, "game/startup/MEntry.h"}, false},
        {{"game/home/MTaskModule.cpp", 1, "game/play/MPlayGame.h"}, false},
        {{"game/startup/MEntry.cpp", 1, "game/home/panels/MHomePanel.h"}, true},
        {{"game/levels/panels/MGamingPanel.cpp", 1, "game/play/MPlayGame.h"}, true},
        {{"game/newfolder/X.cpp", 1, "game/base/MTools.h"}, false},
        // The rules include no panel, their own folder's neither; the play's own panels may.
        {{"game/play/MPlayGame.cpp", 1, "game/levels/panels/MGamingPanel.h"}, false},
        {{"game/play/views/MKeyPlayAbleCtrl.cpp", 1, "game/play/panels/MPokerBackStylePanel.h"}, false},
        {{"game/play/panels/MPokerBackStylePanel.cpp", 1, "game/levels/panels/MPlayPanel.h"}, true},
        {{"game/play/MPlayGame.cpp", 1, "game/base/MLevelModule.h"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Violations({c.include}, engine, game, known).empty(), c.allowed)
            << c.include.file << " -> " << c.include.target;
    }
}

}  // namespace
