// The piggy bank's saving, its period under the test clock, the purchase and the payout.
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MOpenModule.h"
#include "game/base/tables/Piggy_bankSheetData.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/panels/MPiggyAwardPanel.h"
#include "tests/game/monetisation/MonetisationFixture.h"
#include "tests/support/ScopedHandler.h"

namespace Lurix {
namespace {

// Answers for the piggy bank from a flag the tests flip and says false for every other function,
// so while it is registered no other feature counts as open.
class OpenPiggy : public MOpenModule {
    ENGINE_TYPE(OpenPiggy, MOpenModule)
    bool IsOpen(EOpenFunc func) const override { return func == EOpenFunc::PiggyBank ? open : false; }
    bool open = true;
};
ENGINE_TYPE_DEFINE(OpenPiggy, "Lurix.Test.OpenPiggy")

engine::Json Stage(int32_t stage, int32_t min, int32_t max, float scale, int32_t product) {
    // The pair in amount is the minimum and maximum the bank holds at this stage, scale is applied
    // to won coins only, and time is the length of the period in seconds.
    return {{"key", stage},   {"stage", stage},       {"amount", {min, max}},
            {"scale", scale}, {"productID", product}, {"time", 3600}};
}

// Each test drives the real MPiggyModule against three table rows and reads the outcome back from
// the archive. Time moves only through Advance(), and the module notices it only when Frames() has
// run its periodic check.
class MPiggyModuleTest : public MonetisationTest {
  protected:
    void SetUp() override {
        MonetisationTest::SetUp();
        gate = std::make_shared<OpenPiggy>();
        // The gate has to be registered before any saving, because SaveMoney() drops the coins
        // while the bank is locked.
        VEntry::instance()->AddModule(gate);
        piggy = V::Module<MPiggyModule>();
        // Stage 3 has no row. The tests use that gap for a stage whose data is missing, so filling
        // it would change what they check.
        V::Pool<VSheetDataPool>()
            ->GetSheet(Piggy_bankSheetData::StaticType(), {})
            ->ReadRows({Stage(1, 1000, 5000, 0.5f, 40001), Stage(2, 2000, 8000, 1, 40002),
                        Stage(4, 1, 2, 1, 40004)});
        EmptyPiggyBank();
    }
    // Adds to the offset already in place, so calls accumulate: 3599 and then 1 make a full hour.
    // The offset is shared by the whole process, and the fixture's TearDown() sets it back to 0.
    static void Advance(int64_t seconds) {
        engine::Clock::SetOffset(engine::Clock::offset() + seconds * engine::DateTime::TicksPerSecond);
    }
    // Long enough for the 30-frame check.
    void Frames() { RunFrames(31); }

    std::shared_ptr<OpenPiggy> gate;
    std::shared_ptr<MPiggyModule> piggy;
};

TEST_F(MPiggyModuleTest, WonCoinsFillTheBankAndReachingTheMinimumStartsThePeriodOnce) {
    // 1500 won coins at stage 1's scale of 0.5 save 750, which is below the minimum of 1000, so no
    // period starts.
    piggy->SaveMoney(1500, true);
    EXPECT_EQ(a().PiggyCoinAmount(), 750);
    EXPECT_FALSE(piggy->PeriodRuns());
    EXPECT_EQ(piggy->State(), EPiggyState::NotReady);
    // Another 700 * 0.5 = 350 brings the bank to 1100. Crossing 1000 is what starts the period.
    piggy->SaveMoney(700, true);
    EXPECT_EQ(a().PiggyCoinAmount(), 1100);
    ASSERT_TRUE(piggy->PeriodRuns());
    EXPECT_EQ(piggy->SecondsLeft(), 3600);
    EXPECT_EQ(piggy->State(), EPiggyState::Ready);
    // A piggy card's coins are not scaled; the bank stops at its maximum; the period is not extended.
    Advance(600);
    // The end is compared in ticks, as an absolute moment; SecondsLeft() would shrink with the
    // clock and could not show that the end stayed put.
    const int64_t end = a().CurrentCoinClearTime().ticks();
    // 1100 + 8000 would be 9100, so the bank is cut to the row's maximum of 5000 and turns from
    // Ready to Full.
    piggy->SaveMoney(8000, false);
    EXPECT_EQ(a().PiggyCoinAmount(), 5000);
    EXPECT_EQ(piggy->State(), EPiggyState::Full);
    EXPECT_EQ(a().CurrentCoinClearTime().ticks(), end);
}

TEST_F(MPiggyModuleTest, ALockedBankOrAStageWithoutItsRowSavesNothing) {
    gate->open = false;
    piggy->SaveMoney(4000, false);
    EXPECT_EQ(a().PiggyCoinAmount(), 0);
    gate->open = true;
    // With the gate open again, only the missing row can stop the saving. The module must cope
    // with a null currentData() here and report the bank as closed.
    a().setPiggyCurrentStage(3);
    EXPECT_EQ(piggy->currentData(), nullptr);
    EXPECT_FALSE(piggy->PiggyIsOpen());
    piggy->SaveMoney(4000, false);
    EXPECT_EQ(a().PiggyCoinAmount(), 0);
    EXPECT_EQ(piggy->State(), EPiggyState::NotReady);
}

TEST_F(MPiggyModuleTest, TheEndOfThePeriodEmptiesTheBankEvenWhenLocked) {
    // 2000 unscaled coins pass the minimum in one step, so the period is running before the gate
    // closes.
    piggy->SaveMoney(2000, false);
    ASSERT_TRUE(piggy->PeriodRuns());
    int32_t over = 0;
    // The counter is declared before the handler that refers to it, so it outlives the
    // subscription when the test ends.
    testing_support::ScopedHandler<> counting(piggy->onCountDownIsOver, [&over] { ++over; });
    gate->open = false;
    // One second is still left, so the check runs and must leave the bank alone. The next second
    // reaches 3600 exactly, and that already counts as over.
    Advance(3599);
    Frames();
    EXPECT_EQ(a().PiggyCoinAmount(), 2000);
    Advance(1);
    Frames();
    EXPECT_EQ(a().PiggyCoinAmount(), 0);
    EXPECT_FALSE(piggy->PeriodRuns());
    EXPECT_EQ(over, 1);
}

TEST_F(MPiggyModuleTest, APurchasePaysWhatWasSavedWhenItStartedEvenAfterTheBankExpired) {
    piggy->SaveMoney(3000, false);
    piggy->DrawMoney();
    ASSERT_EQ(CallsStartingWith("activity.buyItem").size(), 1u);
    // The period ends while the store is asked.
    Advance(3600);
    // The expiry takes the 3000 coins out of the bank while the purchase is open, so the payment
    // has to come from the amount noted when the purchase started.
    Frames();
    ASSERT_EQ(a().PiggyCoinAmount(), 0);
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.piggy.1", "order-p1"));
    RunFrames(2);
    // A successful purchase only puts the coins in the waiting amount and asks for the award
    // panel; PayOut() is what moves them to the player.
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 3000);
    EXPECT_TRUE(ui()->IsPanelWillOpened<MPiggyAwardPanel>());
}

TEST_F(MPiggyModuleTest, ADoublePressStartsOnePurchaseAndItsResultPaysOnceOnTopOfWhatWaits) {
    // Coins that already wait tell adding from overwriting: 500 + 3000 gives 3500, where an
    // overwrite would leave 3000.
    a().setWaitToObtainPiggyCoin(500);
    piggy->SaveMoney(3000, false);
    piggy->DrawMoney();
    piggy->DrawMoney();
    EXPECT_EQ(CallsStartingWith("activity.buyItem").size(), 1u) << "a press while one is open starts nothing";
    // Kept in a variable so that the second delivery repeats the order id and the signature
    // exactly.
    const std::string result = SignedSuccess("zuvu.piggy.1", "order-d1");
    device->Send(engine::DeviceMessageKind::PurchaseResult, result);
    RunFrames(2);
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 3500) << "added to the coins already waiting, not over them";
    // The same order again is refused; the purchase is over, so a new press starts one.
    device->Send(engine::DeviceMessageKind::PurchaseResult, result);
    RunFrames(2);
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 3500);
    EXPECT_TRUE(a().pendingPurchases().empty());
    piggy->DrawMoney();
    EXPECT_EQ(CallsStartingWith("activity.buyItem").size(), 2u);
}

TEST_F(MPiggyModuleTest, AStartedPurchaseIsKeptInTheArchiveAndAResultAfterARestartIsGrantedOnce) {
    piggy->SaveMoney(3000, false);
    piggy->DrawMoney();
    ASSERT_EQ(a().pendingPurchases().size(), 1u);
    // Parsing the saved text, not asking the archive object, shows that the record would survive
    // the end of the process. It holds the product and the amount, which is what a later run needs
    // in order to pay.
    const engine::Json stored = engine::Json::parse(a().SaveAll());
    ASSERT_EQ(stored["_pendingPurchases"].size(), 1u) << "saved as it started";
    EXPECT_EQ(stored["_pendingPurchases"][0]["productId"], "zuvu.piggy.1");
    EXPECT_EQ(stored["_pendingPurchases"][0]["piggyAmount"], 3000);
    // The process ends with the store's dialog open; what it held in memory is gone, and the bank
    // has been emptied meanwhile.
    AndroidPaySDk::instance().ResetForTests();
    // The reset drops the purchase held in memory, without which the next press would be ignored
    // as a repeat. Init() then sets the SDK up again as a new run would.
    HalcySingleton<HalcySdk>::Instance().Init();
    // With the bank at 0, a later payment of 3000 can only come from the stored record. The second
    // purchase, started below, records 0.
    a().setPiggyCoinAmount(0);
    // A new run may buy again while the old purchase waits for its late result.
    piggy->DrawMoney();
    EXPECT_EQ(CallsStartingWith("activity.buyItem").size(), 2u);
    AndroidPaySDk::instance().ResetForTests();
    HalcySingleton<HalcySdk>::Instance().Init();
    a().setPiggyCoinAmount(0);

    // Both pending purchases have the same product id, so the result cannot say which one it
    // belongs to. The oldest record is taken first: 3000 is paid and the record with 0 remains.
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.piggy.1", "order-late"));
    RunFrames(2);
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 3000) << "what was saved when the first purchase started";
    EXPECT_EQ(a().pendingPurchases().size(), 1u) << "the second purchase still waits";
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.piggy.1", "order-late"));
    // This order uses up the second record and adds its 0. The third order finds no record left
    // and an empty bank, so the total stays at 3000.
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.piggy.1", "order-other"));
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.piggy.1", "order-third"));
    RunFrames(2);
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 3000)
        << "the same order again is refused; the second pays what it saved";
    EXPECT_TRUE(a().pendingPurchases().empty());
}

TEST_F(MPiggyModuleTest, ThePayoutRaisesTheStageOnceAndStopsAtTheLastRow) {
    const int32_t coins = Coins();
    // PayOut() pays the waiting amount; the bank's own coins are simply cleared. Stage 1 becomes 2
    // because a row for 2 exists.
    a().setPiggyCoinAmount(3000);
    a().setWaitToObtainPiggyCoin(3000);
    EXPECT_TRUE(piggy->PayOut());
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(a().PiggyCurrentStage(), 2);
    EXPECT_EQ(a().PiggyCoinAmount(), 0);
    // Nothing waits any more: a second payout pays and raises nothing.
    EXPECT_FALSE(piggy->PayOut());
    EXPECT_EQ(a().PiggyCurrentStage(), 2);
    // Stage 3 has no row of its own, so the stage stays where it is even though a row for 4
    // exists.
    a().setPiggyCurrentStage(3);
    a().setWaitToObtainPiggyCoin(10);
    piggy->PayOut();
    EXPECT_EQ(a().PiggyCurrentStage(), 3);
}

}  // namespace
}  // namespace Lurix
