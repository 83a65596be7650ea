// The seven-day login's rules over a simulated fortnight under the test clock: the offers the home
// screen queues, the statuses each launch refreshes, the grants and the start of the next cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/LocalNotifications.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/MLevelModule.h"
#include "game/base/MNotificationModule.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/tables/Seven_day_loginSheetData.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {

class UnlockedSevenDay : public MSevenDayLoginModule {
    ENGINE_TYPE(UnlockedSevenDay, MSevenDayLoginModule)
    bool SevenDayLoginIsOpen() override { return true; }
};
ENGINE_TYPE_DEFINE(UnlockedSevenDay, "Lurix.Test.UnlockedSevenDay")

namespace {

using engine::Json;

// Two groups of seven: coins 100 x day in group 1 and 1000 x day in group 2; day 2 of group 1
// pays a wild card, day 3 a +5 card (reported but not added), day 4 nothing but coins.
Json Rows() {
    Json rows = Json::array();
    for (int group = 1; group <= 2; ++group) {
        for (int day = 1; day <= 7; ++day) {
            Json reward = Json::array();
            if (group == 1 && day == 2) reward.push_back({{"list", {10003, 1}}});
            if (group == 1 && day == 3) reward.push_back({{"list", {10004, 2}}});
            if (group == 1 && day == 5) reward.push_back({{"list", {10007, 3}}});
            rows.push_back({{"key", group * 1000 + day},
                            {"sequence", day},
                            {"group", group},
                            {"reward", reward},
                            {"goldReward", (group == 1 ? 100 : 1000) * day}});
        }
    }
    return rows;
}

std::string Letters(const std::vector<ESevenDayLogin>& statuses) {
    std::string out;
    for (const ESevenDayLogin s : statuses) out += "USTN"[static_cast<int>(s)];
    return out;
}

class MSevenDayLoginModuleTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        desktop = std::make_shared<engine::DesktopLocalNotifications>();
        desktop->showMessages = false;
        engine::LocalNotifications::SetService(desktop);
        BootHome(2);
        // The player wins the levels that unlock the login (10) and the reminders (12).
        const auto levels = V::Module<MLevelModule>();
        for (const int32_t key : {10, 12})
            levels->onLevelSuccess.Invoke(levels->GetLevelDynamicData(key).get());
        seven = Use<UnlockedSevenDay>();
        LoadTable("Lurix.Seven_day_loginSheetData", Rows());
        SetUpFresh();
    }
    // A player the seven-day login has never been offered to.
    void SetUpFresh() {
        const auto a = archive();
        a->setSevenDayLoginIsOpend(false);
        a->setFirstOpenCurrentSevenDayLoginDateTime(engine::DateTime(0));
        a->setLastOpenSevenDayLoginTime(engine::DateTime(0));
        a->setCurrentSevenDayLoginGroup(1);
        a->setNotificationIsOpen(true);
        seven->ClearDayData();
        MHomePanel::ClearCachePanels();
    }
    void TearDown() override {
        engine::Clock::Reset();
        engine::LocalNotifications::SetService(nullptr);
        HomeTest::TearDown();
    }
    // A home check with an empty queue: whether it queued the seven-day panel.
    bool Offered() {
        MHomePanel::ClearCachePanels();
        home()->CheckSevenDayLogin();
        return QueuedIndices() == std::vector<int32_t>{MHomePanel::kSevenDayLoginIndex};
    }
    std::string Statuses() { return Letters(archive()->CurrentSevenDayStatusData); }
    int64_t ReminderTicks() const {
        const auto* n = desktop->Find(MNotificationModule::kSevenDayLoginId);
        return n ? n->fireTicks : 0;
    }

    std::shared_ptr<engine::DesktopLocalNotifications> desktop;
    std::shared_ptr<UnlockedSevenDay> seven;
};

TEST_F(MSevenDayLoginModuleTest, AFortnightOfOffersLaunchesAndClaims) {
    ASSERT_TRUE(V::Module<MNotificationModule>()->NotificationIsOpen());
    // The cycle begins at 20:00 on the 1st.
    const engine::DateTime start(2026, 3, 1, 20, 0, 0);
    enum class Do { Check, Launch, Claim, NextCycle };
    struct Step {
        double hours;  // from the start
        Do action;
        int32_t day;   // the day claimed
        bool offered;  // a check queued the panel
        const char* statuses;
    };
    const Step steps[] = {
        {0, Do::Check, 0, true, "UNNNNNN"},     // first offer: the cycle starts, day 1 due
        {0.5, Do::Check, 0, true, "UNNNNNN"},   // not stamped: offered once more that day
        {1, Do::Check, 0, false, "UNNNNNN"},    // now stamped
        {14, Do::Launch, 0, false, "UNNNNNN"},  // 10:00 next morning: still day count 0
        {14, Do::Check, 0, true, "UNNNNNN"},    // a new date while day 1 is due
        {14, Do::Claim, 1, false, "SNNNNNN"},
        {26, Do::Launch, 0, false, "SUNNNNN"},  // 22:00 on the 2nd: day 2 due
        {26, Do::Check, 0, false, "SUNNNNN"},   // the 2nd was stamped already
        {38, Do::Check, 0, true, "SUNNNNN"},    // the 3rd, day 2 due
        {50, Do::Launch, 0, false, "STUNNNN"},  // day 2 missed
        {50, Do::Claim, 3, false, "STSNNNN"},
        {62, Do::Check, 0, false, "STSNNNN"},    // the 4th, nothing due
        {-30, Do::Launch, 0, false, "STSNNNN"},  // the clock set back over a day
        {-30, Do::Check, 0, false, "STSNNNN"},
        {169, Do::Launch, 0, false, "STSTTTT"},  // day count 7: the cycle is over
        {169, Do::Check, 0, true, "STSTTTT"},    // offered whatever the statuses
        {169, Do::NextCycle, 0, false, "UNNNNNN"},
        {170, Do::Claim, 1, false, "SNNNNNN"},
    };
    const auto a = archive();
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "hour " << step.hours);
        engine::Clock::Pin(start.AddHours(step.hours));
        switch (step.action) {
            case Do::Check:
                EXPECT_EQ(Offered(), step.offered);
                break;
            case Do::Launch:
                seven->initStatusList();
                break;
            case Do::Claim:
                ASSERT_NE(seven->GetDayRowData(step.day), nullptr);
                EXPECT_TRUE(seven->GrantDay(*seven->GetDayRowData(step.day)));
                EXPECT_FALSE(seven->GrantDay(*seven->GetDayRowData(step.day))) << "a claimed day pays once";
                break;
            case Do::NextCycle:
                seven->BeginNextCycle();
                break;
        }
        EXPECT_EQ(Statuses(), step.statuses);
    }
    EXPECT_EQ(seven->GetDayInterval(), 0);
    EXPECT_EQ(a->currentSevenDayLoginGroup(), 2);
    EXPECT_EQ(a->currentSevenDayLoginSignedNum(), 1);
    EXPECT_EQ(seven->cur_sort_order, MSevenDayLoginModule::kNextCycleSortOrder);
    EXPECT_EQ(seven->GetDayRowData(1)->key, 2001);
}

TEST_F(MSevenDayLoginModuleTest, TheReminderIsSetForTheNextTenOnAnOffer) {
    struct Case {
        int hour;
        int64_t fires;  // hours after midnight of the offer's day
    };
    for (const Case c : {Case{8, 10}, Case{20, 34}}) {
        SetUpFresh();
        engine::Clock::Pin(engine::DateTime(2026, 3, 1, c.hour, 0, 0));
        EXPECT_TRUE(Offered());
        EXPECT_EQ(ReminderTicks(),
                  engine::DateTime(2026, 3, 1).AddHours(static_cast<double>(c.fires)).ticks())
            << c.hour;
    }
}

TEST_F(MSevenDayLoginModuleTest, AQueueHoldingTheSevenDayIndexDropsTheOffer) {
    engine::Clock::Pin(engine::DateTime(2026, 3, 1, 12, 0, 0));
    MHomePanel::ClearCachePanels();
    MHomePanel::AddCachePanel(CachePanel(MHomePanel::kSevenDayLoginIndex, [] {}), false, false);
    home()->CheckSevenDayLogin();
    EXPECT_EQ(MHomePanel::cachePanels().size(), 1u);
    // The first offer's stamps stay: the cycle has begun.
    EXPECT_TRUE(archive()->SevenDayLoginIsOpend());
    EXPECT_EQ(seven->GetDayInterval(), 0);
}

TEST_F(MSevenDayLoginModuleTest, AGrantPaysCoinsAndOnlyTheItemsADayMayAdd) {
    engine::Clock::Pin(engine::DateTime(2026, 3, 1, 12, 0, 0));
    ASSERT_TRUE(Offered());
    const auto a = archive();
    struct Case {
        int32_t day;
        EItem item;
        int32_t added;
    };
    for (const Case c : {Case{2, EItem::WILD_POKER, 1}, Case{3, EItem::ADD_FIVE_POKER, 0},
                         Case{4, EItem::GOLD, 400}, Case{5, EItem::TICKET, 3}}) {
        const int32_t coins = a->GetItemNum(EItem::GOLD);
        const int32_t before = a->GetItemNum(c.item);
        seven->setDayStatue(c.day, ESevenDayLogin::TimeOut);
        ASSERT_TRUE(seven->GrantDay(*seven->GetDayRowData(c.day)));
        EXPECT_EQ(a->GetItemNum(c.item) - before, c.added) << c.day;
        if (c.item != EItem::GOLD) {
            EXPECT_EQ(a->GetItemNum(EItem::GOLD) - coins, 100 * c.day) << c.day;
        }
        EXPECT_EQ(seven->GetDayStatue(c.day), ESevenDayLogin::Signed);
    }
}

TEST_F(MSevenDayLoginModuleTest, AGroupMissingADayIsLoggedAndTheDayHasNoRow) {
    Json rows = Rows();
    rows.erase(rows.begin() + 4);  // group 1, day 5
    LoadTable("Lurix.Seven_day_loginSheetData", rows);
    testing_support::LogCapture log;
    seven->initStatusList();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "group 1 has no row for day 5"));
    EXPECT_EQ(seven->GetDayRowData(5), nullptr);
    EXPECT_NE(seven->GetDayRowData(6), nullptr);
}

}  // namespace
}  // namespace Lurix
