// The event ladder's rules under the test clock: the skin chosen, the three schedules and their
// editions, the count-downs, the ladder's group arithmetic and the refused Christmas panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPoolModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityModule.h"
#include "game/events/MActivityOpenModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::DateTime;
using engine::Json;

// Puts the event module through launches on pinned dates and reads back what it decides. Launch()
// files schedule rows, runs the schedule service's launch step and then the event module's, which
// chooses the skin. After that the tests poll activityIsOpen(), which does more than answer: a
// poll may start an edition, writing its start and day count to the archive, or close the event
// and drop the skin. Checks on the archive or the skin therefore come after the poll they depend
// on. The archive is kept between launches in one test, so an edition can carry over from one to
// the next.
constexpr int32_t kValentine = 4;
constexpr int32_t kChristmas = 3;

// Condition 1 with parameter "1" asks for the level with key 1, which SetUp has already put behind
// the player, so a row built here unlocks at launch and only `on` decides whether it counts as
// open. `reset` is the length in days for type 4: {2027, 2, 1} with 14 runs from 1 February up to
// 15 February 00:00.
Json Row(int32_t key, int32_t func, int32_t type, Json deadline, int32_t reset = 0, bool on = true) {
    return {{"key", key},       {"func", func},          {"condition", 1},       {"parameter", "1"},
            {"open_state", on}, {"deadline_type", type}, {"deadline", deadline}, {"reset", reset}};
}

class MActivityModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        // The hook has to be set before Boot(), which builds the entry with these modules; the V
        // lookups below would have nothing to find otherwise.
        TestEntry::extraModules = [](VEntry& e) {
            e.AddModule(std::make_shared<MPoolModule>());
            e.AddModule(std::make_shared<MArchiveModule>());
            e.AddModule(std::make_shared<MStatisticsModule>());
            e.AddModule(std::make_shared<MLevelModule>());
            e.AddModule(std::make_shared<MActivityOpenModule>());
            e.AddModule(std::make_shared<MActivityModule>());
        };
        Boot();
        archive = V::ArchiveModule<MArchiveModule>();
        activity = V::Module<MActivityModule>();
        Load("Lurix.LevelSheetData", "AllLevels",
             Json::array({{{"key", 1}, {"index", 1}, {"layout", Json::array({"level_1"})}}}));
        // With the single level at index 1, a next level of 2 means that level is passed.
        archive->setNextLevel(2);
    }
    void TearDown() override {
        // The pinned clock and the module hook are static and would carry over into the next test.
        engine::Clock::Reset();
        TestEntry::extraModules = nullptr;
        EntryTest::TearDown();
    }
    // An ASSERT macro returns from the function it stands in, so a failed load ends this helper
    // but not its caller.
    static void Load(const std::string& type, const std::string& name, const Json& rows) {
        ASSERT_NE(V::Pool<VSheetDataPool>()->LoadFromJson({{"type", type}, {"name", name}, {"rows", rows}}),
                  nullptr);
    }
    // Files the schedule rows and runs both launch steps, as a launch on that day would.
    void Launch(const Json& rows) {
        // A second launch in the same test finds the sheet already in the pool and refills it in
        // place; only the first one has to load it.
        if (const auto table =
                V::Pool<VSheetDataPool>()->GetSheet(Activity_openSheetData::StaticType(), {})) {
            table->ReadRows(rows);
        } else {
            Load("Lurix.Activity_openSheetData", "Activity_open", rows);
        }
        // A launch reads the table afresh: records made from these rows.
        archive->activityOpenData.ClearData();
        // The service goes first because the event module chooses its skin from the functions the
        // service reports open.
        V::Module<MActivityOpenModule>()->InitAfterArchiveLoaded();
        // The module object lives on between launches of one test, so the skin is put back to None
        // and has to be chosen again from the new rows.
        activity->SetActivityTypeForTest(EActivityType::None);
        activity->InitAfterArchiveLoaded();
    }
    // The clock stands still at this moment until the next call, which is why exact seconds can be
    // compared below.
    static void At(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0) {
        engine::Clock::Pin(DateTime(y, mo, d, h, mi, s));
    }

    std::shared_ptr<MArchiveModule> archive;
    std::shared_ptr<MActivityModule> activity;
};

TEST_F(MActivityModuleTest, BothSkinsOpenChooseChristmasAndNeitherOpenWaitsForAnUnlock) {
    At(2027, 1, 6);
    // Valentine is the first row and still loses, so the choice does not follow the table's order.
    Launch(Json::array({Row(1, kValentine, 2, {7}), Row(2, kChristmas, 2, {7})}));
    EXPECT_EQ(activity->activityType(), EActivityType::Christmas);
    EXPECT_EQ(activity->activitySceneId(), 20005);
    EXPECT_EQ(activity->GetActivityPokerBackStyle(), EPokerBackStyle::StyleB);

    // The Christmas row is unlocked but switched off, which is enough to leave the skin to
    // Valentine.
    Launch(Json::array({Row(1, kValentine, 2, {7}), Row(2, kChristmas, 2, {7}, 0, false)}));
    EXPECT_EQ(activity->activityType(), EActivityType::Valentine);
    EXPECT_EQ(activity->activitySceneId(), 20006);

    Launch(Json::array({Row(1, kValentine, 2, {7}, 0, false)}));
    EXPECT_EQ(activity->activityType(), EActivityType::None);
    EXPECT_EQ(activity->activitySceneId(), 20001);
    // An unlock during play takes the skin; a later one of the other skin is not heard.
    activity->OnFuncOpen(static_cast<EActivityOpenFunc>(kValentine));
    // The skin is already taken by the call before, so this one changes nothing even though
    // Christmas wins when both are open at launch.
    activity->OnFuncOpen(static_cast<EActivityOpenFunc>(kChristmas));
    EXPECT_EQ(activity->activityType(), EActivityType::Valentine);
}

// Week days [5, 6, 0], first seen on Friday 1 January 2027 at 20:00.
TEST_F(MActivityModuleTest, AWeekDayPeriodRunsToTheMidnightAfterItsLastDay) {
    At(2027, 1, 1, 20);
    // Guards the premise of the table: 1 January 2027 is day 5 and Sunday is day 0, so the list
    // runs Friday, Saturday, Sunday.
    ASSERT_EQ(DateTime(2027, 1, 1).dayOfWeek(), 5);
    Launch(Json::array({Row(1, kValentine, 1, {5, 6, 0})}));
    ASSERT_TRUE(activity->activityIsOpen());
    EXPECT_EQ(archive->activityOpenDays(), 3);
    EXPECT_EQ(archive->curActivityType(), EActivityType::Valentine);
    // The two count-downs use different ends. lastDay takes off one for each full 24 hours since
    // the first poll on Friday 20:00: Saturday 10:00 is 14 hours on and still gives 3, Saturday
    // 20:00 gives 2. lastDayTime is the seconds left to Monday 00:00 and stays 0 until no more
    // than 86400 remain, so Saturday 23:59:59 gives 0 and Sunday 20:00 gives 14400.
    struct Case {
        int32_t day, hour, minute, second;
        bool open;
        int32_t lastDay, lastDayTime;
    };
    const Case cases[] = {
        {1, 20, 0, 0, true, 3, 0},   {2, 10, 0, 0, true, 3, 0},    {2, 20, 0, 0, true, 2, 0},
        {2, 23, 59, 59, true, 2, 0}, {3, 0, 0, 0, true, 2, 86400}, {3, 20, 0, 0, true, 1, 14400},
        {3, 23, 59, 59, true, 1, 1},
    };
    for (const Case& c : cases) {
        At(2027, 1, c.day, c.hour, c.minute, c.second);
        SCOPED_TRACE(testing::Message()
                     << "day " << c.day << " " << c.hour << ":" << c.minute << ":" << c.second);
        EXPECT_EQ(activity->activityIsOpen(), c.open);
        EXPECT_EQ(activity->LastDay(), c.lastDay);
        EXPECT_EQ(activity->LastDayTime(), c.lastDayTime);
    }
    // Monday 00:00: the period has reached its last midnight; the new edition has no days on a
    // day that is not listed, so the event closes and the skin is dropped.
    archive->setActivityCurLevel(7);
    At(2027, 1, 4);
    // This poll does the closing, so it has to come before the checks on the skin and the archive.
    EXPECT_FALSE(activity->activityIsOpen());
    EXPECT_EQ(activity->activityType(), EActivityType::None);
    EXPECT_EQ(archive->activityOpenDays(), 0);
    // The ladder stood at 7 a moment ago; closing at the period's end also put it back to its
    // first level.
    EXPECT_EQ(archive->activityCurLevel(), 1);
    // The next launch on a listed day starts the next period.
    At(2027, 1, 8, 9);
    // 8 January is a Friday again, so the new period has its full three days.
    Launch(Json::array({Row(1, kValentine, 1, {5, 6, 0})}));
    EXPECT_TRUE(activity->activityIsOpen());
    EXPECT_EQ(archive->activityOpenDays(), 3);
}

TEST_F(MActivityModuleTest, AFixedStartRunsItsDaysAndANewStartDateBeginsAnEdition) {
    const Json feb = Json::array({Row(1, kValentine, 4, {2027, 2, 1}, 14)});
    struct Case {
        int32_t month, day, hour, minute, second;
        bool open;
    };
    // The cases sit on both sides of each edge: the first second of 1 February is in, and the
    // first second of 15 February is out.
    for (const Case& c : {Case{1, 31, 23, 59, 59, false}, Case{2, 1, 0, 0, 0, true},
                          Case{2, 14, 23, 59, 59, true}, Case{2, 15, 0, 0, 0, false}}) {
        At(2027, c.month, c.day, c.hour, c.minute, c.second);
        // A poll that finds the event closed may drop the skin, so each case launches again
        // instead of relying on the one before.
        Launch(feb);
        EXPECT_EQ(activity->activityIsOpen(), c.open) << c.month << "/" << c.day << " " << c.hour;
    }
    At(2027, 2, 10, 12);
    Launch(feb);
    ASSERT_TRUE(activity->activityIsOpen());
    // The stored start is the table's date and not the moment of the first poll, which here was 10
    // February at noon.
    EXPECT_EQ(archive->firstOpenActivityDateTime().ticks(), DateTime(2027, 2, 1).ticks());
    EXPECT_EQ(activity->GetTotalTime(), 14 * 86400);
    // Nine full days have gone since 1 February, and 14 - 9 leaves 5.
    EXPECT_EQ(activity->LastDay(), 5);
    archive->setActivityCurLevel(9);
    EXPECT_TRUE(activity->activityIsOpen());
    EXPECT_EQ(archive->activityCurLevel(), 9) << "the same edition keeps its progress";
    // The table moves the start: the first poll inside the new window starts a new edition.
    At(2027, 3, 2);
    Launch(Json::array({Row(1, kValentine, 4, {2027, 3, 1}, 14)}));
    EXPECT_TRUE(activity->activityIsOpen());
    // Level 9 belonged to the February edition, and the changed start date alone is enough to drop
    // it.
    EXPECT_EQ(archive->activityCurLevel(), 1);
    EXPECT_EQ(archive->firstOpenActivityDateTime().ticks(), DateTime(2027, 3, 1).ticks());
}

TEST_F(MActivityModuleTest, DaysFromFirstOpenLastExactlyThatLongAndStayClosedAfterwards) {
    // Starting at 15:30 shows that this schedule ends at the same time of day and is not rounded
    // to midnight.
    At(2027, 5, 3, 15, 30);
    Launch(Json::array({Row(1, kValentine, 2, {7})}));
    ASSERT_TRUE(activity->activityIsOpen());
    EXPECT_EQ(archive->activityOpenDays(), 7);
    // More than a day is left, so the seconds count-down is not running yet.
    EXPECT_EQ(activity->LastDayTime(), 0);
    At(2027, 5, 10, 15, 29, 59);
    EXPECT_TRUE(activity->activityIsOpen());
    EXPECT_EQ(activity->LastDayTime(), 1);
    EXPECT_EQ(activity->LastDay(), 1);
    // Exactly 7 * 86400 seconds after the start is already outside.
    At(2027, 5, 10, 15, 30);
    EXPECT_FALSE(activity->activityIsOpen());
    EXPECT_EQ(activity->activityType(), EActivityType::None);
    At(2027, 6, 1);
    // The launch chooses the skin afresh, but the archive still holds the start of 3 May, so the
    // same row does not begin a second run.
    Launch(Json::array({Row(1, kValentine, 2, {7})}));
    EXPECT_FALSE(activity->activityIsOpen()) << "the edition's days are spent";
    EXPECT_EQ(activity->LastDay(), 0);
}

TEST_F(MActivityModuleTest, ANewEditionResetsProgressGiftsAndWelcomeButNotTheLevelRecords) {
    At(2027, 5, 3);
    Launch(Json::array({Row(1, kChristmas, 2, {7})}));
    ASSERT_TRUE(activity->activityIsOpen());
    // Each value is moved off its starting state, so that a reset left out would show.
    archive->setActivityCurLevel(13);
    archive->setActivityGiftLevel(3);
    archive->setActivityIsWelcome(true);
    archive->setActivityPayGiftStruct({true, true, true, true, true, true});
    // A level record goes straight into the list, to prove that the edition's reset leaves it
    // there.
    archive->christmasLevelData.dynamicDataList.push_back(std::make_shared<MLevelDynamicData>(1003));
    // Another skin is another edition.
    Launch(Json::array({Row(1, kValentine, 2, {7})}));
    // The clock has not moved and the seven days from 3 May are still running, so the change of
    // skin is what begins the new edition, and it does so at this poll.
    ASSERT_TRUE(activity->activityIsOpen());
    EXPECT_EQ(archive->curActivityType(), EActivityType::Valentine);
    EXPECT_EQ(archive->activityCurLevel(), 1);
    EXPECT_EQ(archive->activityGiftLevel(), 1);
    EXPECT_FALSE(archive->activityIsWelcome());
    const ActivityValentineGiftStruct gifts = archive->activityPayGiftStruct();
    EXPECT_FALSE(gifts.gift_1 || gifts.gift_2 || gifts.gift_free || gifts.gift_3 || gifts.gift_4 ||
                 gifts.gift_free2);
    ASSERT_EQ(archive->christmasLevelData.dynamicDataList.size(), 1u);
    EXPECT_EQ(archive->christmasLevelData.dynamicDataList[0]->key(), 1003);
}

TEST_F(MActivityModuleTest, AnUnknownScheduleKeepsTheEventClosed) {
    At(2027, 5, 3);
    Launch(Json::array({Row(1, kValentine, 3, {7})}));
    // The launch picks the skin from the unlock and the switch without looking at the deadline
    // type. The poll after it meets a type this event does not handle, answers closed and drops
    // the skin, so the two skin checks must stay on either side of it.
    EXPECT_EQ(activity->activityType(), EActivityType::Valentine);
    EXPECT_FALSE(activity->activityIsOpen());
    EXPECT_EQ(activity->activityType(), EActivityType::None);
    EXPECT_EQ(activity->GetTotalTime(), 0);
}

TEST_F(MActivityModuleTest, TheLadderGoesBackToItsGroupsFirstLevelAndAGroupWonWaitsForItsClaim) {
    // Groups hold five levels, and the first of a group is cur - (cur - 1) % 5: 13 gives 13 - 2 =
    // 11, 50 gives 50 - 4 = 46, and a level that is already first, such as 16, stays.
    for (const auto& [cur, after] : {std::pair{13, 11}, {11, 11}, {15, 11}, {16, 16}, {50, 46}, {1, 1}}) {
        archive->setActivityCurLevel(cur);
        activity->ResetActivityLevel();
        EXPECT_EQ(archive->activityCurLevel(), after) << cur;
    }
    // Gift g is due once the ladder stands on level 5g + 1, just past its group: gift 1 at level 6
    // but not at 5, gift 10 at level 51. Gift 2 at level 6 has its own group still to play.
    struct Case {
        int32_t gift, cur;
        bool reward;
    };
    for (const Case& c :
         {Case{1, 6, true}, Case{1, 5, false}, Case{10, 51, true}, Case{2, 6, false}, Case{11, 51, false}}) {
        archive->setActivityGiftLevel(c.gift);
        archive->setActivityCurLevel(c.cur);
        EXPECT_EQ(activity->IsGetReward(), c.reward) << c.gift << ", " << c.cur;
    }
}

TEST_F(MActivityModuleTest, WithNoSkinTheLadderPanelIsNotAskedForAndTheChristmasOneIsRefused) {
    // The capture must exist before the panel calls, since it can only hold what is logged during
    // its life.
    testing_support::LogCapture log;
    activity->SetActivityTypeForTest(EActivityType::None);
    activity->OpenActivityLevelPanel(false, nullptr, {true});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无活动或未知活动None"));
    // The two refusals differ in level: no skin at all is logged as an error, while a Christmas
    // panel that is not registered gives a warning.
    activity->SetActivityTypeForTest(EActivityType::Christmas);
    activity->OpenActivityLevelPanel(false, nullptr, {true});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MActivityChristmasLevelPanel,未注册，无法打开!"));
}

}  // namespace
}  // namespace Lurix
