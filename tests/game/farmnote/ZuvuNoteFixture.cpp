// The pass fixture.
#include "tests/game/farmnote/ZuvuNoteFixture.h"

#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "game/home/MCropModule.h"

namespace Lurix {

using engine::Json;
using T = EZuvuNoteTaskType;

// Builds the world the pass tests start from: boot the entry with the modules below, look them up,
// load small tables, then unlock the pass. The steps depend on each other, since Schedule edits a
// row that LoadTable must have added first. InitZuvuNote is not called here, so a test that needs
// claim records calls it itself.
void ZuvuNoteTest::SetUp() {
    // After the world's set-up, which puts the clock back to the real one.
    EntryTest::SetUp();
    engine::Clock::Pin(kInside);
    TestEntry::extraModules = [](VEntry& e) {
        e.AddModule(std::make_shared<MArchiveModule>());
        e.AddModule(std::make_shared<MStatisticsModule>());
        e.AddModule(std::make_shared<MLevelModule>());
        e.AddModule(std::make_shared<MActivityOpenModule>());
        e.AddModule(std::make_shared<MZuvuNoteModule>());
        e.AddModule(std::make_shared<MCropModule>());
    };
    Boot();
    archive = V::ArchiveModule<MArchiveModule>();
    note = V::Module<MZuvuNoteModule>();
    level = V::Module<MLevelModule>();
    LoadTable("Lurix.Activity_openSheetData", Json::array({{{"key", 7}}}));
    Schedule({2027, 3, 1}, 28);
    LoadTable("Lurix.Farmnote_missionSheetData",
              Json::array({Mission(1, T::CompletedLevels, {5}), Mission(2, T::CompletedLevels, {2}),
                           Mission(3, T::FlipHandPokerNum, {3}), Mission(4, T::UseItemNum, {10003, 4}),
                           Mission(11, T::WatchAd, {3}), Mission(12, T::CompletedLevels, {1}),
                           Mission(13, T::EntryLevelNum, {2})}));
    // The rows stand in the order 3, 1, 2, so table order and chapter order differ. The delays are
    // in seconds: 86400 is one day, 259200 three.
    LoadTable("Lurix.Farmnote_activechallengeSheetData",
              Json::array({{{"key", 3}, {"index", 3}, {"delayTime", 259200}, {"mission", {4}}},
                           {{"key", 1}, {"index", 1}, {"delayTime", 0}, {"mission", {1, 2}}},
                           {{"key", 2}, {"index", 2}, {"delayTime", 86400}, {"mission", {3}}}}));
    LoadTable("Lurix.Farmnote_dailychallengeSheetData",
              Json::array({{{"key", 1}, {"mission", {11}}}, {{"key", 2}, {"mission", {12, 13}}}}));
    // Each reward is an item and a count, and {0, 0} stands for none: step 102 has only a paid
    // reward, step 103 has neither.
    LoadTable("Lurix.Farmnote_rewardsSheetData",
              Json::array(
                  {{{"key", 101}, {"progress", 10}, {"freereward", {10001, 100}}, {"paidreward", {10013, 1}}},
                   {{"key", 102}, {"progress", 20}, {"freereward", {0, 0}}, {"paidreward", {10003, 2}}},
                   {{"key", 103}, {"progress", 30}, {"freereward", {0, 0}}, {"paidreward", {0, 0}}}}));
    // Item 10017 has two rows, 20 and 99, which lets a test tell which row a lookup takes.
    LoadTable("Lurix.Farmnote_perksSheetData",
              Json::array({{{"key", 1}, {"perknum", 30}, {"needprop", 10014}},
                           {{"key", 2}, {"perknum", 10}, {"needprop", 10013}},
                           {{"key", 3}, {"perknum", 20}, {"needprop", 10017}},
                           {{"key", 4}, {"perknum", 99}, {"needprop", 10017}}}));
    // The pass was unlocked by an earlier launch.
    auto record = std::make_shared<MActivityOpenDynamicData>(7);
    record->Open();
    archive->activityOpenData.AddData(record);
    V::Module<MActivityOpenModule>()->InitAfterArchiveLoaded();
}

void ZuvuNoteTest::TearDown() {
    engine::Clock::Reset();
    // The hook is static and outlives the test; left set, it would still hold these modules for
    // the next fixture.
    TestEntry::extraModules = nullptr;
    EntryTest::TearDown();
}

void ZuvuNoteTest::LoadTable(const std::string& className, const Json& rows) {
    const Json table = {{"type", className}, {"name", "pass"}, {"rows", rows}};
    ASSERT_NE(V::Pool<VSheetDataPool>()->LoadFromJson(table), nullptr) << className;
}

// The shape of param depends on the type: CompletedLevels takes a count, as in {5}, while
// UseItemNum takes an item and a count, as in {10003, 4}.
Json ZuvuNoteTest::Mission(int32_t key, EZuvuNoteTaskType type, std::vector<int32_t> param, int32_t drops) {
    return {{"key", key},
            {"type", static_cast<int32_t>(type)},
            {"param", param},
            {"reward", {10020, drops}},
            {"desc", 104030}};
}

// The start is year, month, day: {2027, 3, 1} with 28 days runs to midnight on 29 March, which
// already lies outside. The table must hold a row before the call, because front() on an empty
// list is undefined.
void ZuvuNoteTest::Schedule(std::vector<int32_t> start, int32_t days, int32_t deadlineType) {
    // Changed in place: the open record keeps the row it found.
    const auto& row = V::SheetData<Activity_openSheetData>()->rows().front();
    row->key = 7;
    row->func = 7;
    row->condition = 1;
    row->parameter = "1";
    row->open_state = true;
    row->deadline_type = deadlineType;
    row->deadline = std::move(start);
    row->reset = days;
}

// Counts from the pinned time, so calls add up: from 09:00 on 10 March, 86400 seconds lead to
// 09:00 on 11 March.
void ZuvuNoteTest::Advance(int64_t seconds) {
    engine::Clock::Pin(engine::Clock::LocalNow().AddTicks(seconds * engine::DateTime::TicksPerSecond));
}

// The enum value is the index into the counter list; at() throws if the list is too short for it.
int32_t ZuvuNoteTest::Active(EZuvuNoteTaskDataType i) const {
    return archive->currentZuvuNoteActiveTaskStruct()._task_data_list.at(static_cast<size_t>(i));
}
int32_t ZuvuNoteTest::Daily(EZuvuNoteTaskDataType i) const {
    return archive->currentZuvuNoteDailyTaskStruct()._task_data_list.at(static_cast<size_t>(i));
}
void ZuvuNoteTest::SetActive(EZuvuNoteTaskDataType i, int32_t value) {
    archive->_currentZuvuNoteActiveTaskStruct._task_data_list.at(static_cast<size_t>(i)) = value;
}
std::shared_ptr<MZuvuNoteActiveMissionDynamicData> ZuvuNoteTest::ActiveRecord(int32_t key) const {
    return archive->zuvuNoteActiveTaskData.GetData(key);
}
// Keys come in list order, not sorted, so comparing the result also checks the order.
std::vector<int32_t> ZuvuNoteTest::DailyKeys() const {
    std::vector<int32_t> keys;
    for (const auto& r : archive->zuvuNoteDailyTaskData.dynamicDataList) keys.push_back(r->key());
    return keys;
}

}  // namespace Lurix
