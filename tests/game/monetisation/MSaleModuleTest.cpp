// The sale verdict over the six triggers and its limits, and the running offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/monetisation/tables/Sale_configSheetData.h"
#include "game/rewards/MLotteryModule.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/ScopedHandler.h"

namespace Lurix {
namespace {

// Puts the lottery's state under the test's control. It starts closed, which keeps the sale rows
// that depend on the lottery out of the verdict until a test opens it.
class OpenLottery : public MLotteryModule {
    ENGINE_TYPE(OpenLottery, MLotteryModule)
    bool LotteryIsOpen() override { return open; }
    bool open = false;
};
ENGINE_TYPE_DEFINE(OpenLottery, "Lurix.Test.OpenLottery")

engine::Json Row(int32_t key, int32_t type, std::vector<int32_t> values, int32_t position = 1) {
    // The position is matched against the last argument of JudgeSaleOrNot(), so rows that are
    // otherwise equal can belong to different places in the game.
    return {{"key", key}, {"appearType", type}, {"appearValue", values}, {"position", position}};
}

// The tests feed facts to JudgeSaleOrNot(), which collects candidate rows, and then ask
// JudgeOpenSalePanel() for the one row to offer. The limits it applies are read from the archive,
// so tests set them there directly.
class MSaleModuleTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        lottery = std::make_shared<OpenLottery>();
        VEntry::instance()->AddModule(lottery);
        sales = V::Module<MSaleModule>();
        sales->Initialize();
        Sheet<Sale_configSheetData>(
            {{{"key", 1001}, {"param", 2}}, {{"key", 1002}, {"param", 3}}, {{"key", 1003}, {"param", 5}}});
        // The rows overlap so that facts can collide: 10 matches both 1001 and 1002, 5002 and 5003
        // share the value 3, and the window of 6002 lies inside that of 6001. 3001 and 3003 differ
        // in position alone.
        Sheet<SaleSheetData>({Row(1001, 1, {5, 10}), Row(1002, 1, {10}), Row(1005, 1, {12}),
                              Row(2001, 2, {3}), Row(3001, 3, {10001, 500}), Row(3002, 3, {10003, 0}),
                              Row(3003, 3, {10001, 500}, 3), Row(4001, 4, {5}), Row(5001, 5, {7}),
                              Row(5002, 5, {3}), Row(5003, 5, {3}), Row(6001, 6, {261201, 261231}),
                              Row(6002, 6, {261228, 261230}), Row(7001, 9, {4})});
        // Five levels since the last offer are enough to keep the level limit out of the way;
        // tests of that limit lower the number themselves.
        a().setLastSalePassedLevelNum(5);
    }
    void TearDown() override {
        engine::Clock::SetOffset(0);
        GameTest::TearDown();
    }
    template <class T>
    static void Sheet(const engine::Json& rows) {
        V::Pool<VSheetDataPool>()->GetSheet(T::StaticType(), {})->ReadRows(rows);
    }
    static MArchiveModule& a() { return *V::ArchiveModule<MArchiveModule>(); }
    // Returns the key of the offered row, or 0 for none, which no row in the table uses. It also
    // checks that a verdict uses up the candidates, since leftovers would leak into the next
    // judgement.
    int32_t Verdict() {
        const auto row = sales->JudgeOpenSalePanel();
        EXPECT_TRUE(sales->candidates().empty());
        return row ? row->key : 0;
    }

    std::shared_ptr<MSaleModule> sales;
    std::shared_ptr<OpenLottery> lottery;
};

TEST_F(MSaleModuleTest, TheVerdictKeepsTheHighestOfTypesOneToFourAndOffersOnlyALoneRow) {
    struct Case {
        const char* what;
        // Each fact is a separate JudgeSaleOrNot() call, made in this order before a single
        // verdict.
        std::vector<std::pair<int32_t, std::vector<int32_t>>> facts;
        int32_t offered;
    };
    // Among types 1 to 4 the higher type displaces the lower, so 4001 is left alone when 10 fits
    // its step of 5, while 12 does not. Value 10 for type 1 leaves two rows and hence no offer.
    // The type-5 row from an earlier call stays beside 2001, which also makes two. For type 3 the
    // owned count 0 meets the threshold 0 and 1 exceeds it. Date 261229 lies in both type-6
    // windows, and 6002 wins with three days against a month.
    const std::vector<Case> cases{
        {"a lone type-1 row", {{1, {12}}}, 1005},
        {"type 4 beats type 1", {{1, {12}}, {4, {10}}}, 4001},
        {"two type-1 rows cancel each other", {{1, {10}}}, 0},
        {"type 2 with a type 5 from an earlier call", {{5, {7}}, {2, {3}}}, 0},
        {"type 3 when the player owns at most the threshold", {{3, {10003, 0}}}, 3002},
        {"type 3 above the threshold", {{3, {10003, 1}}}, 0},
        {"type 4 off its step", {{4, {12}}}, 0},
        {"type 5 takes the smallest day, first in table order", {{5, {7}}, {5, {3}}}, 5002},
        {"type 5 beats type 6", {{6, {261229}}, {5, {7}}}, 5001},
        {"type 6 takes the narrowest window", {{6, {261229}}}, 6002},
        {"type 6 outside every window", {{6, {270105}}}, 0},
        {"an unknown type matches as contains but has no rule", {{9, {4}}}, 0},
        {"no candidate", {}, 0},
    };
    // All cases run in one fixture. That works because a verdict empties the candidates and
    // nothing calls RecordAutoOffer(), so no limit builds up from one case to the next.
    for (const Case& c : cases) {
        for (const auto& [type, values] : c.facts) sales->JudgeSaleOrNot(type, values, 1);
        EXPECT_EQ(Verdict(), c.offered) << c.what;
    }
}

TEST_F(MSaleModuleTest, LimitsOfTypesOneToFour) {
    // Too few levels since the last offer.
    a().setLastSalePassedLevelNum(1);
    // The value 12 matches row 1005 alone, so without a limit it would be offered; every 0 in this
    // test comes from the limit just set.
    sales->JudgeSaleOrNot(1, {12}, 1);
    EXPECT_EQ(Verdict(), 0);
    // Two levels are enough, so from here on the level limit no longer hides the effect of the
    // day's list.
    a().setLastSalePassedLevelNum(2);
    // Offered today already.
    a().SaleShowedToday = {1005};
    sales->JudgeSaleOrNot(1, {12}, 1);
    EXPECT_EQ(Verdict(), 0);
    // The day's list empties once the stamp is from another day.
    a().setLastVisitSaleShowenTodayTime(a().currentLocalDT().AddDays(-1));
    // Yesterday's stamp makes the verdict clear the list before consulting it, so 1005 may be
    // offered again, and the stamp moves to today.
    sales->JudgeSaleOrNot(1, {12}, 1);
    EXPECT_EQ(Verdict(), 1005);
    EXPECT_TRUE(a().SaleShowedToday.empty());
    EXPECT_EQ(a().LastVisitSaleShowenTodayTime().date(), a().currentLocalDT().date());
    // The daily cap.
    a().SaleShowedToday = {1, 2, 3};
    sales->JudgeSaleOrNot(1, {12}, 1);
    EXPECT_EQ(Verdict(), 0);
    // Types 5 and 6 are not capped and leave the stamp alone.
    a().setLastVisitSaleShowenTodayTime(engine::DateTime(0));
    // Zero levels and a full list would each stop types 1 to 4, yet the type-6 row still comes
    // through. The stamp staying at 0 shows that the daily check was not even entered.
    a().setLastSalePassedLevelNum(0);
    sales->JudgeSaleOrNot(6, {261229}, 1);
    EXPECT_EQ(Verdict(), 6002);
    EXPECT_EQ(a().LastVisitSaleShowenTodayTime().ticks(), 0);
}

TEST_F(MSaleModuleTest, AnAutomaticOfferRecordsItselfSoTheLimitsAct) {
    sales->JudgeSaleOrNot(1, {12}, 1);
    const auto row = sales->JudgeOpenSalePanel();
    ASSERT_TRUE(row);
    // Judging alone records nothing. Whoever shows the offer has to make this call, or the same
    // row would be offered again at once.
    sales->RecordAutoOffer(*row);
    EXPECT_EQ(a().SaleShowedToday, std::vector<int32_t>{1005});
    EXPECT_EQ(a().LastSalePassedLevelNum(), 0);
    // The same moment again: too soon, and shown today.
    sales->JudgeSaleOrNot(1, {12}, 1);
    EXPECT_EQ(Verdict(), 0);
    // A type-5 offer is made once only; the next smallest day comes after it.
    sales->JudgeSaleOrNot(5, {3}, 1);
    const auto five = sales->JudgeOpenSalePanel();
    ASSERT_TRUE(five);
    EXPECT_EQ(five->key, 5002);
    // The value 3 matches both 5002 and 5003. With 5002 recorded, the same fact yields 5003, and
    // the level count of 0 does not hold it back.
    sales->RecordAutoOffer(*five);
    sales->JudgeSaleOrNot(5, {3}, 1);
    EXPECT_EQ(Verdict(), 5003);
}

TEST_F(MSaleModuleTest, TheLotterySaleNeedsTheLotteryAndNoRunningCopy) {
    // The fact is the same each time, 400 owned against a threshold of 500, so a changed answer
    // can only come from the lottery or the running list.
    const auto offered = [&] {
        sales->JudgeSaleOrNot(3, {10001, 400}, 1);
        return Verdict();
    };
    EXPECT_EQ(offered(), 0);
    lottery->open = true;
    EXPECT_EQ(offered(), 3001);
    SaleCountDownStructList running;
    // The entry's close time is tick 1, long past, but it still blocks the offer: being in the
    // list is what counts.
    running.list.push_back({engine::Json{{"key", 3001}}, 1, 0});
    a().setCurrentCountDownSaleList(running);
    EXPECT_EQ(offered(), 0);
    // The shortage position has its own row.
    sales->JudgeSaleOrNot(3, {10001, 400}, 3);
    // Running copies are compared by key, so the listed 3001 does not stop 3003 although both have
    // the same type and values.
    EXPECT_EQ(Verdict(), 3003);
}

TEST_F(MSaleModuleTest, RunningEntriesAreRemovedFirstByKey) {
    SaleCountDownStructList running;
    // The key doubles as the close time, which makes the order visible afterwards: removing the
    // first 7 leaves 8, 7, while removing the last would leave 7, 8.
    for (const int32_t key : {7, 8, 7}) running.list.push_back({engine::Json{{"key", key}}, key, 0});
    a().setCurrentCountDownSaleList(running);
    int32_t raised = 0;
    // Subscribed after the list is set, so that the setter's own event is not counted.
    testing_support::ScopedHandler<const SaleCountDownStructList&> counting(
        a().OnCurrentCountDownSaleListChange, [&raised](const SaleCountDownStructList&) { ++raised; });
    // The last argument decides whether the change event is raised; with false the entry goes
    // silently.
    EXPECT_TRUE(MSaleModule::RemoveRunning(a(), 7, false));
    EXPECT_EQ(raised, 0);
    ASSERT_EQ(a().CurrentCountDownSaleList().list.size(), 2u);
    EXPECT_EQ(a().CurrentCountDownSaleList().list[1].closeTimeTicks, 7);
    // No entry has key 9, so the result is false, but the event is still raised because it was
    // asked for.
    EXPECT_FALSE(MSaleModule::RemoveRunning(a(), 9, true));
    EXPECT_EQ(raised, 1);
}

TEST(SalePrices, TheFormerPriceRoundsHalfUpAndSurvivesAFullDiscount) {
    // The former price is the price divided by the share still paid: 4.99 / 0.5 = 9.98, which
    // rounds to 10. In the same way 2.99 / 0.3 is about 9.97 and also gives 10.
    EXPECT_EQ(MSaleModule::FormerPrice(4.99f, 50), 10);
    EXPECT_EQ(MSaleModule::FormerPrice(9.49f, 0), 9);
    EXPECT_EQ(MSaleModule::FormerPrice(2.99f, 70), 10);
    // A discount of 100 leaves a share of zero to divide by, so the price itself is rounded
    // instead.
    EXPECT_EQ(MSaleModule::FormerPrice(1.99f, 100), 2);
    EXPECT_EQ(MSaleModule::EventName(1001, "Pack_Show"), "Sales:Pack_1001:Pack_Show");
}

}  // namespace
}  // namespace Lurix
