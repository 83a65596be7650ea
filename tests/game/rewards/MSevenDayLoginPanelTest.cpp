// The seven-day panel over the package's table: a due day claimed by its button (two quick taps
// pay once, the reminder moves to tomorrow), a passed day regained through the ad panel and the
// device's scripted video, and the page switch on an ended cycle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/device/DesktopDeviceSide.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/RecordingAds.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MNotificationModule.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/panels/MSevenDayLoginPageItem.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/rewards/panels/MSevenDayLoginRewardItem.h"
#include "game/rewards/panels/SevenDayLoginViews.h"
#include "game/rewards/tables/Seven_day_loginSheetData.h"
#include "tests/game/monetisation/MonetisationFixture.h"

namespace Lurix {
namespace {

using Script = engine::RecordingAds::Script;

// The fixture puts recorded ads and a desktop device side in place of the real ones and pins the
// clock, so a claim depends on the cycle's start, the scripted video and the frames run. Taps go
// straight to a button's onClick, and the results are read from the module, the coins and the
// views.
class MSevenDayLoginPanelTest : public MonetisationTest {
  protected:
    void SetUp() override {
        MonetisationTest::SetUp();
        ads = std::make_shared<engine::RecordingAds>();
        // The recorder has to be current before BeginToLoadAds, or the load would not reach it.
        engine::Ads::SetCurrent(ads);
        engine::DeviceBridge::SetDeviceSide(
            std::make_shared<engine::DesktopDeviceSide>(HalcySdk::kAgentClass));
        // This flag is static and outlives a test, so it is cleared before ads are requested
        // again.
        HalcySDKUtil::adsRequested = false;
        HalcySDKUtil::BeginToLoadAds();
        RunFrames(2);
        seven = V::Module<MSevenDayLoginModule>();
        ASSERT_TRUE(seven);
    }
    void TearDown() override {
        // Ads and clock are global; both are put back so that later tests do not inherit them.
        engine::Ads::SetCurrent(nullptr);
        engine::Clock::Reset();
        MonetisationTest::TearDown();
    }
    // A cycle begun that many days ago (day 1 claimed when asked), refreshed as a launch would,
    // and the panel open on it.
    void OpenOnDay(int32_t dayCount, bool dayOneClaimed = false) {
        const engine::DateTime now(2026, 3, 10, 12, 0, 0);
        engine::Clock::Pin(now);
        a().setSevenDayLoginIsOpend(true);
        a().setCurrentSevenDayLoginGroup(1);
        // The statuses follow from this start. With dayCount 2 the refresh gives day 1 and day 2
        // as passed and day 3 as due; with 8 the seven days are over.
        a().setFirstOpenCurrentSevenDayLoginDateTime(now.AddDays(-dayCount));
        // Old statuses are dropped before the refresh, so a day claimed in an earlier round of the
        // same test is open again.
        seven->ClearDayData();
        seven->initStatusList();
        // Comes after the refresh, which would otherwise leave day 1 as passed and not claimed.
        if (dayOneClaimed) seven->setDayStatue(1, ESevenDayLogin::Signed);
        ASSERT_TRUE(OpenAndWait(MSevenDayLoginPanel::StaticType()));
    }
    static std::shared_ptr<MSevenDayLoginPanel> panel() { return ui()->GetPanel<MSevenDayLoginPanel>(); }
    static MSevenDayLoginRewardItem& Day(int32_t day) {
        // Days count from 1 and the items from 0; at() throws on a day outside the page.
        return *panel()->cur_page_item()->sevenDayRewardItem().at(static_cast<size_t>(day - 1));
    }
    static bool ButtonShown(int32_t day) { return Day(day).view()->gain_button->sceneObject()->activeSelf(); }
    static void Tap(int32_t day) { Day(day).view()->gain_button->onClick.Invoke(); }
    int32_t Gold(int32_t day) const { return seven->GetDayRowData(day)->goldReward; }

    std::shared_ptr<engine::RecordingAds> ads;
    std::shared_ptr<MSevenDayLoginModule> seven;
};

TEST_F(MSevenDayLoginPanelTest, TheDueDayPaysOnceAndLocksTheDaysAhead) {
    OpenOnDay(0);
    EXPECT_TRUE(ButtonShown(1));
    for (int32_t day = 2; day <= 7; ++day) EXPECT_FALSE(ButtonShown(day)) << day;
    EXPECT_EQ(panel()->view()->refresh_tip_label->text().find("7") != std::string::npos, true);
    const int32_t coins = Coins();
    Tap(1);
    // No frame runs between the taps, so the second one arrives before the view can catch up and
    // must still pay nothing.
    Tap(1);
    EXPECT_EQ(Coins() - coins, Gold(1));
    EXPECT_EQ(seven->GetDayStatue(1), ESevenDayLogin::Signed);
    EXPECT_FALSE(ButtonShown(1));
    // The reminder moves to tomorrow's 10:00.
    if (const auto* reminder =
            engine::LocalNotifications::desktop()
                ? engine::LocalNotifications::desktop()->Find(MNotificationModule::kSevenDayLoginId)
                : nullptr) {
        // At the pinned noon today's 10:00 is already past, and today's reward is claimed.
        EXPECT_EQ(reminder->fireTicks, engine::DateTime(2026, 3, 11, 10, 0, 0).ticks());
    }
    // The lower part goes a second later and the gate opens again.
    EXPECT_FALSE(seven->rewardItemCanClick);
    RunFrames(70);
    EXPECT_TRUE(seven->rewardItemCanClick);
    EXPECT_FALSE(Day(1).view()->bottom_rect->sceneObject()->activeSelf());
}

TEST_F(MSevenDayLoginPanelTest, APassedDayIsRegainedOnlyByAVideoWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool ready;
        Script script;
        ESevenDayLogin after;
        bool paid;
    };
    const Case cases[] = {
        {"watched", true, Script::WatchedToTheEnd(), ESevenDayLogin::Signed, true},
        {"closed early", true, Script::ClosedEarly(), ESevenDayLogin::TimeOut, false},
        {"no video", false, Script::WatchedToTheEnd(), ESevenDayLogin::TimeOut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Day 1 is claimed so that day 2 is the one passed day. Each round rebuilds the cycle,
        // which undoes the claim made by the "watched" case.
        OpenOnDay(2, true);
        ASSERT_EQ(seven->GetDayStatue(2), ESevenDayLogin::TimeOut);
        // Availability and script are set before the tap, because the tap is what sets off the
        // video.
        ads->rewardedReady = c.ready;
        ads->script = c.script;
        // Taken anew in each round, since coins paid in an earlier case stay with the player.
        const int32_t coins = Coins();
        Tap(2);
        // The button goes at once in all three cases, before it is known whether the video pays.
        EXPECT_FALSE(ButtonShown(2));
        RunFrames(80);
        EXPECT_EQ(seven->GetDayStatue(2), c.after);
        EXPECT_EQ(Coins() - coins, c.paid ? Gold(2) : 0);
        if (!c.ready) {
            // The ad panel waits with its text; the gate is open again at once.
            EXPECT_TRUE(ui()->GetPanel<MLoadAdPanel>()->isOpened());
            // With no video the ad panel stays up by itself, so it is closed here before the next
            // round.
            ui()->ClosePanel<MLoadAdPanel>(true);
        }
        RunFrames(70);
        EXPECT_TRUE(seven->rewardItemCanClick);
        ui()->ClosePanel<MSevenDayLoginPanel>(true);
        // Waits until the panel is really closed; the next round has to open it afresh on the
        // rebuilt statuses.
        ASSERT_TRUE(RunUntilClosed(MSevenDayLoginPanel::StaticType()));
    }
}

TEST_F(MSevenDayLoginPanelTest, AnEndedCycleSwitchesToDayOneOfTheOtherGroup) {
    // Eight days is past the seven of a cycle, so opening the panel is enough to begin the next
    // one.
    OpenOnDay(8, true);
    RunFrames(2);
    EXPECT_EQ(a().currentSevenDayLoginGroup(), 2);
    ASSERT_TRUE(panel()->next_page_item());
    // Day 1 was claimed in group 1; the new cycle makes it due again in group 2.
    EXPECT_EQ(seven->GetDayStatue(1), ESevenDayLogin::UnSigned);
    EXPECT_EQ(seven->cur_sort_order, MSevenDayLoginModule::kNextCycleSortOrder);
    // The old page is gone a second later.
    RunFrames(70);
    // The two pointers are not swapped: cur_page_item still names the old, destroyed page and
    // next_page_item the live one.
    EXPECT_TRUE(panel()->cur_page_item()->isDestroyed());
    EXPECT_FALSE(panel()->next_page_item()->isDestroyed());
}

}  // namespace
}  // namespace Lurix
