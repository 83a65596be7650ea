// The schedule service: unlocks at launch and in play, the master switch, and the two time tests
// on the local clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/records/EventRecords.h"
#include "game/events/MActivityOpenModule.h"
#include "game/home/MTaskModule.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {
namespace {

using F = EActivityOpenFunc;

// Runs the schedule service on a small table covering its unlock conditions. Launch() boots an
// entry, files the rows and six levels, places the player and then runs the service's launch step,
// which unlocks without raising an event. From then on unlocks come from the level and task
// events, and the functions announced are gathered in `raised`. Unlock records live in the
// archive, so the restart test saves, destroys the entry and boots again. The deadline lists
// matter only to the week-day test.
struct Row {
    int key;
    F func;
    int condition;
    std::string parameter;
    bool openState;
    std::vector<int> deadline;
};

class MActivityOpenModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        // Only the hook is set here; booting is left to Launch(), because one test boots several
        // times.
        TestEntry::extraModules = [](VEntry& e) {
            // Loading the stored archive, where there is one, is what lets a second boot see the
            // records written by SaveAll().
            e.AddModule(VArchiveModule::LoadStoredOrNew<MArchiveModule>());
            e.AddModule(std::make_shared<MTaskModule>());
            e.AddModule(std::make_shared<MLevelModule>());
            e.AddModule(std::make_shared<MActivityOpenModule>());
        };
    }
    void TearDown() override {
        engine::Clock::Reset();
        EntryTest::TearDown();
    }

    // Boots with these rows, the player at nextLevel, task 7 finished and task 8 not.
    void Launch(const std::vector<Row>& rows, int32_t nextLevel, bool withLaunchStep = true) {
        // The list belongs to the fixture and outlives a boot, so events from an earlier launch
        // have to be cleared away.
        raised.clear();
        Boot();
        const auto pool = V::PoolModule()->GetLogic<VSheetDataPool>();
        engine::Json table = {{"type", "Lurix.Activity_openSheetData"},
                              {"name", "Activity_open"},
                              {"rows", engine::Json::array()}};
        for (const auto& row : rows) {
            table["rows"].push_back({{"key", row.key},
                                     {"func", static_cast<int>(row.func)},
                                     {"condition", row.condition},
                                     {"parameter", row.parameter},
                                     {"open_state", row.openState},
                                     {"deadline_type", 1},
                                     {"deadline", row.deadline},
                                     {"reset", 0}});
        }
        ASSERT_NE(pool->LoadFromJson(table), nullptr);
        engine::Json levels = {
            {"type", "Lurix.LevelSheetData"}, {"name", "AllLevels"}, {"rows", engine::Json::array()}};
        // Level keys are 100 plus the index, so parameter "104" names the level at index 4, which
        // is passed once the next level is 5.
        for (int index = 1; index <= 6; ++index)
            levels["rows"].push_back({{"key", 100 + index}, {"index", index}});
        ASSERT_NE(pool->LoadFromJson(levels), nullptr);

        archive = V::ArchiveModule<MArchiveModule>();
        archive->setNextLevel(nextLevel);
        // After a restart these records come back with the save, and adding them again would file
        // the same tasks twice.
        if (!archive->taskData.HasData(7)) {
            auto finished = std::make_shared<MTaskDynamicData>(7);
            finished->_isFinished = true;
            archive->taskData.AddData(finished);
            archive->taskData.AddData(std::make_shared<MTaskDynamicData>(8));
        }
        service = V::Module<MActivityOpenModule>();
        // The listener joins before the launch step, so an event raised by that step would land in
        // the list; otherwise the checks for an empty list would prove nothing. Each boot makes a
        // new service, so it is added again every time.
        service->onActivityFuncOpen += [this](F f) { raised.push_back(f); };
        if (withLaunchStep) service->InitAfterArchiveLoaded();
    }
    // Raises the win event without moving the player's next level, so an unlock that follows can
    // only come from the event. The record is on the stack and its pointer is good only during the
    // call.
    void WinLevel(int32_t key) {
        MLevelDynamicData level(key);
        V::Module<MLevelModule>()->onLevelSuccess.Invoke(&level);
    }
    // Walks the enum from 0, so the result is in enum order and not in table order. SuperLottery
    // is the upper bound: a function numbered above it would not be seen.
    std::vector<F> OpenOnes() {
        std::vector<F> out;
        for (int f = 0; f <= static_cast<int>(F::SuperLottery); ++f) {
            if (service->IsOpen(static_cast<F>(f))) out.push_back(static_cast<F>(f));
        }
        return out;
    }

    // Condition 1 waits for a level by key and condition 2 for a task. With the player at 5, the
    // launch step unlocks rows 1, 3 and 7, and the switch then keeps row 7 from counting as open.
    const std::vector<Row> rows = {
        {1, F::TurnTable, 1, "104", true, {}},   // level 4: passed with the player at 5
        {2, F::ToolBasket, 1, "105", true, {}},  // level 5: not yet
        {3, F::Festival, 2, "7", true, {}},      // task 7: finished
        {4, F::Monthly, 2, "8", true, {}},       // task 8: not yet
        {5, F::ZuvuNote, 1, "x5", true, {}},     // not a number: never at launch, watches key 0
        {6, F::Valentine, 1, "999", true, {}},   // no such level row
        {7, F::Christmas, 1, "101", false, {}},  // switched off
        {8, F::SuperLottery, 3, "1", true, {}},  // no such condition
    };
    std::shared_ptr<MArchiveModule> archive;
    std::shared_ptr<MActivityOpenModule> service;
    std::vector<F> raised;
};

TEST_F(MActivityOpenModuleTest, LaunchUnlocksSilentlyAndPlayUnlocksOnce) {
    Launch(rows, 5, false);
    EXPECT_TRUE(OpenOnes().empty()) << "nothing is open before the launch step";
    // Records are made or matched to their rows by the launch step, so before it there is nothing
    // to return.
    EXPECT_EQ(service->GetOpenData(F::TurnTable), nullptr);
    service->InitAfterArchiveLoaded();
    EXPECT_EQ(OpenOnes(), (std::vector<F>{F::TurnTable, F::Festival}));
    EXPECT_TRUE(raised.empty()) << "no event for what unlocks at launch";
    // Switched off: unlocked, its record there, but not open.
    ASSERT_NE(service->GetOpenData(F::Christmas), nullptr);
    // The record's isOpen() tells only that the function was unlocked; the service's IsOpen() also
    // asks for the row's switch.
    EXPECT_TRUE(service->GetOpenData(F::Christmas)->isOpen());
    EXPECT_FALSE(service->IsOpen(F::Christmas));
    EXPECT_EQ(service->GetOpenData(F::None), nullptr);
    EXPECT_EQ(archive->activityOpenData.dynamicDataList.size(), 8u);
    // Eight rows less the three unlocked at launch leaves five still waiting, among them row 8,
    // whose condition nothing can meet.
    EXPECT_EQ(service->trackCount(), 5u);

    WinLevel(104);  // already open: nothing
    WinLevel(105);
    WinLevel(105);  // won twice: one event
    auto task = archive->taskData.GetData(8);
    // The record is marked finished before the event goes out, so a listener reading the record
    // and one reading only its key see the same state.
    task->_isFinished = true;
    V::Module<MTaskModule>()->onTaskFinish.Invoke(task);
    WinLevel(999);  // a level with that key won on any ladder counts in play
    WinLevel(0);    // the unparsable parameter's target
    // The order is that of the events above and not that of the table; the repeated win of 105 and
    // the win of the already open 104 add nothing.
    EXPECT_EQ(raised, (std::vector<F>{F::ToolBasket, F::Monthly, F::Valentine, F::ZuvuNote}));
    EXPECT_FALSE(service->IsOpen(F::SuperLottery));
}

TEST_F(MActivityOpenModuleTest, RecordsOutliveARestartAndNewRowsJoinLocked) {
    // At 3 the player has passed neither level 4 nor level 5, so ToolBasket can open only through
    // the win below.
    Launch(rows, 3);
    WinLevel(105);
    ASSERT_TRUE(service->IsOpen(F::ToolBasket));
    // A record of a row the table no longer has.
    archive->activityOpenData.AddData(std::make_shared<MActivityOpenDynamicData>(99));
    // Destroying the entry drops the archive in memory, so the records must be written out first.
    archive->SaveAll();
    DestroyEntry();

    std::vector<Row> more = rows;
    // Level 6 is still ahead of a player at 3, so the joining row has to stay locked.
    more.push_back({9, F::None, 1, "106", true, {}});
    Launch(more, 3);
    // The player is still at 3, so ToolBasket is open here because of its stored record and not by
    // a fresh test of its condition.
    EXPECT_EQ(OpenOnes(), (std::vector<F>{F::ToolBasket, F::Festival}));
    EXPECT_TRUE(raised.empty());
    // Kept in the save, used for nothing; the new row has a locked record.
    EXPECT_TRUE(archive->activityOpenData.HasData(99));
    ASSERT_TRUE(archive->activityOpenData.HasData(9));
    EXPECT_FALSE(archive->activityOpenData.GetData(9)->isOpen());
    DestroyEntry();

    // A player further on gets the level's unlock without any event.
    engine::KeyValueStore::DeleteKey(VArchiveModule::kArchiveKey);
    Launch(rows, 6);
    EXPECT_TRUE(service->IsOpen(F::ToolBasket));
    EXPECT_TRUE(raised.empty());
}

TEST_F(MActivityOpenModuleTest, TwoRowsOfOneFuncTheFirstAnswers) {
    // Both rows meet their condition and differ only in the switch. The first one, switched off,
    // answers for the function, and the second does not make up for it.
    Launch({{1, F::TurnTable, 1, "101", false, {}}, {2, F::TurnTable, 1, "101", true, {}}}, 5);
    EXPECT_EQ(service->GetOpenData(F::TurnTable)->key(), 1);
    EXPECT_FALSE(service->IsOpen(F::TurnTable));
}

TEST_F(MActivityOpenModuleTest, WeekDeadlineTypeOnTheLocalClock) {
    Launch({{1, F::TurnTable, 1, "101", true, {5, 6, 0}},
            {2, F::ToolBasket, 1, "101", true, {}},
            {3, F::Festival, 1, "101", true, {2, 3, 2}}},
           5);
    // 2027-01-01 is a Friday.
    const struct {
        int day;
        F func;
        // An index into the deadline list and not a day number: Saturday is day 6 but sits at
        // index 1. A day that is not listed gives the list's length, so Wednesday 6 January gives
        // 3, while an empty list gives -1.
        int expected;
    } cases[] = {
        {1, F::TurnTable, 0},   {2, F::TurnTable, 1}, {3, F::TurnTable, 2}, {6, F::TurnTable, 3},
        {1, F::ToolBasket, -1}, {5, F::Festival, 0},  // Tuesday, listed twice: its first index
    };
    for (const auto& c : cases) {
        // The last second of the day still has to count as that day on the local clock.
        engine::Clock::Pin(engine::DateTime(2027, 1, c.day, 23, 59, 59));
        EXPECT_EQ(service->WeekDeadlineType(service->GetOpenData(c.func)), c.expected)
            << "January " << c.day << ", func " << static_cast<int>(c.func);
    }
    EXPECT_EQ(service->WeekDeadlineType(nullptr), -1);
}

TEST_F(MActivityOpenModuleTest, IsInTimeIsAHalfOpenWindowInWholeSeconds) {
    // No rows are needed: the answer comes from the two arguments and the clock alone.
    Launch({}, 1);
    const engine::DateTime start(2027, 3, 1, 18, 0, 0);
    // Elapsed time is cut to whole seconds toward zero and must be at least 0 and below the total.
    // Half a second early becomes 0 and is in, a full second early is -1 and is out, and 86400 of
    // 86400 is out. A total of zero or less leaves no second that could fit.
    const struct {
        int64_t total;
        int64_t nowTicksFromStart;
        bool expected;
    } cases[] = {
        {86400, 0, true},
        {86400, (86400 - 1) * engine::DateTime::TicksPerSecond, true},
        {86400, 86400 * engine::DateTime::TicksPerSecond, false},
        {86400, -engine::DateTime::TicksPerSecond, false},
        {86400, -engine::DateTime::TicksPerSecond / 2, true},  // under a second ahead: truncated to 0
        {0, 0, false},
        {-5, 0, false},
    };
    for (const auto& c : cases) {
        // Negative ticks put the present before the window's start.
        engine::Clock::Pin(start.AddTicks(c.nowTicksFromStart));
        EXPECT_EQ(service->IsInTime(c.total, start), c.expected)
            << "total " << c.total << ", now " << c.nowTicksFromStart << " ticks from the start";
    }
}

}  // namespace
}  // namespace Lurix
