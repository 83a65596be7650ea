// The Festival event's rules under the test clock: its open test for each deadline type, its
// chapters by delay, the ladder kept inside a chapter, and a won level's counters and board reward.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/events/tables/FestivalSheetData.h"
#include "game/play/MPlayGame.h"
#include "tests/game/events/EventsFixture.h"

namespace Lurix {
namespace {

// Drives the Festival event through its deadline types by moving the pinned clock between polls,
// then plays a level on its ladder. A poll of festivalIsOpen() starts a period when one is due: it
// stores the start and the day count in the archive and puts the ladder and the mission counters
// back. InitFestival() builds on that, choosing the chapter by the time since the stored start and
// answering true when it begins a new one. JudgeFestivalLevel() and CheckTaskComplete() then work
// on the chapter chosen, so InitFestival() has to come before them.
constexpr int32_t kFestival = 5;
constexpr int64_t kDay = 86400;

class FestivalTest : public EventsTest {};

TEST_F(FestivalTest, ACycleStartsOnTheFirstPollAndAgainAtOnceWhenItEnds) {
    Schedule({{kFestival, 3, {7}}});
    auto& a = *archive();
    // Progress is set before the first poll, to show that starting the first cycle wipes it just
    // as a later one does.
    a.setFestivalCurLevel(9);
    Counters(4);
    ASSERT_TRUE(festival()->festivalIsOpen());
    const auto start = a.firstOpenFestivalDateTime();
    EXPECT_EQ(start, engine::Clock::LocalNow());
    EXPECT_EQ(a.festivalOpenDays(), 7);
    EXPECT_EQ(a.festivalCurLevel(), 1);
    EXPECT_EQ(CounterSum(), 0);
    EXPECT_EQ(festival()->LastDay(), 7);

    a.setFestivalCurLevel(6);
    a.setFestivalDisplayLevel(8);
    a.setFestivalLoginDays(4);
    Counters(2);
    // One second short of seven days, so this poll must leave the start, the ladder and the
    // counters alone.
    Move(7 * kDay - 1);
    EXPECT_TRUE(festival()->festivalIsOpen());
    EXPECT_EQ(a.firstOpenFestivalDateTime(), start) << "still the first cycle";
    EXPECT_EQ(a.festivalCurLevel(), 6);
    // The second that ends one cycle belongs to the next, so there is no closed moment between
    // them.
    Move(1);
    EXPECT_TRUE(festival()->festivalIsOpen()) << "a new cycle at once";
    EXPECT_EQ(a.firstOpenFestivalDateTime(), engine::Clock::LocalNow());
    EXPECT_EQ(a.festivalCurLevel(), 1);
    EXPECT_EQ(a.festivalDisplayLevel(), 1);
    // The day on which a cycle starts already counts as a login day, so this goes back to 1 and
    // not to 0.
    EXPECT_EQ(a.festivalLoginDays(), 1);
    EXPECT_EQ(CounterSum(), 0);
    EXPECT_TRUE(a.isNewTask());
}

TEST_F(FestivalTest, DaysFromTheFirstOpenEndForGood) {
    Schedule({{kFestival, 2, {3}}});
    ASSERT_TRUE(festival()->festivalIsOpen());
    const auto start = archive()->firstOpenFestivalDateTime();
    EXPECT_EQ(festival()->GetTotalTime(), 3 * kDay);
    Move(3 * kDay - 1);
    EXPECT_TRUE(festival()->festivalIsOpen());
    EXPECT_EQ(festival()->LastDayTime(), 1);
    Move(1);
    EXPECT_FALSE(festival()->festivalIsOpen());
    // The Monthly event, opening next, writes its period's days in the count both share: the
    // finished Festival stays finished.
    archive()->setFestivalOpenDays(30);
    // Three elapsed days would fit into the 30 now in the shared count, so the event must not
    // judge its end by that count alone.
    EXPECT_FALSE(festival()->festivalIsOpen());
    Move(30 * kDay);
    EXPECT_FALSE(festival()->festivalIsOpen());
    EXPECT_EQ(archive()->firstOpenFestivalDateTime(), start) << "no new period";
    // Long past the end the count of days stops at 0 and does not go negative.
    EXPECT_EQ(festival()->LastDay(), 0);
}

TEST_F(FestivalTest, WeekDaysRunFromTheFirstListedDaySeenToMidnightAfterTheLast) {
    // Friday to Sunday, first seen on Saturday at 10:00.
    Schedule({{kFestival, 1, {5, 6, 0}}});
    auto& a = *archive();
    // The expected numbers below hold only if the fixture's clock starts on a Saturday.
    ASSERT_EQ(engine::Clock::LocalNow().dayOfWeek(), 6);
    ASSERT_TRUE(festival()->festivalIsOpen());
    // Friday has gone by unseen, so only Saturday and Sunday are counted.
    EXPECT_EQ(a.festivalOpenDays(), 2);
    // Two days less the ten hours already spent on Saturday: 172800 - 36000 = 136800 seconds, or
    // 38 hours.
    EXPECT_EQ(festival()->GetTotalTime(), 2 * kDay - 10 * 3600) << "to Monday 00:00";
    a.setFestivalCurLevel(4);
    Pin(engine::DateTime(2026, 1, 4, 23, 59, 59));
    EXPECT_TRUE(festival()->festivalIsOpen());
    EXPECT_EQ(festival()->LastDayTime(), 1);
    // The period's end is exclusive, so Monday's first second is already closed.
    Pin(engine::DateTime(2026, 1, 5, 0, 0, 0));
    EXPECT_FALSE(festival()->festivalIsOpen()) << "Monday";
    Pin(engine::DateTime(2026, 1, 7, 12, 0, 0));
    EXPECT_FALSE(festival()->festivalIsOpen()) << "Wednesday";
    // The closed polls on Monday and Wednesday leave the ladder at 4; only the next start, on
    // Friday, puts it back to 1.
    EXPECT_EQ(a.festivalCurLevel(), 4);
    Pin(engine::DateTime(2026, 1, 9, 9, 0, 0));
    ASSERT_TRUE(festival()->festivalIsOpen()) << "the next Friday";
    EXPECT_EQ(a.festivalOpenDays(), 3);
    EXPECT_EQ(a.firstOpenFestivalDateTime(), engine::Clock::LocalNow());
    EXPECT_EQ(a.festivalCurLevel(), 1);
}

// A cycle or a day count of no days is a content fault: the event stays closed instead of
// starting a period that ends at once, and wiping the ladder, at every poll.
TEST_F(FestivalTest, NoDaysKeepTheEventClosedAndTheLadderAsItIs) {
    Schedule({{kFestival, 3, {0}}});
    auto& a = *archive();
    a.setFestivalCurLevel(5);
    Counters(3);
    // One poll could hide a reset that happens on a later one, so the closed answer is asked for
    // many times.
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(festival()->festivalIsOpen());
    EXPECT_EQ(a.festivalCurLevel(), 5);
    // Eighteen counters of 3 each, so none of them was touched.
    EXPECT_EQ(CounterSum(), 18 * 3);
    // Zero ticks means that no start was ever stored.
    EXPECT_EQ(a.firstOpenFestivalDateTime().ticks(), 0);
    EXPECT_FALSE(festival()->InitFestival());
}

TEST_F(FestivalTest, ChaptersUnlockByDelayAndKeepTheLadderInsideThem) {
    Schedule({{kFestival, 3, {7}}});
    // The missions are known by the keys 1 and 2 in the first chapter and 3 and 4 in the second,
    // not by the 0 passed here.
    FestivalChapters({0, kDay, 2 * kDay}, {Mission(0, 3, {1}), Mission(0, 14, {100})});
    auto& a = *archive();
    const auto f = festival();
    ASSERT_TRUE(f->InitFestival());
    ASSERT_NE(f->curRowData(), nullptr);
    EXPECT_EQ(f->curRowData()->index, 1);
    EXPECT_EQ(f->preRowDataLevelCount(), 0);
    EXPECT_EQ(a.festivalCurLevel(), 1);
    ASSERT_EQ(a.festivalTaskData.dynamicDataList.size(), 2u);
    EXPECT_TRUE(f->IsTaskDoing(1) && f->IsTaskDoing(2));
    EXPECT_EQ(f->GetNextMissionTime(), kDay);
    // Level key 3007 falls in the second chapter, 3006 to 3010, which pays 3 even though the first
    // chapter is the current one. A key in no chapter pays 0.
    EXPECT_EQ(f->GetFestivalChaperReward(3007), 3);
    EXPECT_EQ(f->GetFestivalChaperReward(9), 0);

    // A mission reached stays reached through a second look in the same chapter.
    a.setFestivalPassLevelNum(1);
    // One passed level meets the first mission, while the second asks for 100 and stays open, so
    // both states can be seen side by side.
    f->CheckTaskComplete();
    EXPECT_FALSE(f->IsTaskDoing(1));
    EXPECT_TRUE(f->IsTaskDoing(2));
    // False here means that no chapter began, not that the event is closed.
    EXPECT_FALSE(f->InitFestival());
    EXPECT_TRUE(a.festivalTaskData.GetData(1)->isCompleted());
    EXPECT_FALSE(f->IsFestivalMissionFinish());

    // After the chapter's last level the ladder starts it over; the display counts on.
    a.setFestivalCurLevel(6);
    a.setFestivalDisplayLevel(6);
    f->JudgeFestivalLevel();
    // The chapter covers ladder levels 1 to 5, so 6 is one past its end and goes back to the
    // first.
    EXPECT_EQ(a.festivalCurLevel(), 1);

    Move(kDay);
    a.setFestivalPassLevelNum(1);
    ASSERT_TRUE(f->InitFestival()) << "the next day's first look starts chapter 2";
    EXPECT_EQ(f->curRowData()->index, 2);
    EXPECT_EQ(f->preRowDataLevelCount(), 5);
    // Five levels lie before chapter 2, so it starts at ladder level 6, while the displayed level
    // starts again from 1.
    EXPECT_EQ(a.festivalCurLevel(), 6);
    EXPECT_EQ(a.festivalDisplayLevel(), 1);
    EXPECT_EQ(a.festivalPassLevelNum(), 0);
    EXPECT_TRUE(f->IsTaskDoing(3) && f->IsTaskDoing(4));
    // The records of the chapter left behind are removed, not kept beside the new ones.
    EXPECT_EQ(a.festivalTaskData.GetData(1), nullptr);
    a.setFestivalCurLevel(11);
    // Chapter 2 covers levels 6 to 10, so 11 returns to 6 and not to level 1.
    f->JudgeFestivalLevel();
    EXPECT_EQ(a.festivalCurLevel(), 6);

    Move(kDay);
    ASSERT_TRUE(f->InitFestival());
    EXPECT_EQ(f->GetNextMissionTime(), 0) << "the last chapter";
    EXPECT_FALSE(f->InitFestival());
}

TEST_F(FestivalTest, ANewPeriodInTheChapterTheLastOneEndedInKeepsItsRecords) {
    Schedule({{kFestival, 3, {7}}});
    // A delay of 30 days is never reached within a cycle of 7, so the new period is bound to land
    // in chapter 1 again.
    FestivalChapters({0, 30 * kDay}, {Mission(0, 3, {1})});
    auto& a = *archive();
    ASSERT_TRUE(festival()->InitFestival());
    a.setFestivalPassLevelNum(1);
    festival()->CheckTaskComplete();
    Move(7 * kDay);
    a.setFestivalPassLevelNum(1);
    // No poll comes before this, so InitFestival() itself notices the ended period and restarts
    // the counters. It answers false because the chapter is the same, and for that reason the
    // mission records are not rebuilt.
    EXPECT_FALSE(festival()->InitFestival());
    EXPECT_TRUE(a.festivalTaskData.GetData(1)->isCompleted());
    EXPECT_EQ(a.festivalPassLevelNum(), 0) << "the counters restarted with the period";
}

TEST_F(FestivalTest, TheShopBadgeAsksForAnAffordableRowPricedInFestivalItems) {
    LoadTable("Lurix.Festival_shopSheetData", "Festival_shop",
              engine::Json::array(
                  {{{"key", 1}, {"item", {1003}}, {"itemType", 2}, {"needItem", {10012, 5}}},
                   {{"key", 2}, {"item", {10003, 1}}, {"itemType", 1}, {"needItem", {10010, 30}}}}));
    archive()->ModifyItemNum(EItem::HALCY_SEED, 100, true);
    // The second row asks for 30, so 29 is one short and 30 is just enough. The hundred of the
    // other item must not light the badge.
    archive()->ModifyItemNum(EItem::FESTIVAL_ITEM, 29, true);
    EXPECT_FALSE(festival()->IsShopCanExchange());
    archive()->ModifyItemNum(EItem::FESTIVAL_ITEM, 30, true);
    EXPECT_TRUE(festival()->IsShopCanExchange());
}

TEST_F(FestivalTest, AWonLevelAddsItsCountersAndBoardRewardAndCompletesItsMissionsALossNothing) {
    using engine::Json;
    Schedule({{kFestival, 3, {7}}});
    // A chapter of a single level, so one win already runs past its end and sends the ladder back
    // to the start.
    LoadTable("Lurix.Festival_chapterSheetData", "Festival_chapter",
              Json::array({{{"key", 1},
                            {"index", 1},
                            {"delayTime", 0},
                            {"mission", {1, 2, 3}},
                            {"level", {3001}},
                            {"rewards", 4}}}));
    // Missions 1 and 3 count passed levels, asking for one and two. Mission 2 asks for 4 items,
    // which is exactly what one board of this chapter pays.
    LoadTable("Lurix.Festival_missionSheetData", "Festival_mission",
              Json::array({Mission(1, 3, {1}), Mission(2, 10, {4}), Mission(3, 3, {2})}));
    levels()->e_level = ELevel::FestivalLevels;
    const auto lose = Start({Json::array({Card(1, true), Card(2, true)})}, 0, 3001, "FestivalLevels", 3001);
    ASSERT_TRUE(festival()->InitFestival());
    ASSERT_NE(lose, nullptr);
    Values(105, {{1, 206}, {2, 410}});
    Tap(Desk(1));
    // Only one of the two cards has been played, so settling the round by hand now makes it a
    // loss.
    lose->Balance();
    EXPECT_EQ(CounterSum(), 0) << "a lost level adds nothing";
    EXPECT_TRUE(festival()->IsTaskDoing(1));

    const auto win = Replay(3001);
    ASSERT_NE(win, nullptr);
    Values(105, {{1, 206}, {2, 307}});
    Tap(Desk(1));
    Tap(Desk(2));
    // This time both cards are cleared and the round is left to settle by itself, so the rewards
    // are read only after the balance phase is reached.
    ASSERT_TRUE(RunUntil([&] { return win->playPhase() == EPlayPhase::Balabced; }, 120));
    auto& a = *archive();
    EXPECT_EQ(a.festivalPassLevelNum(), 1);
    // Nothing but cards was tapped, so the win also counts among those made without an item.
    EXPECT_EQ(a.festivalUnUseItemPassLevelNum(), 1);
    EXPECT_EQ(a.festivalGetItemNum(), 4) << "one board of the chapter paying 4";
    EXPECT_EQ(a.festivalGetCoinNum(), win->totalBalanceGold());
    EXPECT_TRUE(a.festivalTaskData.GetData(1)->isCompleted());
    EXPECT_TRUE(a.festivalTaskData.GetData(2)->isCompleted());
    EXPECT_TRUE(festival()->IsTaskDoing(3)) << "two levels asked";
    EXPECT_EQ(a.festivalCurLevel(), 1) << "back to the chapter's first level";
    // The displayed level moves on to 2 even though the ladder itself has wrapped round to 1.
    EXPECT_EQ(a.festivalDisplayLevel(), 2);
}

}  // namespace
}  // namespace Lurix
