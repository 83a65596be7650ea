// The packer's pass table checks: each fault named by its row, sound tables clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/packer/PassTablesCheck.h"

namespace {

using engine::Json;

// All tables share the type and name "t". The check knows them by their place in PassTables, not
// by what they call themselves.
Json Table(Json rows) {
    return {{"type", "t"}, {"name", "t"}, {"rows", std::move(rows)}};
}

// Starts from tables that pass, then breaks one value at a time and compares the complete list of
// faults.
TEST(PassTablesCheckTest, PassTablesAreNumberedConsecutiveAndNameWhatExists) {
    // Missions differ in their key alone. The reward item 10020 has to be among the items below.
    const auto mission = [](int key) {
        return Json{{"key", key}, {"type", 3}, {"param", {1}}, {"reward", {10020, 5}}, {"desc", 104103}};
    };
    // The paid reward {0, 0} passes although the Item table has no row 0, so it counts as no
    // reward.
    const auto step = [](int key, int progress, int item = 10001) {
        return Json{{"key", key}, {"progress", progress}, {"freereward", {item, 1}}, {"paidreward", {0, 0}}};
    };
    zuvu_tools::PassTables sound;
    // The chapters stand in reverse, number 2 before number 1. Their numbers must be complete, but
    // the rows need not be in that order.
    sound.chapters = Table(Json::array(
        {{{"key", 1}, {"index", 2}, {"mission", {2}}}, {{"key", 2}, {"index", 1}, {"mission", {1}}}}));
    sound.daily = Table(Json::array({{{"key", 1}, {"mission", {3, 4}}}, {{"key", 2}, {"mission", {5}}}}));
    sound.missions = Table(Json::array({mission(1), mission(2), mission(3), mission(4), mission(5)}));
    sound.rewards = Table(Json::array({step(1, 10), step(2, 20)}));
    sound.perks = Table(Json::array({{{"key", 1}, {"needprop", 10013}}}));
    // Holds exactly the items the other tables name: 10001 in the steps, 10013 in the perk and
    // 10020 in the missions.
    sound.items = Table(Json::array({{{"key", 10001}}, {{"key", 10013}}, {{"key", 10020}}}));
    EXPECT_EQ(zuvu_tools::CheckPassTables(sound), std::vector<std::string>{});

    // change is a plain function pointer, so the lambdas below must not capture anything.
    struct Case {
        const char* name;
        void (*change)(zuvu_tools::PassTables&);
        std::vector<std::string> faults;
    };
    // Setting the first chapter's number to 3 leaves 1 and 3, so 3 stands in place of 2. Setting
    // it to 1 gives two chapters 1, and the later row 2 is named although row 1 was edited.
    // Progress has to rise strictly: 10 after 10 is already a fault.
    const std::vector<Case> cases = {
        {"a gap in the chapters",
         [](auto& t) { t.chapters["rows"][0]["index"] = 3; },
         {"chapters: numbers are not 1 to 2 (3 in place of 2)"}},
        {"a chapter twice",
         [](auto& t) { t.chapters["rows"][0]["index"] = 1; },
         {"chapter row 2: chapter 1 is listed twice"}},
        {"a daily key in two slots",
         [](auto& t) {
             t.daily["rows"][1]["mission"] = {5, 3};
         },
         {"daily row 2: mission 3 is also in daily row 1"}},
        {"a missing mission",
         [](auto& t) { t.daily["rows"][1]["mission"] = {9}; },
         {"daily row 2: mission 9 is no Farmnote_mission row"}},
        {"a step out of order",
         [](auto& t) { t.rewards["rows"][1]["key"] = 4; },
         {"reward step 4: follows step 1 (keys must be consecutive)"}},
        {"progress falling",
         [](auto& t) { t.rewards["rows"][1]["progress"] = 10; },
         {"reward step 2: progress 10 does not rise above 10"}},
        {"an unknown item",
         [](auto& t) { t.perks["rows"][0]["needprop"] = 10099; },
         {"perk 1: item 10099 is no Item row"}},
    };
    for (const Case& c : cases) {
        // Works on a copy, so each case starts again from the sound tables.
        zuvu_tools::PassTables t = sound;
        c.change(t);
        EXPECT_EQ(zuvu_tools::CheckPassTables(t), c.faults) << c.name;
    }
}

}  // namespace
