// Building records and the building module: a construction driven step by step with its events
// in order, the level's ceiling, the older saved list, the start-up repair and the area bonus.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "tests/game/home/FarmFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ZoneRule.h"

namespace Lurix {
namespace {

using engine::Json;

// Checks building records through the farm fixture, from a single construction up to the repair at
// start-up. A record goes through RequestBuild, Build and Finish, with SpeedUp and
// SubductionBuildTime shortening the wait, and the module passes its events on to the log that the
// tests compare. Time moves by AdvanceSeconds or a set wall clock, so waits are exact and instant.
// The table-driven tests tear the fixture down and set it up again after each case, so that no
// record or subscription carries over.
class MBuildingModuleTest : public FarmTest {};

struct Step {
    // "request TASK SECONDS STARS", "build", "speedup", "cut SECONDS", "finish", "wait SECONDS",
    // "reset LEVEL"
    std::string op;
    // What the step must log, complete and in order; an empty list means that the step is refused
    // or silent.
    std::vector<std::string> events;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    // The level after the last step, counted from 0.
    int32_t level;
};

TEST_F(MBuildingModuleTest, AConstructionRunsRequestStartSpeedUpCutAndFinishWithItsEventsInOrder) {
    // Stars are paid by the build, not by the request: with 10 in hand and a price of 2, "build"
    // logs "stars 8", and a price of 0 logs no star line. In the cut case 1800 s with a cut of
    // 1800 would leave nothing, so the cut is refused and the full 1799 + 1 s are needed. From
    // 1801 s the same cut leaves 1 s.
    const std::vector<Case> cases = {
        {"timed, finished once due",
         {{"request 100101 60 2", {"request 1"}},
          {"build", {"build 1", "stars 8"}},
          {"finish", {}},
          {"wait 59", {}},
          {"finish", {}},
          {"wait 1", {}},
          {"finish", {"built 1"}}},
         1},
        {"sped up once, finished at once",
         {{"request 7 600 1", {"request 1"}},
          {"build", {"build 1", "stars 9"}},
          {"speedup", {"speedup 1"}},
          {"speedup", {}},
          {"finish", {"built 1"}},
          {"speedup", {}}},
         1},
        {"cut only while more than the cut is left",
         {{"request 7 1800 0", {"request 1"}},
          {"build", {"build 1"}},
          {"cut 1800", {}},
          {"wait 1799", {}},
          {"finish", {}},
          {"wait 1", {}},
          {"finish", {"built 1"}},
          {"request 8 1801 0", {"request 1"}},
          {"build", {"build 1"}},
          {"cut 1800", {}},
          {"wait 1", {}},
          {"finish", {"built 1", "complete 1 bonus 0.500000"}}},
         2},
        {"no timer: finishable at once, never sped up",
         {{"request 7 -30 3", {"request 1"}},
          {"build", {"build 1", "stars 7"}},
          {"speedup", {}},
          {"finish", {"built 1"}}},
         1},
        {"a repeated request replaces, one during the construction is ignored",
         {{"request 7 600 5", {"request 1"}},
          {"request 8 0 1", {"request 1"}},
          {"build", {"build 1", "stars 9"}},
          {"request 9 600 4", {}},
          {"finish", {"built 1"}}},
         1},
        {"the last level: the bonus is in before the completion, then nothing builds",
         {{"reset 1", {}},
          {"request 7 0 0", {"request 1"}},
          {"build", {"build 1"}},
          {"finish", {"built 1", "complete 1 bonus 0.500000"}},
          {"request 8 0 0", {"request 1"}},
          {"build", {}}},
         2},
        {"a build without a request is free and instant",
         {{"build", {"build 1"}}, {"finish", {"built 1"}}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        archive()->buildingData = {};
        // Given before RecordEvents, so the gift itself is not logged.
        archive()->ModifyItemNum(EItem::STAR, 10, true);
        // The store was just emptied, so this makes a new record at level 0.
        buildings()->UnchainBuilding(1);
        const auto record = buildings()->GetBuildingData(1);
        ASSERT_NE(record, nullptr);
        // The list belongs to the fixture object and survives the TearDown and SetUp between
        // cases.
        events.clear();
        RecordEvents();
        for (const Step& step : c.steps) {
            events.clear();
            std::istringstream in(step.op);
            std::string op;
            // Numbers that a step leaves out stay 0, so "build" or "finish" needs none.
            int64_t a = 0, b = 0, d = 0;
            in >> op >> a >> b >> d;
            if (op == "request")
                record->RequestBuild(static_cast<int32_t>(a), static_cast<float>(b), static_cast<int32_t>(d));
            if (op == "build") record->Build();
            if (op == "speedup") {
                // The return value has to agree with the event: true when the speed-up is logged,
                // false when it is refused.
                EXPECT_EQ(record->SpeedUp(), !step.events.empty()) << step.op;
            }
            if (op == "cut") record->SubductionBuildTime(static_cast<int32_t>(a));
            if (op == "finish") record->Finish();
            if (op == "wait") AdvanceSeconds(a);
            if (op == "reset") record->ResetToLevel(static_cast<int32_t>(a));
            EXPECT_EQ(events, step.events) << step.op;
        }
        EXPECT_EQ(record->level(), c.level);
        // Fresh subscriptions for the next case.
        TearDown();
        // The set-up after the last case is the one that the test framework's own TearDown closes.
        SetUp();
    }
}

TEST_F(MBuildingModuleTest, TheFinishTimeIsTheStartPlusTheDurationInMillisecondsAndANegativeDurationIsNone) {
    buildings()->UnchainBuilding(1);
    const auto record = buildings()->GetBuildingData(1);
    // 1.2345 s are 1234.5 ms and must come out as 1235, so cutting off the fraction would fail
    // here.
    record->RequestBuild(7, 1.2345f, 0);
    record->Build();
    EXPECT_EQ(record->buildDT(), Now());
    EXPECT_EQ(record->waitClickFinishDT().ticks() - record->buildDT().ticks(),
              1235 * engine::DateTime::TicksPerMillisecond);
    AdvanceSeconds(90);
    // The time gone is not capped at the duration: 90 s are reported although the construction was
    // due after little more than one.
    EXPECT_EQ(record->passTime(), 90 * engine::DateTime::TicksPerSecond);

    // A second building is used because the first is still under construction and would ignore a
    // new request.
    buildings()->UnchainBuilding(2);
    const auto free = buildings()->GetBuildingData(2);
    free->RequestBuild(7, -30, 3);
    EXPECT_EQ(free->costSeconds(), 0);
    free->Build();
    // The negative duration was taken as 0, so the construction is due the moment it starts.
    EXPECT_EQ(free->waitClickFinishDT(), free->buildDT());
}

// On the spring change's night a two-hour construction started at 01:50 ends at 04:50 on the
// wall clock, two real hours later, not at 03:50.
TEST_F(MBuildingModuleTest, AConstructionAcrossADaylightSavingChangeTakesItsRealTime) {
    testing_support::ZoneRule zone;
    const auto setWall = testing_support::SetWallClock;
    // The clock jumps from 02:00 to 03:00 that night. Ten minutes run before the jump, and the
    // other 110 minutes counted from 03:00 give 04:50.
    setWall(engine::DateTime(2026, 3, 29, 1, 50));
    buildings()->UnchainBuilding(1);
    const auto record = buildings()->GetBuildingData(1);
    record->RequestBuild(7, 7200, 0);
    record->Build();
    EXPECT_NEAR(static_cast<double>(record->waitClickFinishDT().ticks()),
                static_cast<double>(engine::DateTime(2026, 3, 29, 4, 50).ticks()),
                static_cast<double>(engine::DateTime::TicksPerSecond));
    // Chosen after 03:50, the end that plain wall-clock addition would give, so a calculation that
    // misses the jump would call the building finishable here.
    setWall(engine::DateTime(2026, 3, 29, 3, 55));
    EXPECT_FALSE(record->IsFinishable()) << "an hour and five minutes of real time";
    // The wall clock shows 125 minutes since 01:50, of which the jump accounts for 60.
    EXPECT_NEAR(static_cast<double>(record->passTime()),
                static_cast<double>(65 * engine::DateTime::TicksPerMinute),
                static_cast<double>(engine::DateTime::TicksPerSecond));
    setWall(engine::DateTime(2026, 3, 29, 4, 51));
    EXPECT_TRUE(record->IsFinishable());
    engine::Clock::Reset();
}

TEST_F(MBuildingModuleTest, AStoredLevelAboveTheLastReadsAsTheLastAndIsKept) {
    MBuildingDynamicData record(1);
    record._level = 7;
    EXPECT_EQ(record.level(), 2);
    // Reading level() also writes the capped value back into the record. Building 1 has three
    // levels, so 7 becomes 2.
    EXPECT_EQ(record._level, 2);
    // Without its row the level is left as stored.
    MBuildingDynamicData orphan(99);
    orphan._level = 7;
    EXPECT_EQ(orphan.level(), 7);
}

TEST_F(MBuildingModuleTest, AnOlderArchivesBuildingListIsTakenOverOnlyWhenTheStoreIsEmpty) {
    // The second record has no level, which shows that a sparse older entry is taken over as well.
    ReadStores(Json::parse(R"({"buildingData": {"dynamicDataList": [],
        "dynamicBuildingList": [{"_key": 1, "_level": 1}, {"_key": 2}]}})"));
    ASSERT_NE(buildings()->GetBuildingData(1), nullptr);
    EXPECT_EQ(buildings()->GetBuildingData(1)->level(), 1);
    EXPECT_NE(buildings()->GetBuildingData(2), nullptr);

    ReadStores(Json::parse(R"({"buildingData": {"dynamicDataList": [{"_key": 3}],
        "dynamicBuildingList": [{"_key": 1, "_level": 1}]}})"));
    // The store's one record is enough to leave the old list aside, even for a key that the store
    // lacks.
    EXPECT_EQ(buildings()->GetBuildingData(1), nullptr);
    EXPECT_NE(buildings()->GetBuildingData(3), nullptr);

    // A new building goes into both lists.
    buildings()->UnchainBuilding(2);
    // The old list held building 1 and the store building 3; adding building 2 to both makes two
    // in each.
    EXPECT_EQ(archive()->buildingData.dynamicBuildingList.size(), 2u);
    EXPECT_EQ(archive()->buildingData.dynamicDataList.size(), 2u);
}

struct RepairCase {
    const char* name;
    const char* tasks;     // the saved task records
    const char* building;  // the saved record of building 1
    int32_t level;
    // The task that the building is requested for afterwards, 0 for none.
    int32_t triggerTask;
    // Whether a construction is under way after the start-up.
    bool running;
    int32_t stars;  // left of 10
    // The error line expected word for word, or null when the start-up must not log an error.
    const char* error;
};

TEST_F(MBuildingModuleTest, StartUpRepairsABuildingAgainstItsTasksOnceWithOneErrorLine) {
    // The level wanted is the number of the building's finished tasks: none gives 0, the first
    // gives 1, both give 2. An error line does not always mean a wrong level. In the fourth case
    // the level is 1 as it should be, but the request for the waiting task is missing and is put
    // back. In the last case the finish tick is long past, yet the construction stays open, since
    // start-up does not finish it.
    const std::vector<RepairCase> cases = {
        {"both tasks finished at level 1",
         R"([{"_key":100101,"_isFinished":true},{"_key":100102,"_isFinished":true}])",
         R"({"_key":1,"_level":1})", 2, 0, false, 10,
         "根据任务同步建筑等级,buildKey=1,当前等级=1,应该等级=2"},
        {"both finished at level 2",
         R"([{"_key":100101,"_isFinished":true},{"_key":100102,"_isFinished":true}])",
         R"({"_key":1,"_level":2})", 2, 0, false, 10, nullptr},
        {"next task waiting with its request", R"([{"_key":100101,"_isFinished":true},{"_key":100102}])",
         R"({"_key":1,"_level":1,"_triggerTaskKey":100102,"_costStars":3})", 1, 100102, false, 10, nullptr},
        {"next task waiting without a request", R"([{"_key":100101,"_isFinished":true},{"_key":100102}])",
         R"({"_key":1,"_level":1})", 1, 100102, false, 10,
         "根据任务同步建筑等级,buildKey=1,当前等级=1,应该等级=1"},
        {"waiting task, level ahead", R"([{"_key":100101}])",
         R"({"_key":1,"_level":2,"_triggerTaskKey":100101})", 0, 100101, false, 10,
         "根据任务同步建筑等级,buildKey=1,当前等级=2,应该等级=0"},
        {"task left doing, construction lost: restarted without a second charge",
         R"([{"_key":100101,"_isDoing":true}])", R"({"_key":1,"_level":0})", 0, 100101, true, 10,
         "根据任务同步建筑等级,buildKey=1,当前等级=0,应该等级=0"},
        {"task doing, construction running", R"([{"_key":100101,"_isDoing":true}])",
         R"({"_key":1,"_buildDTTicks":5,"_waitClickFinishDTTick":6,"_triggerTaskKey":100101})", 0, 100101,
         true, 10, nullptr},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the stores are read and the launch runs. Task 100101 costs 2 stars, so a
        // second charge for the restarted construction would leave 8 instead of 10.
        archive()->ModifyItemNum(EItem::STAR, 10, true);
        ReadStores({{"taskData", {{"dynamicDataList", Json::parse(c.tasks)}}},
                    {"buildingData", {{"dynamicDataList", Json::array({Json::parse(c.building)})}}}});
        // Opened right before the launch, so that the errors counted are those of the start-up.
        testing_support::LogCapture log;
        Launch();
        const auto record = buildings()->GetBuildingData(1);
        EXPECT_EQ(record->level(), c.level);
        EXPECT_EQ(record->triggerTaskKey(), c.triggerTask);
        EXPECT_EQ(record->inBuild(), c.running);
        EXPECT_EQ(archive()->GetItemNum(EItem::STAR), c.stars);
        const auto errors = log.Messages(engine::LogLevel::Error);
        EXPECT_EQ(errors.size(), c.error ? 1u : 0u);
        if (c.error && !errors.empty()) {
            EXPECT_EQ(errors[0], c.error);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(MBuildingModuleTest, StartUpCountsCompleteBuildingsBonusAndHooksTheOthersOnce) {
    // Building 1 is at its last level and building 3 is one short of it. Key 99 has no row in the
    // table, and the start-up has to get past it.
    ReadStores(Json::parse(R"({"buildingData": {"dynamicDataList": [
        {"_key": 1, "_level": 2}, {"_key": 3, "_level": 0}, {"_key": 99, "_level": 4}]}})"));
    buildings()->UnchainBuilding(2);
    Launch();
    EXPECT_FLOAT_EQ(buildings()->GetAreaAddation(10001, 101), 0.5f);
    // Building 3 is not complete, so its 0.25 does not count yet.
    EXPECT_FLOAT_EQ(buildings()->GetAreaAddation(10002, 201), 0);
    EXPECT_FLOAT_EQ(buildings()->GetAreaAddation(10001, 102), 0);
    // A scene that the tables do not know gives 0.
    EXPECT_FLOAT_EQ(buildings()->GetAreaAddation(55555, 101), 0);
    // Area 101 brings 0.5 and area 102 nothing, since building 2 is still at level 0.
    EXPECT_FLOAT_EQ(buildings()->GetSceneAddation(10001), 0.5f);

    RecordEvents();
    // Requested in the order 3, 2, 1, so the log shows both which records are hooked and that none
    // is hooked twice.
    buildings()->GetBuildingData(3)->RequestBuild(7, 0, 0);
    buildings()->GetBuildingData(2)->RequestBuild(7, 0, 0);
    buildings()->GetBuildingData(1)->RequestBuild(7, 0, 0);
    // Building 2 was hooked when made and not again by the start-up; the complete one not at all.
    EXPECT_EQ(events, (std::vector<std::string>{"request 3", "request 2"}));

    // Finishing building 3's last construction adds its bonus to its own scene.
    events.clear();
    // The request above had no duration, so Finish takes effect at once and raises building 3 from
    // level 0 to 1, its last.
    buildings()->GetBuildingData(3)->Build();
    buildings()->GetBuildingData(3)->Finish();
    EXPECT_FLOAT_EQ(buildings()->GetAreaAddation(10002, 201), 0.25f);
}

}  // namespace
}  // namespace Lurix
