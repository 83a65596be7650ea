// The ad-removal offer: its texts from row 60001, a cancelled purchase, closing before and after
// the purchase, and a bought removal that only restarts.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "game/base/MArchiveModule.h"
#include "game/home/panels/HomeView.h"
#include "game/home/panels/MHomePanel.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/panels/BanAdView.h"
#include "game/monetisation/panels/MBanAdPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/startup/MEntryTemplate.h"
#include "tests/game/monetisation/MonetisationFixture.h"

namespace Lurix {
namespace {

class MBanAdPanelTest : public MonetisationTest {
  protected:
    // With the launcher, which restarts the game.
    void Boot() override {
        engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, R"({"_nextLevel": 2})");
        StartGame();
        ASSERT_TRUE(RunUntilHome());
    }
    void TearDown() override {
        MonetisationTest::TearDown();
        VLaunchManager::ResetForTests();
    }
    void SetUp() override {
        MonetisationTest::SetUp();
        ASSERT_TRUE(OpenAndWait(MHomePanel::StaticType()));
        panel = ui()->GetPanel<MBanAdPanel>();
        listenersBefore = HalcySingleton<HalcyAndroidSDK>::Instance().CallBack.count();
        ASSERT_TRUE(OpenAndWait(MBanAdPanel::StaticType()));
        first = VEntry::instance();
        firstGone = first->weak_from_this();
    }
    MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    bool Restarted() {
        return RunUntilReal(
            [&] { return VEntry::instance() && (VEntry::instance() != first || firstGone.expired()); }, 20);
    }

    std::shared_ptr<MBanAdPanel> panel;
    VEntry* first = nullptr;
    // A restarted entry may stand where the first one stood once that is freed.
    std::weak_ptr<engine::Object> firstGone;
    size_t listenersBefore = 0;
};

TEST_F(MBanAdPanelTest, ACancelledPurchaseLeavesThePanelAsItWas) {
    const auto row = V::SheetData<ProductSheetData>()->GetRowData(60001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(panel->view()->title_text->text(), "Remove ads");
    EXPECT_EQ(panel->view()->pay_text_text->text(), MShopPanel::PriceText(row->price, true));
    EXPECT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MHomePanel>()->isClosed(); }, 5));

    panel->OnClickBuyButton();
    EXPECT_EQ(device->calls.back(), R"(activity.buyItem["zuvu.remove_ads"])");
    device->Send(engine::DeviceMessageKind::PurchaseResult, "0,cancel|zuvu.remove_ads");
    RunFrames(5);
    EXPECT_TRUE(panel->isOpened());
    EXPECT_FALSE(archive().isBanAd());
    // Closing before buying gives the home screen back and restarts nothing.
    MHomePanel::checkPanelOpen = false;
    panel->OnClickCloseButton();
    ASSERT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MHomePanel>()->isOpened(); }, 5));
    EXPECT_TRUE(MHomePanel::checkPanelOpen);
    RunFrames(3);
    EXPECT_EQ(VEntry::instance(), first);
}

TEST_F(MBanAdPanelTest, ABoughtRemovalRestartsAndIsNeverBoughtAgain) {
    panel->OnClickBuyButton();
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.remove_ads", "ORDER.NOADS"));
    RunFrames(2);
    EXPECT_TRUE(archive().isBanAd());
    device->calls.clear();
    // The buy button now only restarts.
    panel->OnClickBuyButton();
    EXPECT_TRUE(CallsStartingWith("activity.buyItem").empty());
    ASSERT_TRUE(Restarted());
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(V::ArchiveModule<MArchiveModule>()->isBanAd());
    // The panel went with the old entry while open: the process-wide result event no longer
    // calls it, so a later result cannot reach a destroyed panel.
    EXPECT_EQ(HalcySingleton<HalcyAndroidSDK>::Instance().CallBack.count(), listenersBefore);
}

TEST_F(MBanAdPanelTest, ClosingAfterThePurchaseRestarts) {
    panel->OnClickBuyButton();
    device->Send(engine::DeviceMessageKind::PurchaseResult, SignedSuccess("zuvu.remove_ads", "ORDER.NOADS2"));
    RunFrames(2);
    ASSERT_TRUE(archive().isBanAd());
    panel->OnClickCloseButton();
    ASSERT_TRUE(Restarted());
}

TEST_F(MBanAdPanelTest, APurchaseSuccessGivesTheHomeScreenBackWithoutItsShopButton) {
    ASSERT_TRUE(panel->onPurchaseSuccess);
    panel->onPurchaseSuccess();
    ASSERT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MHomePanel>()->isOpened(); }, 5));
    EXPECT_FALSE(panel->isOpened());
    EXPECT_FALSE(ui()->GetPanel<MHomePanel>()->homeView()->shop_button->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Lurix
