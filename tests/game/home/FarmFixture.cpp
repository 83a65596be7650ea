// The farm rules fixture.
#include "tests/game/home/FarmFixture.h"

#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/EItem.h"
#include "game/base/MStatisticsModule.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/TaskSheetData.h"

namespace Lurix {

// Boots an entry with the archive and the farm modules over small tables built in memory, with the
// local clock standing at kStart. SetUp ends with the tables loaded but does not run the launch
// steps, so a test can first fill the archive through ReadStores and then call Launch to see how
// start-up treats those records. RecordEvents hooks the modules' delegates and writes into the
// shared events list, which the tests compare and clear. The static state that SetUp changes
// outside the fixture is reset by SetUp or TearDown.
ENGINE_TYPE_DEFINE(TestZuvuNote, "Lurix.Test.TestZuvuNote")

using engine::Json;

// The perks are static, so a test can change them without a handle on the module. An item other
// than the two masters gives 0.
float TestZuvuNote::GetPerkNum(int32_t item) {
    if (item == static_cast<int32_t>(EItem::DOREDOZ_MASTER1)) return perk1;
    if (item == static_cast<int32_t>(EItem::DOREDOZ_MASTER2)) return perk2;
    return 0;
}

void FarmTest::SetUp() {
    TestZuvuNote::open = false;
    TestZuvuNote::perk1 = TestZuvuNote::perk2 = 0;
    // Pinned before the base set-up and the boot, so that a time read during either is already
    // kStart.
    engine::Clock::Pin(kStart);
    EntryTest::SetUp();
    // Set before Boot() and cleared in TearDown: the hook is static and would otherwise carry the
    // farm modules over to the next fixture.
    TestEntry::extraModules = [](VEntry& e) {
        e.AddModule(std::make_shared<MArchiveModule>());
        e.AddModule(std::make_shared<MStatisticsModule>());
        e.AddModule(std::make_shared<TestZuvuNote>());
        e.AddModule(std::make_shared<MTaskModule>());
        e.AddModule(std::make_shared<MBuildingModule>());
        e.AddModule(std::make_shared<MCropModule>());
    };
    Boot();
    LoadFarmTables();
}

// MBuildingModuleTest calls TearDown and SetUp by hand between its cases, so the pair has to work
// repeatedly on one fixture object.
void FarmTest::TearDown() {
    engine::Clock::Reset();
    TestEntry::extraModules = nullptr;
    EntryTest::TearDown();
}

void FarmTest::LoadTable(const std::string& className, const Json& rows) {
    const Json table = {{"type", className}, {"name", "farm"}, {"rows", rows}};
    // A failed ASSERT leaves this helper only; the caller goes on with the next table.
    ASSERT_NE(V::Pool<VSheetDataPool>()->LoadFromJson(table), nullptr) << className;
}

void FarmTest::ReplaceTasks(const Json& rows) {
    TaskSheetData replacement;
    replacement.ReadRows(rows);
    // Copies into the table already loaded, so the object that V::SheetData hands out stays the
    // same one.
    V::SheetData<TaskSheetData>()->CopyDataFromOther(replacement);
}

// Stars come before seconds here, while RequestBuild takes the seconds first.
Json FarmTest::TaskRow(int32_t key, int32_t building, int32_t stars, int32_t seconds,
                       std::vector<int32_t> pre, int32_t crop) {
    return {{"key", key},       {"buildingID", building}, {"star", stars},
            {"times", seconds}, {"preTaskIDS", pre},      {"cropID", crop}};
}

void FarmTest::LoadFarmTables() {
    LoadTable("Lurix.SceneSheetData", Json::array({{{"key", 10001}, {"type", 1}},
                                                   {{"key", 10002}, {"type", 1}},
                                                   {{"key", 20001}, {"type", 2}}}));
    LoadTable("Lurix.AreaSheetData", Json::array({{{"key", 101}, {"sceneID", 10001}},
                                                  {{"key", 102}, {"sceneID", 10001}},
                                                  {{"key", 201}, {"sceneID", 10002}},
                                                  {{"key", 301}, {"sceneID", 20001}}}));
    // Levels count from 0, so maxLevel 3 makes level 2 the last for building 1, and maxLevel 2
    // makes level 1 the last for buildings 2 and 3.
    LoadTable("Lurix.BuildingSheetData",
              Json::array({{{"key", 1}, {"area", 101}, {"maxLevel", 3}, {"addition", 0.5}},
                           {{"key", 2}, {"area", 102}, {"maxLevel", 2}, {"addition", 0}},
                           {{"key", 3}, {"area", 201}, {"maxLevel", 2}, {"addition", 0.25}}}));
    LoadTable("Lurix.TaskSheetData", Json::array({TaskRow(100101, 1, 2, 60), TaskRow(100102, 1, 3, 0, {}, 11),
                                                  TaskRow(100201, 2, 1, 0, {100101}),
                                                  TaskRow(100301, 3, 1, 0, {100102, 100201}, 12)}));
    LoadTable("Lurix.CropsSheetData", Json::array({{{"key", 11}, {"area", 101}, {"income", 3}},
                                                   {{"key", 12}, {"area", 101}, {"income", 2}},
                                                   {{"key", 13}, {"area", 301}, {"income", 100}}}));
}

// Building start-up compares its records with the task records, so the tasks are initialised
// before it. Records read in after this call miss that repair.
void FarmTest::Launch() {
    tasks()->InitAfterSheetLoadComplete();
    buildings()->InitAfterSheetLoadComplete();
    crops()->InitAfterSheetLoadComplete();
    tasks()->TryTriggerFirstTask();
}

void FarmTest::AdvanceSeconds(int64_t seconds) {
    // Counts from the pinned time, so steps add up: 59 and then 1 leave the clock exactly 60 s on,
    // however long the test itself takes.
    engine::Clock::Pin(Now().AddTicks(seconds * engine::DateTime::TicksPerSecond));
}

engine::DateTime FarmTest::Now() const {
    return engine::Clock::LocalNow();
}

void FarmTest::ReadStores(const Json& saved) {
    const auto a = archive();
    // Emptied before the read, so that records of an earlier call cannot linger in a store that
    // the JSON does not mention. Stars given before the call are kept.
    a->taskData = {};
    a->buildingData = {};
    a->cropData = {};
    MArchiveModule::Fields().Read(*a, saved);
}

// The accessors look the module up on each call, so they follow the entry when a test tears down
// and sets up again.
std::shared_ptr<MArchiveModule> FarmTest::archive() {
    return V::ArchiveModule<MArchiveModule>();
}
std::shared_ptr<MTaskModule> FarmTest::tasks() {
    return V::Module<MTaskModule>();
}
std::shared_ptr<MBuildingModule> FarmTest::buildings() {
    return V::Module<MBuildingModule>();
}
std::shared_ptr<MCropModule> FarmTest::crops() {
    return V::Module<MCropModule>();
}

// Handlers are added, not replaced: a second call on the same modules would log the events twice.
void FarmTest::RecordEvents() {
    using Task = MTaskDynamicData::Ptr;
    using Building = MBuildingDynamicData::Ptr;
    const auto note = [this](const char* what) {
        // Generic in the record type, so one lambda serves tasks, buildings and crops; it needs
        // nothing but key().
        return [this, what](const auto& record) {
            events.push_back(std::string(what) + " " + std::to_string(record->key()));
        };
    };
    tasks()->onTaskUnchain += engine::Delegate<void(Task)>(note("unchain"));
    tasks()->onTaskStart += engine::Delegate<void(Task)>(note("start"));
    tasks()->onTaskFinish += engine::Delegate<void(Task)>(note("finish"));
    buildings()->onBuildingUnchain += engine::Delegate<void(Building)>(note("building"));
    buildings()->onBuildRequest += engine::Delegate<void(Building)>(note("request"));
    buildings()->onBuildStart += engine::Delegate<void(Building)>(note("build"));
    buildings()->onBuildSpeedUp += engine::Delegate<void(Building)>(note("speedup"));
    buildings()->onBuildFinish += engine::Delegate<void(Building)>(note("built"));
    // The scene is fixed at 10001, so the logged bonus is meaningful for buildings 1 and 2, whose
    // areas belong to it.
    buildings()->onBuildComplete += engine::Delegate<void(Building)>([this](const Building& record) {
        // The bonus is counted before anyone hears of the completion.
        const float bonus = buildings()->GetAreaAddation(10001, record->row()->area);
        // std::to_string writes six decimals, so a bonus of 0.5 is logged as "0.500000".
        events.push_back("complete " + std::to_string(record->key()) + " bonus " + std::to_string(bonus));
    });
    crops()->onCropUnchain += engine::Delegate<void(std::shared_ptr<MCropDynamicData>)>(note("crop"));
    archive()->onItemChange +=
        engine::Delegate<void(EItem, int32_t, int32_t)>([this](EItem item, int32_t, int32_t) {
            // Logs the total left, not the change: paying 2 out of 10 gives "stars 8".
            if (item == EItem::STAR)
                events.push_back("stars " + std::to_string(archive()->GetItemNum(EItem::STAR)));
        });
}

}  // namespace Lurix
