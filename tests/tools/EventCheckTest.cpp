// The packer's checks of the Festival and Monthly tables: each fault names its table's row and
// column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/packer/EventCheck.h"

namespace {

using engine::Json;

// Builds a table the way the packer reads it: the type is wrapped, so "Combo" becomes
// "Lurix.ComboSheetData", while the name goes in unchanged. Type and name are passed apart because
// the combo table is named "1".
Json Table(const char* type, const char* name, Json rows) {
    return {{"type", std::string("Lurix.") + type + "SheetData"}, {"name", name}, {"rows", std::move(rows)}};
}
// Numbers rows from 1, so Levels("FestivalLevels", 3000, 3000, 4) holds the keys and ladder
// indexes 3001 to 3004. Key and index have separate bases, as the check reads the two columns for
// different rules.
Json Levels(const char* name, int base, int keyBase, int count) {
    Json rows = Json::array();
    for (int n = 1; n <= count; ++n) rows.push_back({{"key", keyBase + n}, {"index", base + n}});
    return {{"type", "Lurix.LevelSheetData"}, {"name", name}, {"rows", rows}};
}
// The default mission 1 is the row that Festival() supplies by default, so a case about levels
// brings no mission fault of its own.
Json Chapter(int key, int index, Json levels, Json missions = Json::array({1})) {
    return {{"key", key}, {"index", index}, {"level", std::move(levels)}, {"mission", std::move(missions)}};
}
// The default reward has the [item key, count] form that the check asks for. The reward case
// breaks it by passing a single number.
Json Mission(int key, int type, Json param, Json reward = Json::array({10010, 1})) {
    return {{"key", key}, {"type", type}, {"param", std::move(param)}, {"reward", std::move(reward)}};
}

// A sound Festival set: two chapters of two levels, the missions they name.
std::map<std::string, Json> Festival(Json chapters, Json missions = Json::array({Mission(1, 3, {2})})) {
    // The map keys are arbitrary letters: "c" holds a Festival chapter table here and a Monthly
    // one further down. What tells the tables apart is the type and name inside them.
    return {{"c", Table("Festival_chapter", "Festival_chapter", std::move(chapters))},
            {"m", Table("Festival_mission", "Festival_mission", std::move(missions))},
            {"l", Levels("FestivalLevels", 3000, 3000, 4)},
            {"k", Table("Combo", "1", Json::array({{{"key", 10001}}}))}};
}

// Runs each table set through CheckEvents and compares the text of the first fault it returns.
TEST(EventCheckTest, EachFaultNamesItsRowAndColumn) {
    // The chapters split the ladder 3001 to 3004 in order, leaving no level over and using none
    // twice. Mission cases reuse this pair so that the mission table is the one thing they change.
    const Json two = Json::array({Chapter(1, 1, {3001, 3002}), Chapter(2, 2, {3003, 3004})});
    // An empty fault marks a set that must pass without any fault.
    struct Case {
        const char* name;
        std::map<std::string, Json> tables;
        std::string fault;
    };
    // In the ladder-order case chapter 1 lists 3002 first, but position 1 of the ladder is level
    // 3001, so row 1 is named. In the shared-level case 3003 is accepted in row 1 and faulted when
    // row 2 lists it again. The Monthly level made from base 4000 has key 4001, while position 1
    // needs 50001.
    const std::vector<Case> cases = {
        {"sound", Festival(two), ""},
        {"a gap", Festival(Json::array({Chapter(1, 1, {3001, 3002}), Chapter(2, 3, {3003, 3004})})),
         "row key 2, index: 3 where chapter 2 is due (chapters are numbered 1 to 2 without a gap)"},
        {"no such level", Festival(Json::array({Chapter(1, 1, {3001, 3002}), Chapter(2, 2, {3003, 3009})})),
         "row key 2, level: 3009 is no row of FestivalLevels"},
        {"a level in two chapters",
         Festival(Json::array({Chapter(1, 1, {3001, 3002, 3003}), Chapter(2, 2, {3003, 3004})})),
         "row key 2, level: 3003 is in chapter row 1 too (a level belongs to one chapter)"},
        {"out of ladder order",
         Festival(Json::array({Chapter(1, 1, {3002, 3001}), Chapter(2, 2, {3003, 3004})})),
         "row key 1, level: 3002 stands where ladder position 1 is due (level 3001)"},
        {"a level in no chapter", Festival(Json::array({Chapter(1, 1, {3001, 3002}), Chapter(2, 2, {3003})})),
         "FestivalLevels level 3004: is in no chapter"},
        {"no mission row",
         Festival(Json::array({Chapter(1, 1, {3001, 3002}), Chapter(2, 2, {3003, 3004}, {7})})),
         "row key 2, mission: 7 is no mission row"},
        {"no mission", Festival(Json::array({Chapter(1, 1, {3001, 3002}), Chapter(2, 2, {3003, 3004}, {})})),
         "row key 2, mission: lists no mission (the chapter would start at every look)"},
        {"unknown kind", Festival(two, Json::array({Mission(1, 16, {1})})),
         "row key 1, type: 16 is no mission kind (1 to 15)"},
        {"short param", Festival(two, Json::array({Mission(1, 3, Json::array())})),
         "row key 1, param: kind 3 reads [n]"},
        {"a rank off the deck", Festival(two, Json::array({Mission(1, 1, {4, 14})})),
         "row key 1, param: rank 14 is not 1 to 13"},
        {"unknown card", Festival(two, Json::array({Mission(1, 5, {2, 5})})),
         "row key 1, param: card code 2 is not 1, 3, 4 or 6 (grass, key, water, sun)"},
        {"no booster", Festival(two, Json::array({Mission(1, 13, {10001, 5})})),
         "row key 1, param: item 10001 is no booster (10003, 10004, 10005)"},
        {"no combo key", Festival(two, Json::array({Mission(1, 15, {3})})),
         "row key 1, param: kind 15 reads [n, combo key, ...]"},
        {"unknown combo", Festival(two, Json::array({Mission(1, 15, {3, 10009})})),
         "row key 1, param: combo 10009 is no combo row"},
        {"reward", Festival(two, Json::array({Mission(1, 3, {2}, {10010})})),
         "row key 1, reward: is not [item key, count]"},
        {"monthly keys",
         {{"l", Levels("MonthlyLevels", 4000, 4000, 1)},
          {"c", Table("Monthly_levelchapter", "Monthly_levelchapter", Json::array({Chapter(1, 1, {4001})}))}},
         "row key 4001, key: position 1 of the Monthly ladder is keyed 50001"},
        {"monthly without energy",
         {{"t", Table("Monthly_taskchapter", "Monthly_taskchapter", Json::array({Chapter(1, 1, {}, {1})}))},
          {"m", Table("Monthly_mission", "Monthly_mission", Json::array({Mission(1, 6, {1})}))},
          {"i", Table("Item", "Item", Json::array({{{"key", 10001}}}))}},
         "rows: the Item table has no energy row 10011 (the Monthly event's cap)"},
    };
    for (const Case& c : cases) {
        const auto faults = zuvu_tools::CheckEvents(c.tables);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front().fault);
            continue;
        }
        // Stops the test when a faulty set yields nothing, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(faults.empty()) << c.name;
        // Further faults are allowed, so their order matters. Replacing 3004 with 3009 also leaves
        // level 3004 in no chapter; if both are reported, the row's fault has to come first.
        EXPECT_EQ(faults.front().fault, c.fault) << c.name;
    }
}

}  // namespace
