// The harvest dialog on the shipped farm: the growing and ripe views, the count-down, collect and
// the doubled collect, the basket's pictures, and closing back to the home panel.
#include <gtest/gtest.h>

#include "framework/ui/VEventTriggerListener.h"
#include "game/base/EItem.h"
#include "game/base/MDefine.h"
#include "game/base/MTools.h"
#include "game/home/MCropModule.h"
#include "game/home/panels/DoredozView.h"
#include "game/home/panels/MDoredozPanel.h"
#include "game/home/panels/MProductsListPanel.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "tests/game/home/FarmPanelsFixture.h"

namespace Lurix {
namespace {

// Drives the harvest dialog on a booted farm, with the real crop module deciding which view it
// shows. BootWithVideo() comes first in each test, as it adds the video row and unlocks a crop.
// OpenPanel() and Ripen() wait for their result and return whether it came, so a test can stop
// there instead of checking a dialog in the wrong state. Button handlers are called directly, and
// the outcome is read from the coins, the view's active flags and the panel states.
class MDoredozPanelTest : public FarmPanelsTest {
  protected:
    void BootWithVideo() {
        BootFarm();
        auto row = std::make_shared<Incentive_videoRowData>();
        row->key = MDoredozPanel::kVideoKey;
        row->group = {2};
        // The row is stored under the key the dialog uses for its video offer; the double button
        // depends on that offer being there.
        videos->rows[row->key] = row;
        // The first crop comes ripe.
        crops()->UnchainCrop(30001);
    }
    std::shared_ptr<MDoredozPanel> panel() { return ui()->GetPanel<MDoredozPanel>(); }
    bool OpenPanel() {
        ui()->OpenPanel<MDoredozPanel>();
        return RunUntil([this] { return panel()->isOpened(); });
    }
    static std::shared_ptr<MCropModule> crops() { return V::Module<MCropModule>(); }
    // Reads only the object's own active flag, so a hidden parent does not count; a null component
    // counts as not shown.
    static bool Shown(engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
    // Runs the clock past the growth and lets the crop module announce it.
    bool Ripen() {
        // Moving the clock is not enough, as ripeness changes only when the module polls, hence
        // the wait that follows.
        AdvanceSeconds(crops()->GetCropGrowUpSecond() + 1);
        return RunUntilReal([] { return crops()->gatherAble(); }, 10);
    }
};

TEST(MDoredozCountDownTest, MinutesGoPast59AndSecondsKeepTwoDigits) {
    // There is no hour part: 3600 seconds is 60 whole minutes, and 65 seconds splits into 1 minute
    // and 5 seconds.
    EXPECT_EQ(MDoredozPanel::CountDownText(3600),
              "<font=\"english\" material=\"english-white\">60:00</font>");
    EXPECT_EQ(MDoredozPanel::CountDownText(65), "<font=\"english\" material=\"english-white\">01:05</font>");
    // A negative remainder is shown as zero.
    EXPECT_EQ(MDoredozPanel::CountDownText(-3), "<font=\"english\" material=\"english-white\">00:00</font>");
}

TEST_F(MDoredozPanelTest, GrowingShowsTheCountDownAndRipeningWhileOpenSwitchesToCollect) {
    BootWithVideo();
    crops()->Gather();
    // The dialog picks its view from this state, so the test stops here if the harvest is not
    // growing.
    ASSERT_FALSE(crops()->gatherAble());
    ASSERT_TRUE(OpenPanel());
    DoredozView* v = panel()->view();
    EXPECT_TRUE(Shown(v->countdown_rect.get()));
    EXPECT_FALSE(Shown(v->collect_rect.get()));
    EXPECT_FALSE(Shown(v->double_rect.get()));
    EXPECT_TRUE(Shown(v->close_button.get()));
    EXPECT_EQ(v->income_text->text(),
              MTools::CoinArtTestConversion(MTools::CoinTextConversion(crops()->GetCropTotalGold())));
    EXPECT_TRUE(RunUntil([] { return home()->isClosed(); }));
    // The dialog is not reopened: the same view has to swap its areas when the ripening is
    // announced.
    ASSERT_TRUE(Ripen());
    EXPECT_TRUE(Shown(v->collect_rect.get()));
    EXPECT_TRUE(Shown(v->double_rect.get()));
    EXPECT_FALSE(Shown(v->countdown_rect.get()));
    // The close button stays for a harvest that ripened while open.
    EXPECT_TRUE(Shown(v->close_button.get()));
}

TEST_F(MDoredozPanelTest, CollectPaysTheHarvestOnceAndTheVideoPaysItTwice) {
    BootWithVideo();
    ASSERT_TRUE(RunUntilReal([] { return crops()->gatherAble(); }, 10));
    // Read before collecting, so that the payments below are measured against the amount on offer.
    const int32_t harvest = crops()->GetCropTotalGold();
    ASSERT_GE(harvest, MDefine::GATHER_BASE_GOLD);
    ASSERT_TRUE(OpenPanel());
    // Opened ripe: no close button; the back key still closes.
    EXPECT_FALSE(Shown(panel()->view()->close_button.get()));
    const int32_t before = Coins();
    panel()->OnClickCollectButton();
    // No frame has run since the click, so the coins are paid at once and do not wait for the
    // dialog to close.
    EXPECT_EQ(Coins(), before + harvest);
    EXPECT_FALSE(crops()->gatherAble());
    EXPECT_TRUE(RunUntilClosed(MDoredozPanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }, 120));

    ASSERT_TRUE(Ripen());
    ASSERT_TRUE(OpenPanel());
    panel()->OnClickDoubleButton();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MLoadAdPanel>());
    ui()->ClosePanel<MLoadAdPanel>(true);
    // No reward yet: nothing paid and the dialog stays.
    EXPECT_EQ(Coins(), before + harvest);
    EXPECT_TRUE(panel()->isOpened());
    // Stands in for the reward at the end of the video. It pays twice the harvest on top of the
    // one collected earlier, which makes three in total.
    panel()->DoubleCollect();
    EXPECT_EQ(Coins(), before + 3 * harvest);
    // A video offer that is not there hides the double button.
    ASSERT_TRUE(RunUntilClosed(MDoredozPanel::StaticType()));
    videos->available = false;
    ASSERT_TRUE(Ripen());
    ASSERT_TRUE(OpenPanel());
    EXPECT_FALSE(Shown(panel()->view()->double_rect.get()));
    // With the harvest ripe there is no close button, so this is the way out that takes no
    // payment.
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MDoredozPanel::StaticType()));
}

TEST_F(MDoredozPanelTest, PressingCollectOrDoubleShrinksItsAreaUntilTheRelease) {
    BootWithVideo();
    ASSERT_TRUE(Ripen());
    ASSERT_TRUE(OpenPanel());
    DoredozView* v = panel()->view();
    for (const auto& [button, area] : {std::pair{v->collect_button.get(), v->collect_rect.get()},
                                       std::pair{v->double_button.get(), v->double_rect.get()}}) {
        ASSERT_NE(button, nullptr);
        // The press is sent through the button's listener, but it is the surrounding area that
        // must change its scale.
        auto* relay = VEventTriggerListener::Get(button->sceneObject());
        relay->onDown(button->sceneObject());
        EXPECT_FLOAT_EQ(area->sceneObject()->transform()->localScale().x, 0.85f);
        relay->onUp(button->sceneObject());
        // Full size must return on release, or the area would stay shrunk after a press.
        EXPECT_FLOAT_EQ(area->sceneObject()->transform()->localScale().x, 1);
    }
}

TEST_F(MDoredozPanelTest, TheBasketShowsThisScenesUnlockedCropsAndFliesThemToTheirLayoutPlaces) {
    BootWithVideo();
    ASSERT_TRUE(OpenPanel());
    const auto& pictures = panel()->pictures();
    // Both scenes must be present before the at() calls below, which throw on a missing key.
    ASSERT_TRUE(pictures.count(10001) && pictures.count(10002));
    ASSERT_TRUE(crops()->IsCropUnchained(30001));
    const auto& wheat = pictures.at(10001).at(30001);
    EXPECT_TRUE(wheat->sceneObject()->activeSelf());
    // Locked crops have a picture too; it is kept in the map and only switched off.
    EXPECT_FALSE(pictures.at(10001).at(30002)->sceneObject()->activeSelf());
    EXPECT_FALSE(pictures.at(10002).at(30004)->sceneObject()->activeSelf());
    // A second refresh mid-flight flies from the start point to the layout place again.
    RunFrames(3);
    panel()->RefreshBasket();
    // Checked before another frame runs: the refresh has to put the picture back at the start at
    // once, not let it carry on from where it was.
    EXPECT_NEAR(wheat->localPosition().x, MDoredozPanel::startPos.x, 1e-3);
    RunFrames(90);
    const engine::Vector3 rest = panel()->restPosition(10001, 30001);
    // The target comes from the panel itself, so a changed layout does not break the check; half a
    // unit of difference is accepted.
    EXPECT_NEAR(wheat->localPosition().x, rest.x, 0.5);
    EXPECT_NEAR(wheat->localPosition().y, rest.y, 0.5);
    panel()->OnClickBasketButton();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MProductsListPanel>());
}

}  // namespace
}  // namespace Lurix
