// The task module: the first task of a new game, a chain driven through its buildings with
// every event in order, dependents with two pre-tasks, crops, and the launch's catch-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "tests/game/home/FarmFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;
using Keys = std::vector<int32_t>;
using Events = std::vector<std::string>;

class MTaskModuleTest : public FarmTest {};

TEST_F(MTaskModuleTest, ANewGameUnlocksTheSmallestTaskAndRequestsItsBuilding) {
    // The smallest key, not the first row.
    ReplaceTasks(Json::array({TaskRow(100201, 2, 1, 0, {100101}), TaskRow(100101, 1, 2, 60)}));
    RecordEvents();
    Launch();
    EXPECT_EQ(events, (Events{"unchain 100101", "building 1", "request 1"}));
    EXPECT_EQ(tasks()->waitDoTaskKeys(), (Keys{100101}));
    EXPECT_TRUE(tasks()->doingTaskKeys().empty());
    const auto building = buildings()->GetBuildingData(1);
    EXPECT_EQ(building->triggerTaskKey(), 100101);
    EXPECT_EQ(building->costSeconds(), 60);
    EXPECT_EQ(building->costStars(), 2);
    // A second trigger does nothing.
    events.clear();
    tasks()->TryTriggerFirstTask();
    EXPECT_TRUE(events.empty());
}

TEST_F(MTaskModuleTest, FinishingStepsUnlocksNextStepsThenDependentsThenCropsInOrder) {
    archive()->ModifyItemNum(EItem::STAR, 10, true);
    RecordEvents();
    Launch();
    events.clear();

    const auto farmhouse = buildings()->GetBuildingData(1);
    farmhouse->Build();
    EXPECT_EQ(events, (Events{"build 1", "start 100101", "stars 8"}));
    EXPECT_EQ(tasks()->doingTaskKeys(), (Keys{100101}));
    EXPECT_TRUE(tasks()->IsTaskDoing(100101));

    events.clear();
    AdvanceSeconds(60);
    farmhouse->Finish();
    EXPECT_EQ(events, (Events{"built 1", "finish 100101", "unchain 100102", "request 1", "unchain 100201",
                              "building 2", "request 2"}));
    EXPECT_TRUE(tasks()->IsTaskFinish(100101));
    EXPECT_EQ(tasks()->waitDoTaskKeys(), (Keys{100102, 100201}));

    // The last level of the farmhouse: its task finishes, then its crop; the dependent 100301
    // still waits for 100201.
    events.clear();
    farmhouse->Build();
    farmhouse->Finish();
    EXPECT_EQ(events, (Events{"build 1", "start 100102", "stars 5", "built 1", "finish 100102", "crop 11",
                              "complete 1 bonus 0.500000"}));
    EXPECT_FALSE(tasks()->IsTaskUnchain(100301));

    // The second pre-task frees the dependent.
    events.clear();
    const auto barn = buildings()->GetBuildingData(2);
    barn->Build();
    barn->Finish();
    EXPECT_EQ(events, (Events{"build 2", "start 100201", "stars 4", "built 2", "finish 100201",
                              "unchain 100301", "building 3", "request 3", "complete 2 bonus 0.000000"}));
    EXPECT_EQ(tasks()->GetNextTaskKeys(100102), (Keys{100301}));
    EXPECT_EQ(tasks()->GetNextTaskKeys(100201), (Keys{100301}));
    EXPECT_TRUE(tasks()->GetNextTaskKeys(424242).empty());
    EXPECT_EQ(tasks()->finishTaskDYData().size(), 3u);
    // Every finished task left its tracker.
    EXPECT_EQ(tasks()->dirveList().size(), 1u);
}

TEST_F(MTaskModuleTest, ADependentUnlockedFromAPresentedFinishIsMarkedPresented) {
    ReadStores(Json::parse(R"({"taskData": {"dynamicDataList": [
        {"_key": 100101, "_isFinished": true, "_uiUnchainedDraw": true, "_uiFinishedDraw": true},
        {"_key": 100102, "_isFinished": true}, {"_key": 100201, "_isDoing": true}]},
        "buildingData": {"dynamicDataList": [{"_key": 1, "_level": 2},
            {"_key": 2, "_buildDTTicks": 1, "_waitClickFinishDTTick": 1, "_triggerTaskKey": 100201}]}})"));
    Launch();
    tasks()->GetTaskData(100201)->MarkFinishedUIDraw();
    buildings()->GetBuildingData(2)->Finish();
    ASSERT_NE(tasks()->GetTaskData(100301), nullptr);
    EXPECT_TRUE(tasks()->GetTaskData(100301)->uiUncainedDraw());
}

TEST_F(MTaskModuleTest, ALaunchAfterHoursAwayCatchesUpWithoutRaisingFinishesAgain) {
    // Saved before 100201 existed: 100101 finished, 100102 doing, the farmhouse's timer long
    // run out, crop 11 unlocked with its harvest growing for three hours.
    const int64_t threeHoursAgo = Now().AddHours(-3).ticks();
    ReadStores(
        {{"taskData", Json::parse(R"({"dynamicDataList": [
                    {"_key": 100101, "_isFinished": true}, {"_key": 100102, "_isDoing": true},
                    {"_key": 555501, "_isDoing": true}]})")},
         {"buildingData",
          {{"dynamicDataList",
            Json::array({{{"_key", 1},
                          {"_level", 1},
                          {"_buildDTTicks", threeHoursAgo},
                          {"_waitClickFinishDTTick", threeHoursAgo + 60 * engine::DateTime::TicksPerSecond},
                          {"_triggerTaskKey", 100102},
                          {"_costSeconds", 60}}})}}},
         {"cropData",
          {{"dynamicDataList", Json::array({{{"_key", 11}}})},
           {"opened", true},
           {"preGatherTicks", threeHoursAgo}}}});
    RecordEvents();
    Launch();
    // 100101's last finish runs again: its dependent unlocks, no finish is raised, no crop twice.
    EXPECT_EQ(events, (Events{"unchain 100201", "building 2", "request 2"}));
    EXPECT_EQ(tasks()->doingTaskKeys(), (Keys{100102}));
    EXPECT_EQ(tasks()->waitDoTaskKeys(), (Keys{100201}));
    // The task the table lost stays saved and out of the lists.
    EXPECT_NE(archive()->taskData.GetData(555501), nullptr);
    EXPECT_FALSE(tasks()->IsTaskDoing(555501));

    EXPECT_TRUE(buildings()->GetBuildingData(1)->IsFinishable());
    EXPECT_TRUE(crops()->gatherAble());
    EXPECT_EQ(crops()->currenCropPhase(), ECropPhase::Max);
    // The farmhouse is not complete yet: no bonus.
    EXPECT_EQ(crops()->GetCropTotalGold(), 1000 + 3);

    // The tracked task still finishes with its building.
    events.clear();
    buildings()->GetBuildingData(1)->Finish();
    EXPECT_EQ(events, (Events{"built 1", "finish 100102", "complete 1 bonus 0.500000"}));
}

TEST_F(MTaskModuleTest, TheNextStepUnlocksWithoutItsOwnPreTasksAndAMissingStepUnlocksNothing) {
    ReplaceTasks(Json::array(
        {TaskRow(100101, 0, 0, 0), TaskRow(100102, 0, 0, 0, {999999}), TaskRow(100201, 0, 0, 0, {100102})}));
    Launch();
    // Rows without a building unlock and are saved, but nothing moves them: finish by hand.
    const auto first = tasks()->GetTaskData(100101);
    first->_isDoing = true;
    first->Finish();
    EXPECT_TRUE(tasks()->IsTaskUnchain(100102));
    EXPECT_FALSE(tasks()->IsTaskUnchain(100103));
    const auto second = tasks()->GetTaskData(100102);
    second->_isDoing = true;
    testing_support::LogCapture log;
    second->Finish();
    EXPECT_TRUE(tasks()->IsTaskUnchain(100201));
    EXPECT_FALSE(tasks()->IsTaskUnchain(100103));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "can't fing id"), 0) << "the next step is probed quietly";
}

TEST_F(MTaskModuleTest, RecordsMoveOnlyForwardAndIgnoreCallsOutOfOrder) {
    const auto record = std::make_shared<MTaskDynamicData>(100101);
    int raised = 0;
    record->onTaskDoing += engine::Delegate<void(MTaskDynamicData::Ptr)>([&](const auto&) { ++raised; });
    record->onTaskDone += engine::Delegate<void(MTaskDynamicData::Ptr)>([&](const auto&) { ++raised; });
    record->Finish();
    EXPECT_FALSE(record->isFinished());
    record->Start();
    record->Start();
    record->Finish();
    record->Start();
    EXPECT_TRUE(record->isFinished());
    EXPECT_FALSE(record->isDoing());
    EXPECT_EQ(raised, 2);

    const auto fixed = std::make_shared<MTaskDynamicData>(100102);
    fixed->FixFinish();
    EXPECT_TRUE(fixed->isFinished() && fixed->uiUncainedDraw() && fixed->uiFinishedDraw());
    const auto forced = std::make_shared<MTaskDynamicData>(100103);
    forced->_isDoing = true;
    forced->ForceFinish();
    EXPECT_TRUE(forced->isFinished() && !forced->isDoing() && forced->uiFinishedDraw());
}

TEST_F(MTaskModuleTest, ThePlayersStartAndFinishNeedTheFarmScene) {
    Launch();
    // No farm scene is loaded here: nothing starts, nothing waits in the archive.
    tasks()->StartTask(100101);
    tasks()->FinishTask(100101);
    tasks()->StartTask(424242);
    RunFrames(2);
    EXPECT_FALSE(buildings()->GetBuildingData(1)->inBuild());
    EXPECT_EQ(archive()->TodoTask(), nullptr);
}

TEST_F(MTaskModuleTest, RecordsWhoseBuildingOrCropRowIsMissingAreLoggedAndSkipped) {
    ReplaceTasks(Json::array({TaskRow(100101, 77, 1, 0, {}, 78)}));
    ReadStores(Json::parse(R"({"buildingData": {"dynamicDataList": [{"_key": 99, "_level": 3}]},
        "cropData": {"dynamicDataList": [{"_key": 98}], "opened": true}})"));
    testing_support::LogCapture log;
    Launch();
    EXPECT_TRUE(tasks()->IsTaskUnchain(100101));
    EXPECT_EQ(buildings()->GetBuildingData(77), nullptr) << "no record for a building the table lacks";
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "can't fing id:77"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "can't fing id:99"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "can't fing id:98"), 1);
    EXPECT_EQ(buildings()->GetBuildingData(99)->_level, 3) << "left as saved";

    // Its task finishes by hand: the missing crop is logged and stays locked.
    const auto task = tasks()->GetTaskData(100101);
    task->_isDoing = true;
    task->Finish();
    EXPECT_FALSE(crops()->IsCropUnchained(78));
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "can't fing id:78"), 1);
    EXPECT_EQ(crops()->GetCropTotalGold(), 1000);
}

}  // namespace
}  // namespace Lurix
