// The pass module: its window and first-open stamp, the counters and who they count for, the
// chapter unlock with its targets and countdown, the daily draw and the completion tests.
#include <gtest/gtest.h>

#include "game/base/EItem.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"
#include "tests/game/farmnote/ZuvuNoteFixture.h"

namespace Lurix {
namespace {

using D = EZuvuNoteTaskDataType;
using T = EZuvuNoteTaskType;
using engine::DateTime;
using engine::Json;

TEST_F(ZuvuNoteTest, TheWindowOpensAtMidnightStampsOnceAndClosesAtItsEnd) {
    struct Case {
        DateTime now;
        bool open;
        bool stamped;
    };
    // The end is exclusive: the last open moment is one second before it.
    const DateTime end = kStart.AddDays(28);
    const Case cases[] = {
        {kStart.AddSeconds(-1), false, false}, {kStart, true, true},
        {end.AddSeconds(-1), true, true},      {end, false, false},
        {end.AddDays(3), false, false},
    };
    // The cases share one archive, so their order matters. The stamp written at the start is still
    // there one second before the end, and the question at the end itself clears it, as the fourth
    // case expects.
    for (const Case& c : cases) {
        Pin(c.now);
        EXPECT_EQ(note->zuvuNoteIsOpen(), c.open) << c.now.ToString();
        EXPECT_EQ(archive->firstOpenZuvuNoteDateTime().ticks() != 0, c.stamped) << c.now.ToString();
    }
}

TEST_F(ZuvuNoteTest, TheFirstQuestionResetsTheCountersAndLaterOnesKeepThem) {
    // Both lists start with leftovers, 4 in each daily counter and 9 won levels in the cumulative
    // one. The first question clears them and then counts today's login, so LoginDays reads 1 and
    // not 0.
    archive->_currentZuvuNoteDailyTaskStruct._task_data_list = std::vector<int32_t>(22, 4);
    SetActive(D::CompletedLevels, 9);
    ASSERT_TRUE(note->zuvuNoteIsOpen());
    EXPECT_EQ(archive->firstOpenZuvuNoteDateTime(), kInside);
    EXPECT_EQ(Active(D::CompletedLevels), 0);
    EXPECT_EQ(Daily(D::LoginDays), 1);
    EXPECT_EQ(Daily(D::CompletedLevels), 0);

    // An hour later the stamp is already set, so the question resets nothing and the 3 stays.
    SetActive(D::CompletedLevels, 3);
    Advance(3600);
    ASSERT_TRUE(note->zuvuNoteIsOpen());
    EXPECT_EQ(archive->firstOpenZuvuNoteDateTime(), kInside);
    EXPECT_EQ(Active(D::CompletedLevels), 3);
}

TEST_F(ZuvuNoteTest, BackToBackWindowsKeepTheStampAndANewWindowAfterAGapResets) {
    ASSERT_TRUE(note->zuvuNoteIsOpen());
    // The 3 stands for progress that only a reset would wipe, which makes it the marker for both
    // halves of this test.
    SetActive(D::CompletedLevels, 3);
    // The next season starts where this one ends, and nobody asked in between.
    Schedule({2027, 3, 29}, 28);
    Pin(DateTime(2027, 3, 30, 8, 0, 0));
    // The stamp is cleared only by a question asked while the window is closed. None was asked
    // between the two windows, so the new season goes on with the old stamp and the old count.
    ASSERT_TRUE(note->zuvuNoteIsOpen());
    EXPECT_EQ(archive->firstOpenZuvuNoteDateTime(), kInside);
    EXPECT_EQ(Active(D::CompletedLevels), 3);

    // The second window ran 28 days from 29 March and so ended on 26 April. This question falls in
    // the gap and clears the stamp, which lets the May window start from 0.
    Pin(DateTime(2027, 4, 27));
    EXPECT_FALSE(note->zuvuNoteIsOpen());
    Schedule({2027, 5, 1}, 10);
    Pin(DateTime(2027, 5, 2, 8, 0, 0));
    ASSERT_TRUE(note->zuvuNoteIsOpen());
    EXPECT_EQ(archive->firstOpenZuvuNoteDateTime(), DateTime(2027, 5, 2, 8, 0, 0));
    EXPECT_EQ(Active(D::CompletedLevels), 0);
}

TEST_F(ZuvuNoteTest, AScheduleThatIsNotDatedOrHasNoDaysNeverOpens) {
    struct Case {
        int32_t type;
        int32_t days;
        std::vector<int32_t> start;
    };
    // One thing is wrong in each case: zero days, negative days, a type other than 4, and a start
    // date without its day. Each must give a closed window, a total time of 0 and no stamp.
    const Case cases[] = {
        {4, 0, {2027, 3, 1}}, {4, -3, {2027, 3, 1}}, {2, 28, {2027, 3, 1}}, {4, 28, {2027, 3}}};
    for (const Case& c : cases) {
        Schedule(c.start, c.days, c.type);
        EXPECT_FALSE(note->zuvuNoteIsOpen()) << c.type << " " << c.days;
        EXPECT_EQ(note->GetTotalTime(), 0);
        EXPECT_EQ(archive->firstOpenZuvuNoteDateTime().ticks(), 0);
    }
    // A valid schedule is put back first, so the row's open_state flag is the only thing left that
    // can keep the pass closed.
    Schedule({2027, 3, 1}, 28);
    V::SheetData<Activity_openSheetData>()->rows().front()->open_state = false;
    EXPECT_FALSE(note->zuvuNoteIsOpen());
}

TEST_F(ZuvuNoteTest, CountdownsOfTheWindow) {
    const DateTime end = kStart.AddDays(28);
    Pin(end.AddSeconds(-1));
    EXPECT_EQ(note->RemainingTime(), 1);
    EXPECT_EQ(note->LastDayTime(), 1);
    Pin(end.AddDays(-1));
    // LastDayTime counts only within the final 24 hours: exactly one day before the end it is
    // 86400, and a second earlier it is 0.
    EXPECT_EQ(note->LastDayTime(), 86400);
    Pin(end.AddDays(-1).AddSeconds(-1));
    EXPECT_EQ(note->LastDayTime(), 0);
    Pin(end);
    EXPECT_LE(note->LastDayTime(), 0);
    Pin(kStart.AddDays(5).AddHours(12));
    ASSERT_TRUE(note->zuvuNoteIsOpen());
    EXPECT_EQ(note->GetTotalTime(), 28 * 86400);
    // LastDay counts from the first open, not to the window's end. Opened five and a half days
    // late it still reads 28, and two days later 26.
    EXPECT_EQ(note->LastDay(), 28);
    Advance(86400 * 2);
    EXPECT_EQ(note->LastDay(), 26);
}

TEST_F(ZuvuNoteTest, ACounterAddsOnceForEveryMatchingChallengeInProgressAndTheMapCoversEveryIndex) {
    ASSERT_TRUE(note->InitZuvuNote());
    // Missions 1 and 2 both count won levels.
    note->AddZuvuNoteActiveData(D::CompletedLevels, 1);
    // Two records match, yet one call raises the shared counter by 1, not by 2. Otherwise both
    // challenges would advance twice for a single won level.
    EXPECT_EQ(Active(D::CompletedLevels), 1);
    // No stock-draw challenge yet: the cumulative count stays.
    note->AddZuvuNoteActiveData(D::FlipHandPokerNum, 1);
    EXPECT_EQ(Active(D::FlipHandPokerNum), 0);
    // Completed challenges are not in progress.
    ActiveRecord(1)->Complete();
    ActiveRecord(2)->Complete();
    note->AddZuvuNoteActiveData(D::CompletedLevels, 1);
    EXPECT_EQ(Active(D::CompletedLevels), 1);
    // 22 and -1 lie just outside the indexes 0 to 21. Nothing is expected of these calls but that
    // they return.
    note->AddZuvuNoteActiveData(static_cast<D>(22), 1);
    note->AddZuvuNoteActiveData(static_cast<D>(-1), 1);

    // The position in this array is the data type's index, so an entry put in the middle would
    // shift all that follow. Several counters share one type: four for CollectPoker, three for
    // UseItemNum and three for LevelBuyItemNum.
    const T expected[22] = {
        T::LoginDays,       T::EntryLevelNum,  T::CompletedLevels, T::FlipHandPokerNum, T::SpecialAddPokerNum,
        T::ComboReward,     T::UnUseItem,      T::GetCoinNum,      T::UseCoinNum,       T::GetHalcySeedNum,
        T::WatchAd,         T::Energy,         T::CollectPoker,    T::CollectPoker,     T::CollectPoker,
        T::CollectPoker,    T::UseItemNum,     T::UseItemNum,      T::UseItemNum,       T::LevelBuyItemNum,
        T::LevelBuyItemNum, T::LevelBuyItemNum};
    for (int32_t i = 0; i < 22; ++i)
        EXPECT_EQ(MZuvuNoteModule::GetZuvuNoteTaskTypeByTaskDataType(static_cast<D>(i)), expected[i]) << i;
    EXPECT_EQ(MZuvuNoteModule::GetZuvuNoteTaskTypeByTaskDataType(static_cast<D>(22)), T::None);
}

TEST_F(ZuvuNoteTest, ChallengeTypesAnswerOnlyWhileThePassIsOpen) {
    ASSERT_TRUE(note->InitZuvuNote());
    EXPECT_TRUE(note->IsTaskHasTaskType(T::CompletedLevels));
    EXPECT_TRUE(note->IsTaskHasTaskType(T::WatchAd));  // daily
    EXPECT_FALSE(note->IsTaskHasTaskType(T::Energy));
    // Both lists still hold their challenges after the window ends, so the false comes from the
    // closed pass.
    Pin(kStart.AddDays(40));
    EXPECT_FALSE(note->IsTaskHasTaskType(T::CompletedLevels));
}

TEST_F(ZuvuNoteTest, SpentEnergyAndCoinsCountOnlyForAChallengeOfTheirType) {
    // The tables must be changed before InitZuvuNote, which draws the daily challenges from them.
    // Mission 14 is then the only daily one, and no challenge counts spent coins.
    Replace<Farmnote_dailychallengeSheetData>(Json::array({{{"key", 1}, {"mission", {14}}}}));
    auto missions = V::SheetData<Farmnote_missionSheetData>();
    Farmnote_missionSheetData more;
    more.ReadRows(Json::array({Mission(1, T::CompletedLevels, {5}), Mission(2, T::CompletedLevels, {2}),
                               Mission(14, T::Energy, {10})}));
    missions->CopyDataFromOther(more);
    ASSERT_TRUE(note->InitZuvuNote());
    archive->ModifyItemNum(EItem::ENERGY, 30, true);  // a set, not a spending
    // A negative change counts as spending and is added as a positive number: -4 gives 4. The 200
    // coins below are spent too, but no challenge of their type is there to count them.
    archive->ModifyItemNum(EItem::ENERGY, -4, false);
    archive->ModifyItemNum(EItem::GOLD, 500, false);
    archive->ModifyItemNum(EItem::GOLD, -200, false);
    EXPECT_EQ(Daily(D::Energy), 4);
    EXPECT_EQ(Daily(D::UseCoinNum), 0);
    // The energy challenge is a daily one: the cumulative list has no taker.
    EXPECT_EQ(Active(D::Energy), 0);
}

TEST_F(ZuvuNoteTest, TargetsAreTakenAtTheUnlockAndARelaunchKeepsProgress) {
    // The window is opened before the counter is set, because the first open would put the 12 back
    // to 0.
    ASSERT_TRUE(note->zuvuNoteIsOpen());
    SetActive(D::CompletedLevels, 12);
    ASSERT_TRUE(note->InitZuvuNote());
    // A target is the counter at the unlock plus the mission's own number: 12 + 5 = 17 and 12 + 2
    // = 14, so levels won before the unlock don't count towards it.
    EXPECT_EQ(ActiveRecord(1)->paramNew(), 17);
    EXPECT_EQ(ActiveRecord(2)->paramNew(), 14);
    EXPECT_TRUE(archive->isZuvuNoteNewTask());
    EXPECT_EQ(note->curActiveTaskRowData()->index, 1);

    SetActive(D::CompletedLevels, 13);
    // A relaunch: the targets already set stay, a target never set (0) is taken now.
    ActiveRecord(2)->SetParmaNew(0);
    note->InitZuvuNote();
    note->FixActiveTaskData();
    EXPECT_EQ(ActiveRecord(1)->paramNew(), 17);
    // Taken again at a count of 13, the target is 13 + 2 = 15, while the first record keeps its 17
    // although the counter has moved.
    EXPECT_EQ(ActiveRecord(2)->paramNew(), 15);

    // 16 is one short of the first record's 17, and reaching the target exactly is enough.
    SetActive(D::CompletedLevels, 16);
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(1)->isDoing());
    SetActive(D::CompletedLevels, 17);
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(1)->isCompleted());
    EXPECT_TRUE(note->IsMissionComplete());
}

TEST_F(ZuvuNoteTest, ChaptersUnlockAndCountDownFromTheFirstOpen) {
    // Opened at 18:00, so the unlocks below also fall at 18:00 and not at midnight.
    Pin(DateTime(2027, 3, 10, 18, 0, 0));
    ASSERT_TRUE(note->InitZuvuNote());
    EXPECT_EQ(note->curActiveTaskRowData()->index, 1);
    EXPECT_EQ(note->CountDownActiveRefreshTime(), 86400);
    EXPECT_EQ(ActiveRecord(3), nullptr);

    Pin(DateTime(2027, 3, 11, 17, 59, 59));
    EXPECT_EQ(note->CountDownActiveRefreshTime(), 1);
    note->InitZuvuNote();
    EXPECT_EQ(ActiveRecord(3), nullptr);
    Pin(DateTime(2027, 3, 11, 18, 0, 0));
    EXPECT_EQ(note->CountDownActiveRefreshTime(), 0);
    // Cleared here so that the true below can only come from the second chapter's unlock.
    archive->setIsZuvuNoteNewTask(false);
    note->InitZuvuNote();
    ASSERT_NE(ActiveRecord(3), nullptr);
    EXPECT_TRUE(ActiveRecord(3)->isDoing());
    EXPECT_TRUE(archive->isZuvuNoteNewTask());
    // The third chapter starts three days after the first open, on 13 March at 18:00, which is two
    // days from now. Once it has started no chapter is left to wait for, and the countdown answers
    // -1.
    EXPECT_EQ(note->CountDownActiveRefreshTime(), 2 * 86400);

    Pin(DateTime(2027, 3, 13, 18, 0, 0));
    note->InitZuvuNote();
    EXPECT_EQ(note->curActiveTaskRowData()->index, 3);
    EXPECT_EQ(note->CountDownActiveRefreshTime(), -1);
}

TEST_F(ZuvuNoteTest, TheCountdownBeforeTheFirstChapterAndWhileClosed) {
    Replace<Farmnote_activechallengeSheetData>(
        Json::array({{{"key", 1}, {"index", 1}, {"delayTime", 600}, {"mission", {1}}}}));
    // Before the window the countdown is 0. Inside it the first question stamps the open, so the
    // full 600 seconds are still to come and no chapter is current.
    Pin(kStart.AddSeconds(-10));
    EXPECT_EQ(note->CountDownActiveRefreshTime(), 0);
    Pin(kInside);
    EXPECT_EQ(note->CountDownActiveRefreshTime(), 600);
    EXPECT_EQ(note->curActiveTaskRowData(), nullptr);
    Advance(600);
    EXPECT_EQ(note->CountDownActiveRefreshTime(), -1);
    // The chapter becomes current here without a call to InitZuvuNote.
    EXPECT_EQ(note->curActiveTaskRowData()->index, 1);
}

TEST_F(ZuvuNoteTest, TheDailyDrawRunsOnANewCalendarDateAndAvoidsYesterdaysKey) {
    Pin(DateTime(2027, 3, 10, 23, 59, 0));
    ASSERT_TRUE(note->InitDailyTask());
    const auto first = DailyKeys();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], 11);
    // A second call on the same date draws nothing and answers false, and at 23:59 the next draw
    // is 60 seconds away.
    EXPECT_FALSE(note->InitDailyTask());
    EXPECT_EQ(note->GetDailyTaskRefreshTime(), 60);
    // A count left over from the old day, so that the 0 expected in the loop proves a reset.
    archive->_currentZuvuNoteDailyTaskStruct._task_data_list[1] = 5;

    int32_t previous = first[1];
    DateTime day(2027, 3, 11);
    for (int i = 0; i < 6; ++i) {
        // Each pass pins midnight exactly, the first moment of the new date, so a draw that waited
        // for 24 hours to pass since 23:59 would fail on the first one.
        Pin(day);
        ASSERT_TRUE(note->InitDailyTask()) << day.ToString();
        const auto keys = DailyKeys();
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0], 11);  // a slot of one mission repeats
        EXPECT_NE(keys[1], previous);
        EXPECT_EQ(Daily(D::EntryLevelNum), 0);
        EXPECT_EQ(Daily(D::LoginDays), 1);
        EXPECT_TRUE(archive->zuvuNoteDailyTaskData.GetData(keys[1])->isDoing());
        previous = keys[1];
        day = day.AddDays(1);
    }
    // The same date a month later is a new day.
    Pin(DateTime(2027, 4, 16, 10, 0, 0));
    // The loop's last draw was on 16 March, so the day number is equal and only the month differs.
    // Comparing the day alone would miss this draw.
    EXPECT_TRUE(note->InitDailyTask());
}

TEST_F(ZuvuNoteTest, DailyChallengesCompleteOnTheDaysCounters) {
    ASSERT_TRUE(note->InitZuvuNote());
    const auto ad = archive->zuvuNoteDailyTaskData.GetData(11);
    // Index 10 is the watched-ad counter. A daily challenge is held against the day's own count,
    // so 2 falls short and 3 completes it.
    archive->_currentZuvuNoteDailyTaskStruct._task_data_list[10] = 2;
    note->CheckDailyTaskComplete();
    EXPECT_TRUE(ad->isDoing());
    archive->_currentZuvuNoteDailyTaskStruct._task_data_list[10] = 3;
    note->CheckDailyTaskComplete();
    EXPECT_TRUE(ad->isCompleted());
    ad->Finish();
    EXPECT_EQ(ad->GetTaskStatus(), EZuvuNoteTaskStatus::Finish);
    // Finish is the last state: a later Complete must not take the record back to completed.
    ad->Complete();
    EXPECT_TRUE(ad->isFinished());
}

TEST_F(ZuvuNoteTest, RunsOfRanksMatchInOrder) {
    struct Case {
        std::vector<std::vector<int32_t>> runs;
        bool match;
    };
    // The ranks must come in order within one run, but others may lie between them: in 5, 9, 6, 5,
    // 7 the 9 and the second 5 are passed over. Ranks split over two runs do not add up, and empty
    // runs match nothing.
    const Case cases[] = {
        {{{3, 4, 5, 6, 7}, {9}}, true},
        {{{5, 7, 6}}, false},
        {{{}, {}}, false},
        {{}, false},
        {{{5, 9, 6, 5, 7}}, true},
        {{{5, 6}, {6, 7}}, false},
        {{{1, 2}, {13, 5, 6, 7}}, true},
    };
    for (const Case& c : cases) {
        level->count_poker_list = c.runs;
        EXPECT_EQ(note->IsPokerComboMatch({5, 6, 7}), c.match) << testing::PrintToString(c.runs);
    }
}

TEST_F(ZuvuNoteTest, LevelEndTestsAndTheBoughtInLevelGoal) {
    Replace<Farmnote_missionSheetData>(
        Json::array({Mission(1, T::RemainingCardNum, {0}), Mission(2, T::RemainingCardNum, {3}),
                     Mission(3, T::LevelBuyItemNum, {10003, 2}), Mission(4, T::CollectPoker, {2, 1})}));
    Replace<Farmnote_activechallengeSheetData>(
        Json::array({{{"key", 1}, {"index", 1}, {"delayTime", 0}, {"mission", {1, 2, 3, 4}}}}));
    Replace<Farmnote_dailychallengeSheetData>(Json::array());
    ASSERT_TRUE(note->InitZuvuNote());

    // Two cards left match neither the goal of 0 nor that of 3, so both stay open. The test is for
    // the exact number: at least would complete the first, at most the second.
    level->festivalRemainingCardNum = 2;
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(1)->isDoing());
    EXPECT_TRUE(ActiveRecord(2)->isDoing());
    level->festivalRemainingCardNum = 3;
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(2)->isCompleted());
    level->festivalRemainingCardNum = 0;
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(1)->isCompleted());

    note->AddZuvuNoteActiveData(D::BuyWildCard, 1);
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(3)->isDoing());
    note->AddZuvuNoteActiveData(D::BuyWildCard, 1);
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(3)->isCompleted());
    // The cumulative counter reads 0 although two buys have just met the goal of 2, so it cannot
    // be used to tell how many were bought.
    EXPECT_EQ(Active(D::BuyWildCard), 0);

    // A kind that has no counter never completes.
    SetActive(D::GrassPoker, 50);
    note->CheckTaskComplete();
    EXPECT_TRUE(ActiveRecord(4)->isDoing());
}

}  // namespace
}  // namespace Lurix
