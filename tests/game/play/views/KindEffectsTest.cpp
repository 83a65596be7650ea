// The special cards' effects on the real templates over a running level: each kind's cue moves its
// stepper to the frame of its kind, the undo's cue runs it back at double speed; the key holds
// undo while it flies off and lets go when it lands or when its card goes; the increase card
// glows in its suit's colour and changes its number under its mask; a reward card shows its
// picture and count. An effect goes back to its pool with its card.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "game/base/MUIModule.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/play/MUIPoker.h"
#include "game/play/cards/DeskPokerFactory.h"
#include "game/play/views/MGrassPlayAbleCtrl.h"
#include "game/play/views/MIncreasePlayAbleCtrl.h"
#include "game/play/views/MKeyPlayAbleCtrl.h"
#include "game/play/views/MLockByWaterPlayAbleCtrl.h"
#include "game/play/views/MLockSetPlayAbleCtrl.h"
#include "game/play/views/MPokerCardView.h"
#include "game/play/views/MSpecialPokerView.h"
#include "game/play/views/MWaterPlayAbleCtrl.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class KindEffectsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(StartFirstLevel());
        playPanel = V::Panel<MPlayPanel>();
        gaming = V::Panel<MGamingPanel>();
        ASSERT_TRUE(playPanel && gaming);
    }
    // A desk card of that kind with its window view, its kind's template loaded first.
    std::pair<std::shared_ptr<MUIDeskPoker>, std::shared_ptr<MPokerCardView>> Card(
        EPokerType type, int32_t value, std::vector<int32_t> params = {}) {
        const std::string path =
            MUIModule::GetUIAssetShortPath(MPokerCardView::KindTemplate(type), EUIAsset::Component);
        bool ready = false;
        V::Pool<VComponentPool>()->PreInstances(path, 1,
                                                [&ready](const std::string&, const VArgs&) { ready = true; });
        EXPECT_TRUE(RunUntil([&ready] { return ready; }, 120)) << path;
        auto row = std::make_shared<LayoutRowData>();
        row->type = static_cast<uint8_t>(type);
        row->pokerID = 900 + static_cast<int32_t>(type);
        row->isFront = true;
        row->position = {0, 0, 0};
        row->typeParams = std::move(params);
        auto view = playPanel->NewCardView();
        auto card = NewDeskPoker(row, value, view);
        card->DoDeal({0, 0, 0}, 0, 0, 0);
        if (value != 0) card->DoOpen(value, 0);
        RunFrames(30);
        // The board's per-frame step: the face shows.
        view->DoUpdate();
        return {card, view};
    }
    // Frames until the stepper stands still; how many it took.
    int FramesUntilStill(MPlayAbleCtrl& ctrl) {
        for (int i = 1; i <= 400; ++i) {
            RunFrames(1);
            if (!ctrl.moving()) return i;
        }
        return -1;
    }
    static double Seconds(int frame) { return frame * static_cast<double>(MPlayAbleCtrl::kFrameSeconds); }

    std::shared_ptr<MPlayPanel> playPanel;
    std::shared_ptr<MGamingPanel> gaming;
};

TEST_F(KindEffectsTest, EachKindsCueReachesItsFrameAndTheUndoCueRunsItBackAtDoubleSpeed) {
    struct Case {
        EPokerType type;
        EKindCue rest, play;
        int restFrame, endFrame;
    };
    // The resting frames are the templates'; the end frames the kinds' own (water: its timeline's end).
    const Case cases[] = {
        {EPokerType::Grass, EKindCue::GrassGrow, EKindCue::GrassQuit, 30, MGrassPlayAbleCtrl::kQuitFrame},
        {EPokerType::Lockset, EKindCue::Lock, EKindCue::Unchain, 20, MLockSetPlayAbleCtrl::kUnchainFrame},
        {EPokerType::LockedByWater, EKindCue::Lock, EKindCue::Unchain, 15,
         MLockByWaterPlayAbleCtrl::kUnchainFrame},
        {EPokerType::Water, EKindCue::WaterShow, EKindCue::WaterExplode, 30, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MPokerCardView::KindTemplate(c.type));
        auto [card, view] = Card(c.type, 105);
        auto* ctrl = view->kindCtrl<MPlayAbleCtrl>();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_NE(ctrl->director(), nullptr);
        ASSERT_TRUE(ctrl->isActiveAndEnabled());
        ctrl->ReSet(true);
        view->PlayCue(c.rest);
        EXPECT_NEAR(FramesUntilStill(*ctrl), c.restFrame, 2);
        EXPECT_NEAR(ctrl->director()->time(), Seconds(c.restFrame), 1e-4);

        view->PlayCue(c.play);
        EXPECT_NEAR(FramesUntilStill(*ctrl), c.endFrame - c.restFrame, 2);
        EXPECT_NEAR(ctrl->director()->time(), Seconds(c.endFrame), 1e-4);

        // The undo's cue: back to rest in half the time.
        view->PlayCue(c.rest);
        EXPECT_FLOAT_EQ(ctrl->playSpeed(), MPlayAbleCtrl::kBackwardSpeed);
        EXPECT_NEAR(FramesUntilStill(*ctrl), (c.endFrame - c.restFrame) / 2.0, 2);
        EXPECT_NEAR(ctrl->director()->time(), Seconds(c.restFrame), 1e-4);

        // The effect goes back to its pool, also where the card's own copy is destroyed.
        const std::string path =
            MUIModule::GetUIAssetShortPath(MPokerCardView::KindTemplate(c.type), EUIAsset::Component);
        const auto pool = V::Pool<VComponentPool>();
        const int32_t idle = pool->idleCount(path);
        card->DoDestroy();
        EXPECT_EQ(pool->idleCount(path), idle + 1);
    }
}

TEST_F(KindEffectsTest, TheKeyHoldsUndoWhileItFliesAndLetsGoWhenItLandsOrItsCardGoes) {
    auto [card, view] = Card(EPokerType::Key, 0);
    auto* key = view->kindCtrl<MKeyPlayAbleCtrl>();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->_freezeFrameIndex, 20) << "read from the template";
    FramesUntilStill(*key);
    EXPECT_NEAR(key->director()->time(), Seconds(20), 1e-4) << "a key shows its key from the start";

    ASSERT_TRUE(gaming->can_undo);
    view->PlayCue(EKindCue::KeyHide);
    EXPECT_FALSE(gaming->can_undo);
    RunFrames(30);
    EXPECT_FALSE(gaming->can_undo) << "still flying";
    EXPECT_TRUE(view->sceneobject()->activeSelf());
    RunFrames(25);
    EXPECT_TRUE(gaming->can_undo) << "landed at frame 71";
    EXPECT_FALSE(key->hiding());
    EXPECT_FALSE(view->sceneobject()->activeSelf()) << "the key card hides";
    EXPECT_FALSE(key->sceneObject()->activeSelf()) << "and its key";

    // Undo brings both back; the key runs back to rest.
    view->PlayCue(EKindCue::KeyShow);
    EXPECT_TRUE(view->sceneobject()->activeSelf());
    EXPECT_TRUE(key->sceneObject()->activeSelf());
    FramesUntilStill(*key);
    EXPECT_NEAR(key->director()->time(), Seconds(20), 1e-4);

    // Nor does a flight turned back before it lands.
    view->PlayCue(EKindCue::KeyHide);
    RunFrames(10);
    EXPECT_FALSE(gaming->can_undo);
    view->PlayCue(EKindCue::KeyShow);
    EXPECT_TRUE(gaming->can_undo);
    FramesUntilStill(*key);
    EXPECT_TRUE(view->sceneobject()->activeSelf());

    // A card given back mid-flight does not leave undo refused.
    view->PlayCue(EKindCue::KeyHide);
    RunFrames(10);
    EXPECT_FALSE(gaming->can_undo);
    card->DoDestroy();
    EXPECT_TRUE(gaming->can_undo);
}

TEST_F(KindEffectsTest, TheIncreaseCardGlowsInItsSuitsColourAndChangesItsNumberUnderItsMask) {
    for (const auto& [value, blue] : {std::pair{405, false}, std::pair{113, true}, std::pair{312, true}}) {
        auto [card, view] = Card(EPokerType::Increase, value);
        auto* increase = view->kindCtrl<MIncreasePlayAbleCtrl>();
        ASSERT_NE(increase, nullptr);
        ASSERT_TRUE(increase->redEffect && increase->blueEffect && increase->mask);
        // Opened by its deal; closed, both glows hide.
        view->PlayCue(EKindCue::IncreaseClose);
        EXPECT_FALSE(increase->blueEffect->sceneObject()->activeSelf());
        EXPECT_FALSE(increase->redEffect->sceneObject()->activeSelf());
        view->PlayCue(EKindCue::IncreaseOpen);
        EXPECT_EQ(increase->blueEffect->sceneObject()->activeSelf(), blue) << value;
        EXPECT_EQ(increase->redEffect->sceneObject()->activeSelf(), !blue) << value;
        engine::RawImage* shown = blue ? increase->blueEffect.get() : increase->redEffect.get();
        RunFrames(60);
        EXPECT_NEAR(shown->uvRect().y, -0.5, 0.05) << "a whole scroll takes 2 s";
        card->DoDestroy();
    }

    auto [card, view] = Card(EPokerType::Increase, 113);
    auto* increase = view->kindCtrl<MIncreasePlayAbleCtrl>();
    ASSERT_NE(increase, nullptr);
    int changes = 0;
    view->ChangeNumber([&changes, c = card.get()] {
        ++changes;
        c->setPokerValue(114);
    });
    EXPECT_TRUE(increase->mask->sceneObject()->activeSelf());
    RunFrames(6);
    EXPECT_EQ(changes, 0) << "not before the mask covers the face";
    EXPECT_EQ(view->value(), 113);
    RunFrames(8);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view->value(), 114) << "the face follows under the mask";
    RunFrames(16);
    EXPECT_FALSE(increase->mask->sceneObject()->activeSelf()) << "faded out and hidden";

    view->PlayCue(EKindCue::IncreaseClose);
    EXPECT_FALSE(increase->blueEffect->sceneObject()->activeSelf());
    EXPECT_EQ(increase->tween, nullptr);
}

TEST_F(KindEffectsTest, ARewardCardShowsItsPictureAndCount) {
    auto [card, view] = Card(EPokerType::GetPokers, 0, {10006, 2, 2001});
    ASSERT_NE(view->kindObject(), nullptr);
    auto* face = view->kindObject()->GetView<MSpecialPokerView>();
    ASSERT_TRUE(face && face->front_image && face->count_text);
    ASSERT_NE(face->front_image->sprite(), nullptr);
    EXPECT_EQ(face->front_image->sprite(), playPanel->GetSprite("2001")->uiSprite());
    EXPECT_EQ(face->count_text->text(), "+2");
    EXPECT_TRUE(face->count_text->sceneObject()->activeSelf());
}

TEST(RewardFaceTest, PictureAndCountFollowTheLayoutParameters) {
    struct Case {
        EPokerType type;
        std::vector<int32_t> params;
        bool monthly;
        const char* icon;
        const char* count;
    };
    const Case cases[] = {
        {EPokerType::GetItems, {10001, 50, 10001}, false, "10001", ""},
        {EPokerType::GetItems, {10010, 3, 2100}, true, "2300", ""},
        {EPokerType::GetItems, {10010, 3, 2100}, false, "2100", ""},
        {EPokerType::GetPokers, {10006, 2, 2001}, false, "2001", "+2"},
        {EPokerType::GetPokers, {10003, 1, 2001}, false, "2001", ""},
        {EPokerType::GetPokers, {10003, 2, 2001}, false, "2001", "+2"},
        {EPokerType::GetSales, {7, 2002}, false, "2002", ""},
        {EPokerType::GetSales, {7, 0, 2002}, false, "2002", ""},
        {EPokerType::GetPiggyCoin, {300, 2003}, false, "2003", ""},
        {EPokerType::GetPiggyCoin, {300}, false, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MPokerCardView::RewardIconName(c.type, c.params, c.monthly), c.icon) << c.params[0];
        EXPECT_EQ(MPokerCardView::RewardCountText(c.type, c.params), c.count) << c.params[0];
    }
}

}  // namespace
}  // namespace Lurix
