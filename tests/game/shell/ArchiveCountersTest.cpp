/*
 * Checks which attribution tokens, events and defaults the player archive produces when its
 * counters change. The fixture installs a recording service, boots an entry and then loads a small
 * Adjust_statistics table; the token tests call archive setters and compare what Sent drains with
 * the table's rows. Tokens already sent are remembered in the archive, so a test that wants a
 * second report clears that list first. The last tests leave the tokens aside and cover the video
 * count-down, defaults, a daily flag and the card backs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Attribution.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPoolModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/RecordingAttribution.h"

namespace Lurix {
namespace {

// A booted entry with the player archive, an Adjust_statistics table and a recording
// attribution service.
class ArchiveCountersTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        MTools::ResetForTests();
        engine::Attribution::SetService(sent);
        TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<MArchiveModule>()); };
        Boot();
        archive = V::ArchiveModule<MArchiveModule>();
        ASSERT_NE(archive, nullptr);
        // type, value, token
        const std::vector<std::tuple<int, int, std::string>> rows = {
            {1, 2, "day2"},   {2, 1, "min1"}, {7, 1, "usd1"},   {7, 5, "usd5"},
            {7, 20, "usd20"}, {8, 5, "lvl5"}, {20, 1, "sale1"},
        };
        engine::Json json = {{"type", "Lurix.Adjust_statisticsSheetData"}, {"name", "Adjust_statistics"}};
        json["rows"] = engine::Json::array();
        int key = 1;
        for (const auto& [type, value, token] : rows) {
            json["rows"].push_back({{"key", key++}, {"type", type}, {"value", value}, {"token", token}});
        }
        ASSERT_NE(V::PoolModule()->GetLogic<VSheetDataPool>()->LoadFromJson(json), nullptr);
    }
    void TearDown() override {
        engine::Attribution::SetService(nullptr);
        MTools::ResetForTests();
        EntryTest::TearDown();
    }
    // Hands over the tokens recorded so far and empties the list, so each check sees what was sent
    // since the last call. A bare call drops tokens a test does not care about.
    std::vector<std::string> Sent() {
        auto out = sent->tokens;
        sent->tokens.clear();
        return out;
    }
    std::shared_ptr<testing_support::RecordingAttribution> sent =
        std::make_shared<testing_support::RecordingAttribution>();
    std::shared_ptr<MArchiveModule> archive;
};

using Tokens = std::vector<std::string>;

TEST_F(ArchiveCountersTest, NextLevelReportsTheCompletedLevelAndRaisesOnlyOnAChange) {
    std::vector<int32_t> passed;
    archive->onPassLevel += [&](int32_t level) { passed.push_back(level); };
    archive->setNextLevel(5);
    Sent();
    archive->setNextLevel(6);
    // Going from next level 5 to 6 completes level 5, which the type 8 row with value 5 matches.
    EXPECT_EQ(Sent(), Tokens{"lvl5"});
    archive->setNextLevel(6);
    // Level numbers start at 1: anything lower is stored as 1.
    archive->setNextLevel(-1);
    EXPECT_EQ(archive->nextLevel(), 1);
    // Three entries for four calls: the repeated 6 raises nothing, and -1 arrives at the listener
    // as the stored 1.
    EXPECT_EQ(passed, (std::vector<int32_t>{5, 6, 1}));

    std::vector<int32_t> monthly;
    archive->onPassMonthLevel += [&](int32_t level) { monthly.push_back(level); };
    // Unlike the next level, the festival level raises its event even when set to the value it
    // already has.
    archive->setFestivalCurLevel(archive->festivalCurLevel());
    EXPECT_EQ(monthly, std::vector<int32_t>{1});
}

TEST_F(ArchiveCountersTest, PlayTimeReportsWholeMinutesOnly) {
    archive->setTotalPlayTime(59);
    archive->setTotalPlayTime(60);
    EXPECT_EQ(Sent(), Tokens{"min1"});
    archive->setTotalPlayTime(61);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ArchiveCountersTest, RetentionBandsGoOutOncePerPlayer) {
    const auto& t = MTools::adjustTokens();
    for (int days : {2, 3, 4, 7, 15, 30}) archive->setLoginDayCount(days);
    // Day 2 comes from the table, the later bands from MTools. Six days give five tokens, because
    // 4 falls in the 3 to 6 band that 3 has already reported.
    EXPECT_EQ(Sent(), (Tokens{"day2", t.remain3To6, t.remain7To14, t.remain15To29, t.remain30Plus}));
    archive->setLoginDayCount(31);
    EXPECT_TRUE(Sent().empty());

    archive->_everSendAdjustToken.clear();
    archive->setLoginDayCount(2);
    Sent();
    archive->setLoginDayCount(8);  // a jump past a band reports only the band it lands in
    EXPECT_EQ(Sent(), Tokens{t.remain7To14});
}

TEST_F(ArchiveCountersTest, PurchaseValueThresholdsAreReportedOnce) {
    archive->setTotalPurchaseDollar(4.99f);  // rounds up to 5
    // One step from nothing to 5 dollars passes two rows, and both go out. Later 6 reaches no new
    // row and 25 reaches 20; the sent list keeps the row values, not the amounts.
    EXPECT_EQ(Sent(), (Tokens{"usd1", "usd5"}));
    archive->setTotalPurchaseDollar(6);
    EXPECT_TRUE(Sent().empty());
    archive->setTotalPurchaseDollar(25);
    EXPECT_EQ(Sent(), Tokens{"usd20"});
    EXPECT_EQ(archive->HasSendPurchaseCount, (std::vector<int32_t>{1, 5, 20}));
}

TEST_F(ArchiveCountersTest, TheFirstSaleOpeningOfANonPayerIsReportedOnce) {
    const std::string token = "sale1";  // the table's row, like every other token
    archive->setOpenSaleInitiative(1);
    EXPECT_EQ(Sent(), Tokens{token});
    archive->setOpenSaleInitiative(2);
    EXPECT_TRUE(Sent().empty());

    archive->_everSendAdjustToken.clear();
    // Written to the field because the setter reports purchase thresholds itself, and its tokens
    // could mix with the ones checked here. With the sent list cleared, the payment is what holds
    // the token back.
    archive->_TotalPurchaseDollar = 0.5f;
    archive->setOpenSaleInitiative(3);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ArchiveCountersTest, VideoGroupValuesStartOneCountDown) {
    archive->setCurrentIncentiveVideoGroupValue({{{1, 0}, {2, 0}}});
    EXPECT_FALSE(archive->IsInIncentiveVideoValueCountDown());
    archive->setCurrentIncentiveVideoGroupValue({{{1, 3}}});
    const auto end = archive->IncentiveVideoValueCountDownTime();
    EXPECT_EQ(end, TestNow().AddHours(12));
    // An hour on, a new positive value must leave the end alone; a count-down started again would
    // end an hour later.
    engine::Clock::SetOffset(engine::DateTime::TicksPerHour);
    archive->setCurrentIncentiveVideoGroupValue({{{1, 5}}});
    EXPECT_EQ(archive->IncentiveVideoValueCountDownTime(), end);
}

TEST_F(ArchiveCountersTest, GettersWithDefaultsAndDailyFlags) {
    EXPECT_EQ(archive->currentSevenDayLoginGroup(), 1);
    EXPECT_EQ(engine::Json::parse(archive->SaveAll())["_currentSevenDayLoginGroup"], 1);
    EXPECT_TRUE(archive->CompleteCurrentLevelUseVideoEachGroup().empty());  // no video groups yet

    archive->setActiveNumberOfPeoplePaying(true);
    EXPECT_TRUE(archive->ActiveNumberOfPeoplePaying());
    // The flag holds for the day it was set: with the clock a day on it reads false although no
    // setter cleared it.
    engine::Clock::SetOffset(engine::DateTime::TicksPerDay);
    EXPECT_FALSE(archive->ActiveNumberOfPeoplePaying());
}

TEST_F(ArchiveCountersTest, CardBacksKeepTheDefaultRecord) {
    int changes = 0;
    archive->onGuideSpecialItemChange += [&] { ++changes; };
    EXPECT_TRUE(archive->pokerBackStyleDataList().empty());
    // The list is empty, yet the count is 1 and StyleA is owned: the default record is reported
    // without being in the list.
    EXPECT_EQ(archive->GetPokerBackStyleCount(), 1);
    EXPECT_TRUE(archive->GetPokerBackStyleIsHave(EPokerBackStyle::StyleA));
    archive->ModifyPokerBackStyle(EPokerBackStyle::StyleA, false);
    EXPECT_FALSE(archive->GetPokerBackStyleIsHave(EPokerBackStyle::StyleA));
    // A sole record marked not owned is kept, so the count stays 1; once StyleC is there as well,
    // the same call on StyleA removes it.
    EXPECT_EQ(archive->GetPokerBackStyleCount(), 1);
    archive->ModifyPokerBackStyle(EPokerBackStyle::StyleC, false);
    EXPECT_EQ(archive->GetPokerBackStyleCount(), 2);
    archive->ModifyPokerBackStyle(EPokerBackStyle::StyleC, true);
    archive->ModifyPokerBackStyle(EPokerBackStyle::StyleA, false);  // not owned, others remain: it goes
    EXPECT_EQ(archive->GetPokerBackStyleCount(), 1);
    EXPECT_TRUE(archive->GetPokerBackStyleIsHave(1002));
    EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace Lurix
