// The home screen: what it shows from the archive, its guarded and queued clicks, the lottery
// wheel, and the scene title banner over it.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "framework/resources/VPools.h"
#include "framework/ui/VViewMarker.h"
#include "game/base/MUIModule.h"
#include "game/home/MCropModule.h"
#include "game/home/panels/HomeView.h"
#include "game/home/panels/MSceneTitlePanel.h"
#include "game/home/panels/SceneTitlePanelView.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/rewards/MLotteryModule.h"
#include "game/shell/panels/MExitPanel.h"
#include "game/shell/panels/MOtherLoadingPanel.h"
#include "game/shell/panels/MSettingPanel.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

// Takes the place of the lottery module in the wheel test, with its open check forced to true.
// Under the module that BootHome leaves in place, the first test expects the same icon to be
// hidden.
class OpenLottery : public MLotteryModule {
    ENGINE_TYPE(OpenLottery, MLotteryModule)
    bool LotteryIsOpen() override { return true; }
};
ENGINE_TYPE_DEFINE(OpenLottery, "Lurix.Test.OpenLottery")

class DueInterstitial : public MIntestitialAdModule {
    // HomeHoldOn is the one type reported as due, so a request for another type gets false here,
    // while the key is 7001 whatever the type. The base class's _isAdOpen is left alone, and the
    // test sets it by hand to switch the remaining rule on.
    ENGINE_TYPE(DueInterstitial, MIntestitialAdModule)
    bool CheckIntestitialIsTriggle(EIntestitial type) override { return type == EIntestitial::HomeHoldOn; }
    int32_t GetIntestitialKey(EIntestitial) override { return 7001; }
};
ENGINE_TYPE_DEFINE(DueInterstitial, "Lurix.Test.DueInterstitial")

class MHomePanelTest : public HomeTest {};

TEST_F(MHomePanelTest, ShowsTheArchivesCountersAndLevel) {
    BootHome(7);
    const auto a = archive();
    a->ModifyItemNum(EItem::GOLD, 12345, true);
    a->ModifyItemNum(EItem::STAR, 3, true);
    // Closing and reopening makes the texts come from an opening that starts with the new counts
    // already in the archive.
    ui()->ClosePanel<MHomePanel>(true);
    RunFrames(2);
    ASSERT_TRUE(OpenAndWait(MHomePanel::StaticType()));
    HomeView* v = home()->homeView();
    ASSERT_NE(v, nullptr);
    // The coin text groups thousands, so 12345 reads 12,345.
    EXPECT_EQ(v->coin_text->text(), "12,345");
    EXPECT_EQ(v->star_number_text->text(), "3");
    EXPECT_EQ(v->play_text->text(), MHomePanel::LevelText(7));
    // Every widget the view names is in the template.
    const auto* marker = home()->sceneobject()->GetComponent<VViewMarker>();
    ASSERT_NE(marker, nullptr);
    // The two lists are parallel: index i of one names the value at index i of the other. A
    // difference in size must stop the test here, or the loop could read past the end of the value
    // list.
    ASSERT_EQ(marker->fieldNameList.size(), marker->fieldValueList.size());
    for (size_t i = 0; i < marker->fieldNameList.size(); ++i)
        EXPECT_TRUE(marker->fieldValueList[i]) << marker->fieldNameList[i];
    // A default player sees no no-ads button and no feature icons of closed features.
    EXPECT_FALSE(v->shop_layout_rect->sceneObject()->activeSelf());
    EXPECT_FALSE(v->lottery_icon_rect->sceneObject()->activeSelf());
}

TEST_F(MHomePanelTest, OpeningLoadsItsSixComponents) {
    BootHome();
    const auto components = V::Pool<VComponentPool>();
    for (const char* name : {"gather_coin_component", "scene_tips_component", "sale_item",
                             "facebook_award_item", "piggy_item", "seven_login_icon_item"}) {
        const std::string path = MUIModule::GetUIAssetShortPath(name, EUIAsset::Component);
        EXPECT_TRUE(components->IsAssetExists(path)) << path;
    }
}

TEST_F(MHomePanelTest, GuardedClicksWaitForNothingAndQueuedClicksWaitTheirTurn) {
    BootHome();
    // A pending pop-up (already started) blocks the guarded settings button silently.
    MHomePanel::checkPanelOpen = false;
    MHomePanel::AddCachePanel(CachePanel(MHomePanel::kLevelRewardIndex, nullptr), false, false);
    home()->OnClickSettingButton();
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{3}));
    // The play button waits behind it and opens the level entry once the queue wakes twice.
    home()->OnClickPlayButton();
    // The play click is queued under 99, which sorts after 3, so it can't start before the pop-up
    // has had its turn.
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{3, 99}));
    // The first wake-up is spent on entry 3: its null action opens nothing, the entry is marked as
    // started and the queue sleeps again. That is why the level entry is still absent after three
    // frames.
    MHomePanel::checkPanelOpen = true;
    RunFrames(3);
    EXPECT_FALSE(ui()->IsPanelWillOpened<MGameEntryPanel>());
    // The second wake-up removes the started entry 3, which lets 99 become the head and start.
    MHomePanel::checkPanelOpen = true;
    EXPECT_TRUE(RunUntilReal([] { return ui()->IsPanelWillOpened<MGameEntryPanel>(); }, 5));
    // A second click while the first is the started head is refused.
    home()->OnClickPlayButton();
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{99}));
    // A started entry stays in the list until a later wake-up removes it, so it still counts as
    // data.
    EXPECT_TRUE(home()->IsCachePanelListHasData());
}

TEST_F(MHomePanelTest, TheSpecialSaleIconIgnoresAClickWithoutARunningOffer) {
    BootHome();
    home()->OnSpecialSaleBtnClick();
    EXPECT_TRUE(QueuedIndices().empty());
    SaleCountDownStruct offer;
    offer.data = {{"key", 3}};
    // The offer ends one hour after the archive's current local time, so it is running when the
    // button is clicked the second time.
    offer.closeTimeTicks = archive()->currentLocalDT().ticks() + engine::DateTime::TicksPerHour;
    archive()->setCurrentCountDownSpecialSale(offer);
    // No frame runs between the click and the checks, and the queue is asleep, so both the entry 9
    // and the count of 1 come from the click itself and not from a screen that opened.
    MHomePanel::checkPanelOpen = false;
    home()->OnSpecialSaleBtnClick();
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{9}));
    EXPECT_EQ(archive()->OpenSaleInitiative(), 1);
}

TEST_F(MHomePanelTest, TheWheelTurnsOnlyWithSpins) {
    BootHome();
    Use<OpenLottery>();
    HomeView* v = home()->homeView();
    // The module was swapped after the home screen had opened, so the panel gets a few frames to
    // show the icon.
    RunFrames(3);
    EXPECT_TRUE(v->lottery_icon_rect->sceneObject()->activeSelf());
    EXPECT_FALSE(home()->isTurnTableRotate());
    EXPECT_FLOAT_EQ(v->turntable_img_rect->localEulerAngles().z, 0);
    archive()->ModifyItemNum(EItem::LOTTERY, 2, false);
    // No frame runs after the archive change: the turning state and the count must follow from the
    // change itself.
    EXPECT_TRUE(home()->isTurnTableRotate());
    EXPECT_EQ(v->lottery_count_text->text(), "2");
    RunFrames(10);
    // Starting from 0, ten frames leave the wheel at 350 degrees, the same pose as -10, which fits
    // one degree backwards per frame.
    EXPECT_NEAR(v->turntable_img_rect->localEulerAngles().z, 350, 0.01);
    // Spending both spins brings the count to 0, and the wheel must snap back to angle 0 at once,
    // again without a frame in between.
    archive()->ModifyItemNum(EItem::LOTTERY, -2, false);
    EXPECT_FLOAT_EQ(v->turntable_img_rect->localEulerAngles().z, 0);
}

TEST_F(MHomePanelTest, TheBackKeyAsksToQuit) {
    BootHome();
    PressBack();
    EXPECT_TRUE(RunUntilReal([] { return ui()->IsPanelWillOpened<MExitPanel>(); }, 5));
}

// Three conditions are tested by changing them in turn: the ad is due throughout, then _isAdOpen
// is set while the screen is closed, and last the screen is opened. The final success shows that
// the earlier refusals came from the condition that was still unmet.
TEST_F(MHomePanelTest, TheHomeInterstitialNeedsItsRulesAndTheOpenHomeScreen) {
    BootHome();
    const auto ads = Use<DueInterstitial>();
    home()->CheckHomeIntestitialAd();
    EXPECT_FALSE(ui()->IsPanelWillOpened<MLoadAdPanel>()) << "without the segment's rules";
    ads->_isAdOpen = true;
    ui()->ClosePanel<MHomePanel>(true);
    RunFrames(2);
    home()->CheckHomeIntestitialAd();
    EXPECT_FALSE(ui()->IsPanelWillOpened<MLoadAdPanel>()) << "with the home screen closed";
    ASSERT_TRUE(OpenAndWait(MHomePanel::StaticType()));
    home()->CheckHomeIntestitialAd();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MLoadAdPanel>());
}

// Follows crop keys through two lists. A harvest signalled while the panel is closed is kept in
// fundList; opening moves the keys to waitList, which then loses one key per frame. While the
// panel is open, a harvest goes to waitList directly.
TEST_F(MHomePanelTest, AHarvestWhileClosedPlaysItsCoinsOneCropAFrameAfterOpening) {
    BootHome();
    const auto a = archive();
    a->cropData.dynamicDataList = {std::make_shared<MCropDynamicData>(1),
                                   std::make_shared<MCropDynamicData>(2),
                                   std::make_shared<MCropDynamicData>(3)};
    ui()->ClosePanel<MHomePanel>(true);
    RunFrames(2);
    const auto crops = V::Module<MCropModule>();
    crops->onGatherAble.Invoke(true);  // ready, not a harvest
    EXPECT_TRUE(home()->fundList().empty());
    crops->onGatherAble.Invoke(false);
    EXPECT_EQ(home()->fundList(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(home()->waitList().empty());
    ASSERT_TRUE(OpenAndWait(MHomePanel::StaticType()));
    EXPECT_TRUE(home()->fundList().empty());
    const size_t queued = home()->waitList().size();
    // OpenAndWait may itself run frames after the move, so some of the three keys can be gone
    // already and the exact size is not fixed here.
    EXPECT_LE(queued, 3u);
    RunFrames(1);
    // With 3 queued, 2 must remain after one frame. The test for 0 keeps the unsigned subtraction
    // from wrapping round.
    EXPECT_EQ(home()->waitList().size(), queued == 0 ? 0 : queued - 1);
    // Together with the frame above this makes four, enough to empty a list of at most three.
    RunFrames(3);
    EXPECT_TRUE(home()->waitList().empty());
    // A harvest while open plays only its own crops.
    a->cropData.dynamicDataList.resize(1);
    crops->onGatherAble.Invoke(false);
    // An exact match with key 1 shows that nothing from the first harvest is played again.
    EXPECT_EQ(home()->waitList(), (std::vector<int32_t>{1}));
}

TEST_F(MHomePanelTest, ARestartForgetsTheQueueAndPutsItToSleep) {
    BootHome();
    // A click waits behind a pop-up when the game restarts: neither may act on the old home panel.
    MHomePanel::checkPanelOpen = false;
    MHomePanel::AddCachePanel(CachePanel(MHomePanel::kLevelRewardIndex, nullptr), false, false);
    home()->OnClickTaskButton();
    // Woken just before the restart, so the false checked below can come only from the restart and
    // not from the earlier assignment.
    MHomePanel::checkPanelOpen = true;
    DestroyEntry();
    EXPECT_FALSE(MHomePanel::IsCachePanelListHasData());
    EXPECT_FALSE(MHomePanel::checkPanelOpen);
}

TEST_F(MHomePanelTest, TextFormats) {
    // 125 seconds are 2 minutes and 5 seconds. A negative time is shown as zero and not with a
    // sign.
    EXPECT_EQ(MHomePanel::HarvestText(125, false), "02:05");
    EXPECT_EQ(MHomePanel::HarvestText(-3, false), "00:00");
    EXPECT_EQ(MHomePanel::CountDownText(3 * 3600 + 4 * 60 + 5), "<font=\"english\">03:04:05</font>");
    EXPECT_EQ(MHomePanel::LevelText(12), "<font=\"english\" material=\"english-white\">12</font>");
}

TEST_F(MHomePanelTest, TheBannerLeavesOnItsOwnAndForgetsAnOldCompletion) {
    BootHome();
    int32_t done = 0;
    const std::function<void()> count = [&done] { ++done; };
    ASSERT_TRUE(ui()->OpenPanel<MSceneTitlePanel>(
        true, nullptr, {int32_t{10001}, SceneTitlePanelOpenType::FirstLoadingPanel, count}));
    const auto banner = ui()->GetPanel<MSceneTitlePanel>();
    ASSERT_TRUE(RunUntilReal([&] { return banner->isOpened(); }, 5));
    // Taking 60 frames as one second, the whole run of 2 s is 120 frames: not over after 60, over
    // after 150.
    RunFrames(60);
    EXPECT_EQ(done, 0);  // in 0.75 s, waits 0.5 s, out 0.75 s
    RunFrames(90);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(RunUntilClosed(MSceneTitlePanel::StaticType()));

    // Two arguments: no completion of its own, none borrowed from the last opening.
    ASSERT_TRUE(ui()->OpenPanel<MSceneTitlePanel>(
        true, nullptr, {int32_t{10001}, SceneTitlePanelOpenType::FirstLoadingPanel}));
    ASSERT_TRUE(RunUntilReal([&] { return banner->isOpened(); }, 5));
    RunFrames(180);
    // The same banner object is opened twice, so a completion kept from the first opening would
    // raise the count to 2. The 180 frames outlast the full run.
    EXPECT_EQ(done, 1);
}

TEST_F(MHomePanelTest, TheSwitchBannerLeavesAfterTheLoadingScreen) {
    BootHome();
    int32_t done = 0;
    const std::function<void()> count = [&done] { ++done; };
    ASSERT_TRUE(ui()->OpenPanel<MSceneTitlePanel>(
        true, nullptr, {int32_t{10001}, SceneTitlePanelOpenType::OtherLoadingPanel, count}));
    const auto banner = ui()->GetPanel<MSceneTitlePanel>();
    ASSERT_TRUE(RunUntilReal([&] { return banner->isOpened(); }, 5));
    EXPECT_FALSE(ui()->IsPanelWillOpened<MHomePanel>());
    // Longer than the other open type needs to come and go, yet this banner stays: it has no time
    // limit of its own and waits for a panel's state change.
    RunFrames(200);
    EXPECT_TRUE(banner->isOpened());
    // Another panel closing does nothing; the scene-change screen reaching Closed sends it off.
    banner->OnPanelStateChange(ui()->GetPanel<MSettingPanel>().get(), EPanelState::Closed);
    RunFrames(200);
    EXPECT_EQ(done, 0);
    // This loading screen is never opened. The test passes it to the banner's handler by hand,
    // with the states in the order a closing panel goes through them.
    const auto loading = std::make_shared<MOtherLoadingPanel>();
    banner->OnPanelStateChange(loading.get(), EPanelState::Closing);
    banner->OnPanelStateChange(loading.get(), EPanelState::Closed);
    RunFrames(60);
    EXPECT_EQ(done, 0);
    // The 0.5 s wait and the 0.75 s way out make 1.25 s, or 75 frames at 60 a second, which lies
    // between the checks at 60 and 90.
    RunFrames(30);
    EXPECT_EQ(done, 1);
}

TEST_F(MHomePanelTest, TheBannerRefusesAnOpenTypeOfAnotherType) {
    BootHome();
    const auto banner = ui()->GetPanel<MSceneTitlePanel>();
    // Must exist before the panel is opened, or the error could be logged before anything captures
    // it.
    testing_support::LogCapture log;
    // The second argument is a plain int32_t. Arguments are matched by type, so it is refused even
    // though it is a number, and the panel then closes by itself.
    ui()->OpenPanel<MSceneTitlePanel>(true, nullptr, {int32_t{10001}, int32_t{1}});
    EXPECT_TRUE(RunUntilReal(
        [&] { return log.Contains(engine::LogLevel::Error, "must be a SceneTitlePanelOpenType"); }, 5));
    EXPECT_TRUE(RunUntilClosed(MSceneTitlePanel::StaticType()));
    EXPECT_FALSE(banner->isOpened());
    // The home screen was not taken away for a banner that never showed.
    EXPECT_TRUE(ui()->GetPanel<MHomePanel>()->isOpened());
}

}  // namespace
}  // namespace Lurix
