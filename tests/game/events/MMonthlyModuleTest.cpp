// The Monthly event's rules under the test clock: its first open and the energy it sets, closed
// while the Festival runs (and the product table it chooses), the month check, the task chapters
// and their countdowns, and the energy refill by whole periods.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/events/tables/MonthlySheetData.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;
constexpr int32_t kFestival = 5;
constexpr int32_t kMonthly = 6;
constexpr int64_t kDay = 86400;

// Tables() is a call of its own, not part of the set-up, so a test of the open rules alone can
// skip it and a test with other chapters can load its own instead.
class MonthlyTest : public EventsTest {
  protected:
    void Tables() {
        // Chapter 2 begins 7 days into the period, so mission 203 shows up only in a test that
        // moves the clock at least that far after the first open.
        LoadTable("Lurix.Monthly_taskchapterSheetData", "Monthly_taskchapter",
                  Json::array({{{"key", 1}, {"index", 1}, {"delayTime", 0}, {"mission", {201, 202}}},
                               {{"key", 2}, {"index", 2}, {"delayTime", 7 * kDay}, {"mission", {203}}}}));
        LoadTable("Lurix.Monthly_missionSheetData", "Monthly_mission",
                  Json::array({Mission(201, 3, {1}), Mission(202, 12, {0}), Mission(203, 6, {1})}));
        LoadTable("Lurix.Monthly_levelchapterSheetData", "Monthly_levelchapter",
                  Json::array({{{"key", 1}, {"index", 1}, {"level", {50001, 50002}}, {"rewards", 2}},
                               {{"key", 2}, {"index", 2}, {"level", {50003}}, {"rewards", 5}}}));
        // A row's limit becomes its starting stock: row 1 is expected back from the archive with
        // exchange_num 3, and row 2's itemType comes back as type 2.
        LoadTable(
            "Lurix.Monthly_shopSheetData", "Monthly_shop",
            Json::array(
                {{{"key", 1}, {"item", {10011, 5}}, {"itemType", 1}, {"needItem", {10012, 10}}, {"limit", 3}},
                 {{"key", 2},
                  {"item", {1004}},
                  {"itemType", 2},
                  {"needItem", {10012, 50}},
                  {"unlock", 5},
                  {"limit", 1}}}));
    }
    int32_t Energy() { return archive()->GetItemNum(EItem::ENERGY); }
};

TEST_F(MonthlyTest, TheFirstOpenStartsAPeriodAndSetsTheEnergyToItsCap) {
    Schedule({{kMonthly, 3, {30}}});
    Tables();
    auto& a = *archive();
    // Each value starts away from what an opening writes, so the checks below pass only if the
    // open question itself resets them: energy 2 becomes 5, level 7 becomes 1, login days 3 become
    // 1 and the filled counters sum to 0.
    a.ModifyItemNum(EItem::ENERGY, 2, true);
    a.setFestivalCurLevel(7);
    a.setFestivalDisplayLevel(9);
    a.setFestivalLoginDays(3);
    Counters(2);
    ASSERT_TRUE(monthly()->monthlyIsOpen());
    EXPECT_EQ(Energy(), 5);
    EXPECT_EQ(a.festivalCurLevel(), 1);
    EXPECT_EQ(a.festivalDisplayLevel(), 1);
    EXPECT_EQ(a.festivalLoginDays(), 1);
    EXPECT_EQ(a.festivalOpenDays(), 30);
    EXPECT_EQ(CounterSum(), 0);
    // The 1 marks the running period. If the question 40 days later, past the 30 scheduled days,
    // began a new one, the energy would read 5 again.
    a.ModifyItemNum(EItem::ENERGY, 1, true);
    Move(40 * kDay);
    EXPECT_TRUE(monthly()->monthlyIsOpen()) << "the month check, not the open test, starts periods";
    EXPECT_EQ(Energy(), 1);

    // The launch step: the cap, the stock, the chapters and the first task chapter's missions.
    Move(-40 * kDay);
    // True means that a task chapter was started, here the first with missions 201 and 202. The
    // repeat at the same moment finds it running and answers false. The refill lock is expected
    // off with the energy at 1, below the cap of 5.
    ASSERT_TRUE(monthly()->InitMonthly());
    EXPECT_FALSE(monthly()->isCountDownLock);
    EXPECT_EQ(a.currentMonthlyShopList().GetDataByKey(1).exchange_num, 3);
    EXPECT_EQ(a.currentMonthlyShopList().GetDataByKey(2).type, 2);
    ASSERT_NE(monthly()->curLevelRowData(), nullptr);
    EXPECT_EQ(monthly()->curLevelRowData()->index, 1);
    // The level is looked up across the chapters, not just in the current one: 50003 belongs to
    // chapter 2, and its reward of 5 is found while chapter 1 is current.
    EXPECT_EQ(monthly()->GetMonthlyChaperReward(50003), 5);
    ASSERT_NE(monthly()->curTaskRowData(), nullptr);
    EXPECT_TRUE(monthly()->IsTaskDoing(201) && monthly()->IsTaskDoing(202));
    EXPECT_FALSE(monthly()->InitMonthly()) << "a second look keeps the records";
}

TEST_F(MonthlyTest, ClosedWhileTheFestivalRunsAndTheProductTableFollowsIt) {
    Schedule({{kFestival, 3, {7}}, {kMonthly, 3, {30}}});
    LoadTable("Lurix.ProductSheetData", "product_A", Json::array({{{"key", 1}, {"googleplay", "a"}}}));
    LoadTable("Lurix.ProductSheetData", "product_B", Json::array({{{"key", 1}, {"googleplay", "b"}}}));
    // Both product tables hold key 1 and differ only in the text, which shows which one is in use
    // after the question. A closed answer also leaves the first-open stamp at 0, so no period has
    // begun.
    EXPECT_FALSE(monthly()->monthlyIsOpen());
    EXPECT_EQ(V::SheetData<ProductSheetData>()->rows().front()->googleplay, "b");
    EXPECT_EQ(archive()->firstOpenMonthlyDateTime().ticks(), 0);
}

TEST_F(MonthlyTest, ARunningMonthlyEventReadsProductA) {
    // The false in the Festival's entry is the only difference from the schedule of the test
    // above, and it turns both answers round: Monthly is open and product_A is read.
    Schedule({{kFestival, 3, {7}, false}, {kMonthly, 3, {30}}});
    LoadTable("Lurix.ProductSheetData", "product_A", Json::array({{{"key", 1}, {"googleplay", "a"}}}));
    LoadTable("Lurix.ProductSheetData", "product_B", Json::array({{{"key", 1}, {"googleplay", "b"}}}));
    EXPECT_TRUE(monthly()->monthlyIsOpen());
    EXPECT_EQ(V::SheetData<ProductSheetData>()->rows().front()->googleplay, "a");
}

class NoEnergyRowTest : public MonthlyTest {
  protected:
    // Set in the constructor because gtest builds the fixture object before it calls SetUp, so the
    // flag is already false when the set-up runs.
    NoEnergyRowTest() { energyRow = false; }
};

TEST_F(NoEnergyRowTest, TheMonthlyEventStaysClosedWithOneContentError) {
    Schedule({{kMonthly, 3, {30}}});
    testing_support::LogCapture log;
    // The second question shows that the missing row is reported once, not once per question, and
    // that neither question stamps a period.
    EXPECT_FALSE(monthly()->monthlyIsOpen());
    EXPECT_FALSE(monthly()->monthlyIsOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no row 10011"), 1);
    EXPECT_EQ(archive()->firstOpenMonthlyDateTime().ticks(), 0);
}

TEST_F(MonthlyTest, ANewMonthRestartsThePeriodReseedsTheStockAndStartsTheFirstTaskChapter) {
    Pin(engine::DateTime(2026, 2, 10, 12, 0, 0));
    Schedule({{kMonthly, 3, {30}}});
    Tables();
    auto& a = *archive();
    ASSERT_TRUE(monthly()->InitMonthly());
    Move(8 * kDay);
    ASSERT_TRUE(monthly()->InitMonthly()) << "the second task chapter after 7 days";
    EXPECT_TRUE(monthly()->IsTaskDoing(203));
    // This is a copy of the list, so the sold-out row reaches the archive only through the setter
    // two lines down.
    auto stock = a.currentMonthlyShopList();
    stock.SetMonthlyShopData({1, 0, 1});
    a.setCurrentMonthlyShopList(stock);
    a.setFestivalCurLevel(4);
    a.setMonthlyEntryGameNum(6);
    // One second before the month ends the check must change nothing, so the level set to 4 above
    // survives.
    Pin(engine::DateTime(2026, 2, 28, 23, 59, 59));
    monthly()->CountDownResetAll();
    EXPECT_EQ(a.festivalCurLevel(), 4) << "the same month";
    // About 18 and a half days have passed since 10 February, fewer than the 30 scheduled, so it
    // is the calendar month that restarts the period. The new stamp is the moment of the check,
    // 00:00:30, not midnight.
    Pin(engine::DateTime(2026, 3, 1, 0, 0, 30));
    monthly()->CountDownResetAll();
    EXPECT_EQ(a.firstOpenMonthlyDateTime(), engine::Clock::LocalNow());
    EXPECT_EQ(a.festivalCurLevel(), 1);
    EXPECT_EQ(a.monthlyEntryGameNum(), 0);
    EXPECT_EQ(a.currentMonthlyShopList().GetDataByKey(1).exchange_num, 3)
        << "sold out in February, stocked in March";
    // Chapters count from the new stamp, so day 0 brings chapter 1 back, and the record of 203
    // from the old period is gone instead of staying beside it.
    EXPECT_TRUE(monthly()->IsTaskDoing(201));
    EXPECT_EQ(a.monthlyTaskData.GetData(203), nullptr);
}

TEST_F(MonthlyTest, DaysAndSecondsToTheMonthsEnd) {
    Schedule({{kMonthly, 3, {30}}});
    struct Case {
        engine::DateTime now;
        int32_t lastDay, seconds;
    };
    // LastDay leaves out the current day while the seconds include what is left of it: on 1
    // February 2025 that is 28 - 1 = 27 days but 28 full days of seconds. The 2024 row adds the
    // leap day to both.
    const Case cases[] = {{engine::DateTime(2025, 1, 31, 0, 0, 0), 0, 86400},
                          {engine::DateTime(2025, 1, 31, 23, 0, 0), 0, 3600},
                          {engine::DateTime(2025, 2, 1, 0, 0, 0), 27, 28 * 86400},
                          {engine::DateTime(2024, 2, 1, 0, 0, 0), 28, 29 * 86400}};
    for (const Case& c : cases) {
        Pin(c.now);
        EXPECT_EQ(monthly()->LastDay(), c.lastDay) << c.now.ToString();
        EXPECT_EQ(monthly()->CountDownMonthlyTime(), c.seconds) << c.now.ToString();
    }
}

TEST_F(MonthlyTest, TheTaskCountdownEndsAtTheNextChapterOrAtTheMonthsEnd) {
    Pin(engine::DateTime(2026, 4, 1, 0, 0, 0));
    Schedule({{kMonthly, 3, {30}}});
    // Day 3 falls inside April's 30 days and day 40 outside, so the table gives one countdown of
    // each kind.
    LoadTable("Lurix.Monthly_taskchapterSheetData", "Monthly_taskchapter",
              Json::array({{{"key", 1}, {"index", 1}, {"delayTime", 0}, {"mission", {1}}},
                           {{"key", 2}, {"index", 2}, {"delayTime", 3 * kDay}, {"mission", {2}}},
                           {{"key", 3}, {"index", 3}, {"delayTime", 40 * kDay}, {"mission", {3}}}}));
    ASSERT_TRUE(monthly()->InitMonthly());
    EXPECT_EQ(monthly()->GetNextMissionTime(), 3 * kDay);
    Move(kDay);
    EXPECT_EQ(monthly()->CountDownMonthlyMissionTime(), 2 * kDay);
    Move(2 * kDay);
    ASSERT_TRUE(monthly()->InitMonthly());
    // Asked on day 3, this still gives 30 days, so it is a distance from the period's start. The
    // countdown takes off the time already gone: 30 - 3 = 27 days.
    EXPECT_EQ(monthly()->GetNextMissionTime(), 30 * kDay) << "April ends before day 40";
    EXPECT_EQ(monthly()->CountDownMonthlyMissionTime(), 27 * kDay);
}

class EnergyTest : public MonthlyTest {
  protected:
    void SetUp() override {
        MonthlyTest::SetUp();
        Schedule({{kMonthly, 3, {30}}});
        ASSERT_TRUE(monthly()->monthlyIsOpen());
        monthly()->InitMonthly();
    }
    // Energy owned, the refill begun that many seconds ago.
    void Begin(int32_t energy, double secondsAgo) {
        archive()->ModifyItemNum(EItem::ENERGY, energy, true);
        // A refill that reached the cap leaves the lock on, and the countdown then answers -1, so
        // it is released here before each new case.
        monthly()->isCountDownLock = false;
        // Seconds are turned into ticks before the cast, which keeps the half second of a value
        // such as 100.5.
        archive()->setEnergyCountDownBeginDateTime(engine::Clock::LocalNow().AddTicks(
            -static_cast<int64_t>(secondsAgo * engine::DateTime::TicksPerSecond)));
    }
    int64_t BeginAgo() {
        return (engine::Clock::LocalNow().ticks() - archive()->energyCountDownBeginDateTime().ticks()) /
               engine::DateTime::TicksPerSecond;
    }
};

TEST_F(EnergyTest, WholePeriodsRefillUpToTheCapAndTheFullCountdownStandsStill) {
    // With a period of 900 s, 2000 s hold two whole ones: 3 + 2 = 5 reaches the cap, and the begin
    // moves on by 1800 s. The call that fills the energy answers a full period and sets the lock;
    // the next one answers -1.
    Begin(3, 2000);
    EXPECT_EQ(monthly()->CountDownEnergy(), 900);
    EXPECT_EQ(Energy(), 5);
    EXPECT_TRUE(monthly()->isCountDownLock);
    EXPECT_EQ(BeginAgo(), 200) << "moved 1800 s on";
    EXPECT_EQ(monthly()->CountDownEnergy(), -1);

    Begin(1, 1800);
    EXPECT_EQ(monthly()->CountDownEnergy(), 900);
    EXPECT_EQ(Energy(), 2) << "exactly two periods hold one whole one before the now";
    EXPECT_EQ(BeginAgo(), 900);
    // Exactly 900 s after the begin the countdown stands at 0 and grants nothing yet. A period
    // must be passed, not just reached, hence the move of one second before the third energy.
    EXPECT_EQ(monthly()->CountDownEnergy(), 0);
    Move(1);
    monthly()->CountDownEnergy();
    EXPECT_EQ(Energy(), 3) << "the next point a poll later";

    // 799.5 s remain, and the fraction is cut off, not rounded up.
    Begin(2, 100.5);
    EXPECT_EQ(monthly()->CountDownEnergy(), 799);
    EXPECT_EQ(Energy(), 2);

    // A year away is counted at once.
    Begin(0, 365.0 * 86400);
    monthly()->CountDownEnergy();
    EXPECT_EQ(Energy(), 5);
}

TEST_F(EnergyTest, ThePassPerkShortensThePeriod) {
    // The perk shortens the period only with the pass open and a perk item owned: 900 * (1 - 0.2)
    // = 720. Owning both items gives 720 again, so the cut is not applied twice.
    TestZuvuNoteModule::perk = 0.2f;
    TestZuvuNoteModule::open = true;
    EXPECT_EQ(monthly()->GetEnergyCountDownTime(), 900) << "no perk owned";
    archive()->ModifyItemNum(EItem::ENERGETIC1, 1, true);
    EXPECT_EQ(monthly()->GetEnergyCountDownTime(), 720) << "the first perk";
    TestZuvuNoteModule::open = false;
    EXPECT_EQ(monthly()->GetEnergyCountDownTime(), 900) << "the pass closed";
    TestZuvuNoteModule::open = true;
    archive()->ModifyItemNum(EItem::ENERGETIC2, 1, true);
    EXPECT_EQ(monthly()->GetEnergyCountDownTime(), 720);
    // The shortened period also drives the refill: 1500 s hold two periods of 720 s, which leaves
    // 60 s on the clock.
    Begin(3, 1500);
    EXPECT_EQ(monthly()->CountDownEnergy(), 720);
    EXPECT_EQ(Energy(), 5);
    EXPECT_EQ(BeginAgo(), 60) << "moved 1440 s on";
}

}  // namespace
}  // namespace Lurix
