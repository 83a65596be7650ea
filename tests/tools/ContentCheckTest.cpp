// The packer's checks across tables: each fault names its file, row and field, and fails the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/packer/ContentCheck.h"
#include "tools/packer/Packer.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

constexpr const char* kLevels = "assets/vbundles/xlsxassets/alllevels.asset";
constexpr const char* kLayout = "assets/vbundles/xlsxassets/layout/level_1.asset";

Json Levels(Json rows) {
    return {{"type", "Lurix.LevelSheetData"}, {"name", "AllLevels"}, {"rows", std::move(rows)}};
}

Json Level(int key, int price, Json layouts = Json::array({"level_1"})) {
    return {{"key", key}, {"index", key}, {"entranceTicket", price}, {"layout", std::move(layouts)}};
}

Json Layout(Json rows) {
    return {{"type", "Lurix.LayoutSheetData"}, {"name", "level_1"}, {"rows", std::move(rows)}};
}

Json Card(int id, std::vector<int> covers) {
    return {{"key", id}, {"pokerID", id}, {"prePokerIDS", covers}, {"position", {0, 0, id}}};
}

TEST(ContentCheckTest, EachFaultNamesItsRowAndField) {
    struct Case {
        const char* name;
        std::map<std::string, Json> tables;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"sound", {{kLevels, Levels(Json::array({Level(1, 0), Level(2, 100)}))}}, ""},
        {"negative price",
         {{kLevels, Levels(Json::array({Level(1, 0), Level(2, -100)}))}},
         "row key 2, entranceTicket: -100 is below 0 (entering would pay the player)"},
        {"missing layout",
         {{kLevels, Levels(Json::array({Level(1, 0, Json::array({"Level_9"}))}))}},
         "row key 1, layout: \"Level_9\" is no layout of the package"},
        {"empty item table",
         {{"assets/vbundles/xlsxassets/item.asset",
           Json{{"type", "Lurix.ItemSheetData"}, {"name", "Item"}, {"rows", Json::array()}}}},
         "rows: the Item table is empty (a new player would start with nothing)"},
    };
    for (const Case& c : cases) {
        const auto faults = zuvu_tools::CheckContent(c.tables, {kLevels, kLayout});
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front().fault);
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.name;
            EXPECT_EQ(faults.front().fault, c.fault) << c.name;
            EXPECT_EQ(faults.front().bundle, c.tables.begin()->first) << c.name;
        }
    }
}

TEST(ContentCheckTest, CardsCoveringEachOtherInACycleAreNamed) {
    EXPECT_TRUE(
        zuvu_tools::CheckCoverCycles(Layout(Json::array({Card(1, {2}), Card(2, {3}), Card(3, {})}))).empty());
    const auto faults = zuvu_tools::CheckCoverCycles(
        Layout(Json::array({Card(1, {2}), Card(2, {3}), Card(3, {1}), Card(4, {1})})));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults.front(),
              "cards 1 -> 2 -> 3 -> 1 cover each other in a cycle: none of them can be uncovered");
}

class ContentPackTest : public testing_support::EngineWorldTest {};

TEST_F(ContentPackTest, ANegativePriceAndACoverCycleFailThePackWithTheirFiles) {
    const testing_support::TempFolder folder{"zuvu-content-pack"};
    const fs::path in = folder.path() / "in/zuvu_config";
    fs::create_directories(in / "assets/vbundles/xlsxassets/layout");
    std::ofstream(in / kLevels) << Levels(Json::array({Level(1, -5)})).dump();
    std::ofstream(in / kLayout) << Layout(Json::array({Card(1, {2}), Card(2, {1})})).dump();
    zuvu_tools::PackOptions options;
    options.roots.push_back((folder.path() / "in").string());
    options.output = (folder.path() / "out").string();
    const auto result = zuvu_tools::Pack(options);
    EXPECT_FALSE(result.ok);
    std::string all;
    for (const auto& error : result.errors) all += error + "\n";
    EXPECT_NE(all.find("alllevels.asset: row key 1, entranceTicket: -5 is below 0"), std::string::npos)
        << all;
    EXPECT_NE(all.find("level_1.asset: cards 1 -> 2 -> 1 cover each other"), std::string::npos) << all;
    EXPECT_FALSE(fs::exists(folder.path() / "out/android"));
}

}  // namespace
