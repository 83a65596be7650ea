// The play panel's side of a combo award: where the award cards leave from and at what size, the
// bar's glow for every paid step and the coin effect for a coin step, each gone after its run.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/levels/panels/MPlayView.h"
#include "game/play/MPlayGame.h"
#include "game/play/tables/ComboSheetData.h"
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
