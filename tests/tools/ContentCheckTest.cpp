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

TEST(ContentCheckTest, TheRewardTablesHoldWhatTheirModulesLookUp) {
    constexpr const char* kSeven = "assets/vbundles/xlsxassets/seven_day_login.asset";
    constexpr const char* kGroups = "assets/vbundles/xlsxassets/level_reward_group.asset";
    constexpr const char* kRewards = "assets/vbundles/xlsxassets/level_reward.asset";
    const auto seven = [](int skipGroup, int skipDay) {
        Json rows = Json::array();
        for (int group = 1; group <= 2; ++group) {
            for (int day = 1; day <= 7; ++day) {
                if (group == skipGroup && day == skipDay) continue;
                rows.push_back({{"key", group * 100 + day}, {"group", group}, {"sequence", day}});
            }
        }
        return Json{{"type", "Lurix.Seven_day_loginSheetData"}, {"name", ""}, {"rows", rows}};
    };
    const auto groups = [](Json rows) {
        return Json{{"type", "Lurix.Level_reward_groupSheetData"}, {"name", ""}, {"rows", std::move(rows)}};
    };
    const auto rewards = [](std::vector<int> keys) {
        Json rows = Json::array();
        for (const int key : keys) rows.push_back({{"key", key}, {"itemID", 10001}, {"awardNum", 1}});
        return Json{{"type", "Lurix.Level_rewardSheetData"}, {"name", ""}, {"rows", rows}};
    };
    const Json ladder = Levels(Json::array({Level(1, 0), Level(2, 0), Level(3, 0)}));
    struct Case {
        const char* name;
        const char* bundle;
        Json table;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"sound login", kSeven, seven(0, 0), ""},
        {"a missing day", kSeven, seven(2, 5), "group 2: day 5 has 0 rows, not one"},
        {"sound groups", kGroups,
         groups(Json::array({{{"key", 10001}, {"group", 1}, {"lastLevelKey", 2}},
                             {{"key", 10002}, {"group", 2}, {"lastLevelKey", 3}}})),
         ""},
        {"a key off its group", kGroups,
         groups(Json::array({{{"key", 10002}, {"group", 1}, {"lastLevelKey", 2}}})),
         "row key 10002: the key is not 10000 + group 1"},
        {"no such level", kGroups, groups(Json::array({{{"key", 10001}, {"group", 1}, {"lastLevelKey", 9}}})),
         "row key 10001: lastLevelKey 9 names no level of the main ladder"},
        {"sound rewards", kRewards, rewards({10001, 10002, 10003}), ""},
        {"a gap", kRewards, rewards({10001, 10003}),
         "row key 10003: the keys run from 10001 without gaps, 10002 is missing"},
    };
    for (const Case& c : cases) {
        const auto faults =
            zuvu_tools::CheckContent({{kLevels, ladder}, {c.bundle, c.table}}, {kLevels, kLayout});
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front().fault);
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.name;
            EXPECT_EQ(faults.front().fault, c.fault) << c.name;
            EXPECT_EQ(faults.front().bundle, c.bundle) << c.name;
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
