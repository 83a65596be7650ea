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

// Feeds small hand-made tables to the packer's content checks and compares the fault texts word
// for word, so a reworded message has to be changed here too. The helpers build tables that are
// sound by default, and a case then spoils one value, so that exactly one fault is expected. Most
// tests call the checks directly on tables in memory, keyed by their path in the package. The last
// one writes the tables to disk and runs the whole packer, to show that the same faults stop a
// pack.
constexpr const char* kLevels = "assets/vbundles/xlsxassets/alllevels.asset";
constexpr const char* kLayout = "assets/vbundles/xlsxassets/layout/level_1.asset";

Json Levels(Json rows) {
    return {{"type", "Lurix.LevelSheetData"}, {"name", "AllLevels"}, {"rows", std::move(rows)}};
}

// The default layout is the one kLayout stands for, so a level made without the third argument
// raises no layout fault.
Json Level(int key, int price, Json layouts = Json::array({"level_1"})) {
    return {{"key", key}, {"index", key}, {"entranceTicket", price}, {"layout", std::move(layouts)}};
}

Json Layout(Json rows) {
    return {{"type", "Lurix.LayoutSheetData"}, {"name", "level_1"}, {"rows", std::move(rows)}};
}

// covers goes into prePokerIDS, the links the cycle check follows: Card(1, {2}) is the step 1 -> 2
// in its message.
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
        // The second argument lists the paths in the package. The tables here hold no layout, so
        // "level_1" can be known from kLayout in that list alone, and "Level_9" is missing from
        // it.
        const auto faults = zuvu_tools::CheckContent(c.tables, {kLevels, kLayout});
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front().fault);
        } else {
            // ASSERT rather than EXPECT: front() on an empty vector is undefined, so the test must
            // stop here. The exact count also shows that one bad value is not reported twice.
            ASSERT_EQ(faults.size(), 1u) << c.name;
            EXPECT_EQ(faults.front().fault, c.fault) << c.name;
            // A case has a single table, so the first key is the file at fault.
            EXPECT_EQ(faults.front().bundle, c.tables.begin()->first) << c.name;
        }
    }
}

TEST(ContentCheckTest, ScheduleRowsNameRealUnlocksAndFittingDeadlines) {
    constexpr const char* kSchedule = "assets/vbundles/xlsxassets/activity_open.asset";
    const auto row = [](int key, int func, int condition, const char* parameter, int type, Json deadline,
                        int reset = 0) {
        return Json{{"key", key},
                    {"func", func},
                    {"condition", condition},
                    {"parameter", parameter},
                    {"deadline_type", type},
                    {"deadline", std::move(deadline)},
                    {"reset", reset}};
    };
    // The one task a row can name: "100101" is found under condition 2, "9" is not.
    const Json tasks = {
        {"type", "Lurix.TaskSheetData"}, {"name", "Task"}, {"rows", Json::array({{{"key", 100101}}})}};
    // The first four rows are sound, one for each deadline type used. Type 1 takes week days: 6,
    // 0, 1 is a run that wraps from Saturday over Sunday to Monday, while 5, 0 skips Saturday.
    // Type 4 takes a start date: 2027 is no leap year, so 29 February fails there, whereas
    // 2028-2-29 exists and that row fails for its reset of 0 alone. The parameter is looked up by
    // condition, so the same "9" is missed in AllLevels under 1 and in Task under 2.
    const struct {
        Json row;
        std::string fault;
    } cases[] = {
        {row(1, 4, 1, "2", 2, {7}), ""},
        {row(1, 1, 2, "100101", 1, {6, 0, 1}), ""},
        {row(1, 7, 1, "2", 4, {2027, 2, 28}, 28), ""},
        {row(1, 5, 1, "2", 3, {7}), ""},
        {row(1, 4, 1, "9", 2, {7}), "row key 1, parameter: no AllLevels row has key 9"},
        {row(1, 4, 2, "9", 2, {7}), "row key 1, parameter: no Task row has key 9"},
        {row(1, 4, 1, "2x", 2, {7}), "row key 1, parameter: \"2x\" is not a whole number"},
        {row(1, 4, 3, "2", 2, {7}),
         "row key 1, condition: 3 is neither 1 (a level) nor 2 (a task): the feature never unlocks"},
        {row(1, 1, 1, "2", 1, {5, 0}),
         "row key 1, deadline: week days: not one run of consecutive days in calendar order"},
        {row(1, 1, 1, "2", 1, {7}),
         "row key 1, deadline: week days: 7 is no day of the week (0 Sunday .. 6 Saturday)"},
        {row(1, 1, 1, "2", 2, {0}), "row key 1, deadline: needs a number of days above 0 first"},
        {row(1, 7, 1, "2", 4, {2027, 2, 29}, 28),
         "row key 1, deadline: the start date 2027-2-29 is no calendar date"},
        {row(1, 7, 1, "2", 4, {2028, 2, 29}, 0),
         "row key 1, deadline: a fixed start needs reset, the days it lasts, above 0"},
        {row(1, 8, 1, "2", 2, {7}), "row key 1, deadline_type: feature 8 does not run on type 2"},
        {row(1, 9, 1, "2", 2, {7}), "row key 1, func: 9 is no timed feature (1 to 8)"},
    };
    for (const auto& c : cases) {
        // Levels 1 and 2 are there and free, so the schedule row is the one possible source of a
        // fault.
        const std::map<std::string, Json> tables = {
            {kSchedule, Json{{"type", "Lurix.Activity_openSheetData"},
                             {"name", "Activity_open"},
                             {"rows", Json::array({c.row})}}},
            {kLevels, Levels(Json::array({Level(1, 0), Level(2, 0)}))},
            {"assets/vbundles/xlsxassets/task.asset", tasks}};
        const auto faults = zuvu_tools::CheckContent(tables, {kLevels, kLayout});
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty())
                << c.row.dump() << ": " << (faults.empty() ? "" : faults.front().fault);
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.row.dump();
            EXPECT_EQ(faults.front().fault, c.fault);
            EXPECT_EQ(faults.front().bundle, kSchedule);
        }
    }
    // One row a feature.
    const std::map<std::string, Json> twice = {
        {kSchedule, Json{{"type", "Lurix.Activity_openSheetData"},
                         {"name", "Activity_open"},
                         {"rows", Json::array({row(1, 4, 1, "2", 2, {7}), row(2, 4, 1, "2", 2, {7})})}}},
        {kLevels, Levels(Json::array({Level(2, 0)}))}};
    // Both rows are sound alone and share func 4. The fault falls on the later row and names the
    // earlier one.
    const auto faults = zuvu_tools::CheckContent(twice, {kLevels, kLayout});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults.front().fault,
              "row key 2, func: 4 is already the feature of row key 1 (one row a feature)");
}

TEST(ContentCheckTest, CardsCoveringEachOtherInACycleAreNamed) {
    // A chain that ends is no cycle: 1 -> 2 -> 3 stops at card 3, which has no links.
    EXPECT_TRUE(
        zuvu_tools::CheckCoverCycles(Layout(Json::array({Card(1, {2}), Card(2, {3}), Card(3, {})}))).empty());
    // Card 4 leads into the cycle through card 1, but no card links back to it, so it is not
    // named. The three cards of the cycle give one fault together, not one each.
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
    // Makes the parent folder for kLevels as well; an ofstream creates files but no folders.
    fs::create_directories(in / "assets/vbundles/xlsxassets/layout");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Pack reads it.
    std::ofstream(in / kLevels) << Levels(Json::array({Level(1, -5)})).dump();
    std::ofstream(in / kLayout) << Layout(Json::array({Card(1, {2}), Card(2, {1})})).dump();
    zuvu_tools::PackOptions options;
    options.roots.push_back((folder.path() / "in").string());
    options.output = (folder.path() / "out").string();
    const auto result = zuvu_tools::Pack(options);
    EXPECT_FALSE(result.ok);
    // The errors are joined and searched for fragments, so neither their order nor further errors
    // matter. The fragments start with the file name, which the text from CheckCoverCycles does
    // not carry itself.
    std::string all;
    for (const auto& error : result.errors) all += error + "\n";
    EXPECT_NE(all.find("alllevels.asset: row key 1, entranceTicket: -5 is below 0"), std::string::npos)
        << all;
    EXPECT_NE(all.find("level_1.asset: cards 1 -> 2 -> 1 cover each other"), std::string::npos) << all;
    // A failed pack must not leave this output folder behind.
    EXPECT_FALSE(fs::exists(folder.path() / "out/android"));
}

}  // namespace
