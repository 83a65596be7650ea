// The play panel's side of a combo award: where the award cards leave from (the bar's resting
// place, on every level) and at what size, the bar's glow for every paid step and the coin
// effect for a coin step, each gone after its run.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/base/MLevelModule.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/levels/panels/MPlayView.h"
#include "game/play/MPlayGame.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class PlayPanelComboTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(StartFirstLevel());
        panel = V::Panel<MPlayPanel>();
        ASSERT_TRUE(panel && panel->playView());
    }
    MPlayView& view() const { return *panel->playView(); }
    std::shared_ptr<MPlayPanel> panel;
};

TEST_F(PlayPanelComboTest, AwardCardsLeaveFromTheAwardPictureAtMostOfItsSize) {
    const auto game = MPlayGame::current();
    engine::RectTransform* parent = view().poker_parent.get();
    engine::RectTransform* award = view().current_award_image->sceneObject()->rectTransform();
    const engine::Vector3 at = parent->InverseTransformPoint(award->position());
    EXPECT_NEAR(game->comboAwardLocalPos.x, at.x, 0.5f);
    EXPECT_NEAR(game->comboAwardLocalPos.y, at.y, 0.5f);
    // On screen the card stands at 0.8 of the picture's width, whatever scales lie between.
    const float card =
        (parent->TransformPoint({84 * game->comboAwardScale, 0, 0}) - parent->TransformPoint({0, 0, 0})).x;
    const float half = award->rect().width / 2;
    const float picture = (award->TransformPoint({half, 0, 0}) - award->TransformPoint({-half, 0, 0})).x;
    ASSERT_GT(picture, 0);
    EXPECT_NEAR(card / picture, 0.8f, 0.01f);
}

class PlayPanelNextLevelTest : public GameTest {
  protected:
    // A returning player's level, entered from home as the entry dialog does.
    bool EnterFromHome() {
        V::Module<MLevelModule>()->isGoToGame = true;
        ui()->OpenPanel<MLoadingPanel>();
        return RunUntilReal(
            [] {
                const auto game = MPlayGame::current();
                return game && game->playPhase() == EPlayPhase::Gaming;
            },
            30);
    }
};

// The next level on the pooled panel: its bar still stands where the last exit animation left
// it when the play is built, and the award place is still the bar's resting one.
TEST_F(PlayPanelNextLevelTest, TheAwardPlaceIsWhereTheBarRestsWhereverTheLastLevelLeftIt) {
    BootGame(5);
    ASSERT_TRUE(EnterFromHome());
    const auto first = MPlayGame::current();
    const engine::Vector3 resting = first->comboAwardLocalPos;
    // Lost and left for the map: the in-play screen's exit takes the bar out.
    V::Panel<MGamingPanel>()->showLossPanel();
    const auto loss = V::Panel<MBalanceLossPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return loss && loss->isOpened(); }, 10));
    RunFrames(60);
    loss->OnClickToMapButton();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened() && !MPlayGame::current(); }, 20));
    ASSERT_NEAR(V::Panel<MPlayPanel>()->playView()->top_bar->anchoredPosition().y, 117.5f, 0.5f);
    RunFrames(120);
    ASSERT_TRUE(EnterFromHome());
    const auto second = MPlayGame::current();
    ASSERT_NE(second, first);
    EXPECT_NEAR(second->comboAwardLocalPos.x, resting.x, 0.5f);
    EXPECT_NEAR(second->comboAwardLocalPos.y, resting.y, 0.5f);
}

TEST_F(PlayPanelComboTest, EveryPaidStepRestartsTheGlowACoinStepAlsoTheCoinEffect) {
    engine::SceneObject* glow = view().combo_glow.get();
    engine::SceneObject* coin = view().combo_coin_effect.get();
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
    const struct {
        int32_t item;
        bool coinEffect;
    } steps[] = {{10001, true}, {10003, false}, {10006, false}};
    for (const auto& step : steps) {
        ComboRowData row;
        row.itemID = step.item;
        panel->OnComboAwardPaid(&row);
        EXPECT_TRUE(glow->activeSelf()) << step.item;
        EXPECT_EQ(coin->activeSelf(), step.coinEffect) << step.item;
        RunFrames(90);  // 1.5 s: both runs are over
        EXPECT_FALSE(glow->activeSelf()) << step.item;
        EXPECT_FALSE(coin->activeSelf()) << step.item;
    }
    // A restart while the glow still runs starts its run again.
    ComboRowData row;
    row.itemID = 10001;
    panel->OnComboAwardPaid(&row);
    RunFrames(36);
    panel->OnComboAwardPaid(&row);
    RunFrames(36);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(coin->activeSelf());
}

}  // namespace
}  // namespace Lurix
