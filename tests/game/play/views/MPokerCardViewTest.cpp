// The window card views on the engine graph: a card dealt, opened, flown to the hand and turned
// back takes the durations the rules time their steps by and ends at its target; the shown side
// follows the flip; sort orders move the whole card with its shadow just under it, and giving the
// view back restores the template's orders and returns both copies to the pool.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "game/play/MUIPoker.h"
#include "game/play/views/MPokerCardView.h"
#include "game/play/views/MPokerShadow.h"
#include "game/play/views/MSpecialPokerView.h"
#include "tests/game/play/effects/FlyEffectFixture.h"

namespace Lurix {
namespace {

// Plays real card views in the board's area and reads their place, angle, scale, alpha and sort
// orders after a given time of engine frames. SetUp fills the pool with two copies of the card and
// of its shadow before a test builds a view. Card pairs a view with the card that drives it, and
// DoDestroy on that card gives the view back. Tweens advance with the frames, while the shown side
// and the shadow are read after DoUpdate, which the tests call themselves. Moves answer with their
// duration, which is compared with the constants the rules use.
class MPokerCardViewTest : public FlyEffectTest {
  protected:
    void SetUp() override {
        FlyEffectTest::SetUp();
        int32_t ready = 0;
        for (const char* name : {MPokerCardView::component_name, MPokerShadow::component_name}) {
            // The callback comes once for a template, not once for a copy, so two templates with
            // two copies apiece make ready 2. It writes to a local of SetUp, which the wait below
            // keeps alive meanwhile.
            V::Pool<VComponentPool>()->PreInstances(PathOf(name), 2,
                                                    [&ready](const std::string&, const VArgs&) { ++ready; });
        }
        ASSERT_TRUE(RunUntil([&ready] { return ready == 2; }, 120)) << "the card templates did not load";
        // The cards' own canvases nest in the board's.
        area->sceneObject()->AddComponent<engine::Canvas>();
    }
    // Frames for that long, then the per-frame step the board gives its views.
    void Settle(MPokerCardView& view, double seconds) {
        // The frames come first so that the per-frame step sees the flip where the tweens have
        // left it; with 0 seconds it works on the card as it stands.
        RunSeconds(seconds);
        view.DoUpdate();
    }
    // A card of the play with its window view.
    std::pair<std::shared_ptr<MUIPoker>, std::shared_ptr<MPokerCardView>> Card(EPokerType type,
                                                                               int32_t value) {
        auto view = std::make_shared<MPokerCardView>(area->sceneObject(), nullptr);
        auto card = std::make_shared<MUIRepertoryPoker>(type, value, view);
        return {card, view};
    }
    engine::Vector3 Position(const MPokerCardView& view) const { return view.transform()->localPosition(); }
};

TEST_F(MPokerCardViewTest, EveryMoveTakesItsDurationAndEndsAtItsTarget) {
    auto [card, view] = Card(EPokerType::Normal, 0);
    ASSERT_NE(view->sceneobject(), nullptr);
    EXPECT_EQ(view->pokerType(), EPokerType::Normal);
    EXPECT_FALSE(view->isFront());
    EXPECT_FLOAT_EQ(view->flipDuration(), MHeadlessPokerView::kFlipDuration) << "the template's flip";

    // A delay of 0.1 s and a move of 0.4 s end at 0.5 s, so the 0.6 s run below leaves a margin of
    // a few frames.
    view->Deal({120, -80, 3}, 15, 0.1f, 0.4f);
    EXPECT_TRUE(view->inTweening());
    RunSeconds(0.6);
    EXPECT_FALSE(view->inTweening());
    EXPECT_NEAR(Position(*view).x, 120, 0.01);
    EXPECT_NEAR(Position(*view).y, -80, 0.01);
    EXPECT_NEAR(Position(*view).z, 0, 0.01) << "the depth goes to the sort order, not the place";
    EXPECT_NEAR(view->transform()->localEulerAngles().z, 15, 0.01);
    EXPECT_NEAR(view->transform()->localScale().x, 1, 1e-4) << "the pulse ends at rest";

    // The answer is delay plus flip: 0.2 + 0.3 = 0.5 s. Side and value change at once, but the
    // visible face waits for the flip, so isFront and showsFace disagree in between.
    EXPECT_FLOAT_EQ(view->Open(205, 0.2f), 0.5f);
    EXPECT_TRUE(view->isFront());
    EXPECT_EQ(view->value(), 205);
    EXPECT_FALSE(view->showsFace()) << "the face shows only once the flip has turned";
    Settle(*view, 0.6);
    EXPECT_TRUE(view->showsFace());
    // The value 0 is not taken over and no new flip is needed, yet the answer is still 0.1 + 0.3 =
    // 0.4 s, so a caller timing its next step by it needs no special case.
    EXPECT_FLOAT_EQ(view->Open(0, 0.1f), 0.4f) << "an open card stays as it is and still answers";

    EXPECT_FLOAT_EQ(view->ToHand(205, {0, -300, 0}, true), MPokerCardView::kDeskToHandSeconds);
    RunSeconds(0.7);
    EXPECT_NEAR(Position(*view).x, 0, 0.5);
    EXPECT_NEAR(Position(*view).y, -300, 0.5);
    EXPECT_NEAR(view->transform()->localEulerAngles().z, 0, 0.5) << "one whole turn";

    EXPECT_FLOAT_EQ(view->ToBack(), MHeadlessPokerView::kFlipDuration);
    EXPECT_FALSE(view->isFront());
    EXPECT_FLOAT_EQ(view->ToBack(), 0) << "already face down";
    Settle(*view, 0.3);
    EXPECT_FALSE(view->showsFace());

    auto [stock, slide] = Card(EPokerType::Normal, 0);
    // Unlike the card above, this one is still face down: the move itself gives it the value 312
    // and turns it to its front, without a call to Open.
    EXPECT_FLOAT_EQ(slide->ToHand(312, {50, -300, 0}, false), MPokerCardView::kStockToHandSeconds);
    EXPECT_TRUE(slide->isFront());
    EXPECT_EQ(slide->value(), 312);
    Settle(*slide, 0.5);
    EXPECT_NEAR(Position(*slide).x, 50, 0.01);
    EXPECT_TRUE(slide->showsFace());
}

TEST_F(MPokerCardViewTest, SlidesGrowthAndTheCurveFlightEndAtTheirTargets) {
    auto [card, view] = Card(EPokerType::Normal, 0);
    // The move ends at 0.1 + 0.4 = 0.5 s and the growth at 0.2 s, so both are over after 0.55 s.
    view->MoveTo({40, 60, 0}, 0.4f, 0.1f);
    view->ScaleTo(0.7f, 0.2f, 0);
    RunSeconds(0.55);
    EXPECT_NEAR(Position(*view).x, 40, 0.01);
    EXPECT_NEAR(view->transform()->localScale().x, 0.7f, 1e-4);
    view->MoveTo({-40, 0, 0}, 1, 0);
    // Passing true finishes the tweens instead of dropping them where they are: the one-second
    // move has had no frame yet, and the card is at its end at once.
    view->KillTweens(true);
    EXPECT_NEAR(Position(*view).x, -40, 0.01) << "completed at once";
    // A card out of a reward card: unseen and turned at first, then faded in and upright.
    view->FadeTo(0, 0, 0);
    // Read without a frame in between: a fade with neither duration nor delay applies immediately,
    // which lets the delayed fade below start from 0.
    EXPECT_FLOAT_EQ(view->opacityGroup()->alpha(), 0);
    view->RotateTo(30, 0, 0);
    view->FadeTo(1, 0.6f, 0.2f);
    view->RotateTo(0, 0.6f, 0.2f);
    // This lies inside the 0.2 s delay, so the starting values must still hold; fade and turn end
    // at 0.8 s, before the second check at 0.9 s.
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(view->opacityGroup()->alpha(), 0) << "waits out its delay";
    EXPECT_NEAR(view->transform()->localEulerAngles().z, 30, 0.01);
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(view->opacityGroup()->alpha(), 1);
    EXPECT_NEAR(view->transform()->localEulerAngles().z, 0, 0.01);

    const std::array<engine::Vector3, 3> points{engine::Vector3(-40, 0, 0), engine::Vector3(0, 300, 0),
                                                engine::Vector3(200, -500, 0)};
    // The middle point is on the path, not a control point that merely pulls it: a quadratic
    // Bezier curve with the same three points would be at (40, 25) halfway, not at (0, 300).
    EXPECT_EQ(MPokerCardView::CurvePoint(points, 0.5f), points[1]) << "through the middle point halfway";
    // After its 0.2 s delay the flight takes 0.9 s and ends at 1.1 s; the checks fall at 0.3 s, in
    // flight, and at 1.2 s.
    view->FlyCurve(points, 0.2f, 0.9f);
    EXPECT_FALSE(view->sceneobject()->activeSelf()) << "hidden until its delay has passed";
    RunSeconds(0.3);
    EXPECT_TRUE(view->sceneobject()->activeSelf());
    RunSeconds(0.9);
    EXPECT_NEAR(Position(*view).x, 200, 0.01);
    EXPECT_NEAR(Position(*view).y, -500, 0.01);
}

TEST_F(MPokerCardViewTest, TheEatenHandCardRunsIntoTheGrassVanishesAndRunsBackOnUndo) {
    auto [card, view] = Card(EPokerType::Normal, 0);
    view->Deal({0, -300, 0}, 0, 0, 0);
    // Running back depends on an earlier RunIntoGrass. Without one it answers 0, which tells the
    // caller that no time was taken by a run.
    EXPECT_FLOAT_EQ(view->RunBackFromGrass({0, -300, 0}), 0) << "no run: the card moves as usual";
    EXPECT_FLOAT_EQ(view->RunIntoGrass({-200, 200, 0}), MPokerCardView::kGrassRunSeconds);
    RunSeconds(0.4);
    EXPECT_GT(view->transform()->localScale().x, 0.5f) << "still on its way";
    RunSeconds(0.45);
    EXPECT_TRUE(view->ranIntoGrass());
    EXPECT_NEAR(Position(*view).x, -200, 0.5);
    EXPECT_LT(Position(*view).y, 200) << "into the lower part of the grass card";
    EXPECT_NEAR(view->transform()->localScale().x, 0, 1e-4) << "gone into the grass";
    // Half a turn can be read as 180 or as -180 degrees, so the sign is dropped.
    EXPECT_NEAR(std::abs(view->transform()->localEulerAngles().z), 180, 0.5) << "turned over";

    // The way back leads to the place passed in, x 50 here, and not to x 0 where the card stood
    // before it was eaten.
    EXPECT_FLOAT_EQ(view->RunBackFromGrass({50, -300, 0}), MPokerCardView::kGrassBackSeconds);
    EXPECT_FALSE(view->ranIntoGrass());
    // No frame has run since the call, so the full size is back at once and does not grow along
    // the way.
    EXPECT_NEAR(view->transform()->localScale().x, 1, 1e-4);
    RunSeconds(0.55);
    EXPECT_NEAR(Position(*view).x, 50, 0.5);
    EXPECT_NEAR(Position(*view).y, -300, 0.5);
    EXPECT_NEAR(view->transform()->localEulerAngles().z, 0, 0.5);
}

TEST_F(MPokerCardViewTest, KeyAndRewardCardsStartFaceUpAndAKeyNeverTurnsDown) {
    for (const EPokerType type : {EPokerType::Key, static_cast<EPokerType>(8), static_cast<EPokerType>(11)}) {
        auto [card, view] = Card(type, 0);
        EXPECT_TRUE(view->isFront()) << static_cast<int>(type);
        // No time passes here: these cards need no flip, and one per-frame step is enough to show
        // the face.
        Settle(*view, 0);
        EXPECT_TRUE(view->showsFace()) << static_cast<int>(type);
    }
    auto [key, view] = Card(EPokerType::Key, 0);
    // The same answer as for a card already face down, but here the front stays up, so 0 means no
    // flip and not that the back is showing.
    EXPECT_FLOAT_EQ(view->ToBack(), 0);
    EXPECT_TRUE(view->isFront());
    auto [normal, plain] = Card(EPokerType::Normal, 0);
    EXPECT_FALSE(plain->isFront());
}

TEST_F(MPokerCardViewTest, ASunsLockShowsOverTheRewardPictureAndUnderTheClickTarget) {
    int32_t ready = 0;
    // The picture's template is loaded before the card is built, because the kind object is read
    // straight after construction with no frame to wait in.
    V::Pool<VComponentPool>()->PreInstances(PathOf(MSpecialPokerView::component_name), 1,
                                            [&ready](const std::string&, const VArgs&) { ++ready; });
    ASSERT_TRUE(RunUntil([&ready] { return ready == 1; }, 120));
    auto [card, view] = Card(EPokerType::GetItems, 0);
    ASSERT_NE(view->kindObject(), nullptr);
    engine::Transform* picture = view->kindObject()->transform();
    MPokerDefView* def = view->pokerView();
    // Sibling indexes order only children of one parent, so the picture's parent is checked before
    // the indexes are compared.
    ASSERT_EQ(picture->parent(), view->transform()) << "the picture lies on the card, not on its flip";
    view->SetSunLocked(true);
    EXPECT_TRUE(def->lock_by_sun_image->sceneObject()->activeSelf());
    EXPECT_GT(def->lock_by_sun_image->transform()->siblingIndex(), picture->siblingIndex())
        << "drawn after the picture, so the lock is seen";
    EXPECT_GT(def->poker_button->transform()->siblingIndex(),
              def->lock_by_sun_image->transform()->siblingIndex())
        << "the card is still hit first";
    view->SetSunLocked(false);
    EXPECT_FALSE(def->lock_by_sun_image->sceneObject()->activeSelf());
}

TEST_F(MPokerCardViewTest, OrdersMoveTheWholeCardWithItsShadowUnderneathAndGoBackWhenGivenBack) {
    auto [card, view] = Card(EPokerType::Normal, 0);
    // An effect inside the card, five orders below the card's own.
    engine::SceneObject* fx = engine::SceneObject::CreateUI("fx");
    fx->transform()->SetParent(view->transform(), false);
    fx->AddComponent<engine::ParticleSystemRenderer>()->setSortingOrder(-5);
    // Recorded after fx was put in, so its -5 counts as an offset from the card: 4000 - 5 = 3995,
    // and the shadow goes one lower, to 3994.
    view->RecordOrderinLayer();

    card->setSortingOrder(4000);
    EXPECT_EQ(view->sortingOrder(), 4000);
    EXPECT_EQ(fx->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 3995);
    EXPECT_EQ(view->shadow()->orderInLayer(), 3994) << "under the lowest part of the card";
    // A second change starts from the recorded offsets, not from the current orders: 6000 - 5 =
    // 5995, with nothing left over from 4000.
    view->SetSortingOrder(6000);
    EXPECT_EQ(fx->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 5995);
    EXPECT_EQ(view->shadow()->orderInLayer(), 5994);

    // The shadow shows while the card moves and goes when it rests.
    view->Deal({200, 0, 0}, 0, 0, 0.3f);
    view->DoUpdate();
    EXPECT_TRUE(view->shadow()->shown());
    RunSeconds(0.4);
    view->DoUpdate();
    EXPECT_FALSE(view->shadow()->shown());

    const int32_t cardsInUse = inUse(MPokerCardView::component_name);
    const int32_t shadowsInUse = inUse(MPokerShadow::component_name);
    card->DoDestroy();
    EXPECT_TRUE(view->isDestroyed());
    // The copy goes to the pool with fx still inside, so fx can be read after the card is gone.
    // Its own order must be back, or the next user of the copy would start from 5995.
    EXPECT_EQ(fx->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), -5);
    EXPECT_EQ(inUse(MPokerCardView::component_name), cardsInUse - 1);
    EXPECT_EQ(inUse(MPokerShadow::component_name), shadowsInUse - 1);
    EXPECT_EQ(idle(MPokerCardView::component_name), 2) << "back in the pool, not destroyed";
}

TEST_F(MPokerCardViewTest, WaterAndLockCardsAreDestroyedInsteadOfPooled) {
    for (const EPokerType type : {EPokerType::Water, EPokerType::Lockset, EPokerType::LockedByWater}) {
        auto [card, view] = Card(type, 0);
        EXPECT_TRUE(view->destroyInstance()) << static_cast<int>(type);
        // Taken after the card has its copy, so a copy returned to the pool would raise the count
        // by one.
        const int32_t idleBefore = idle(MPokerCardView::component_name);
        card->DoDestroy();
        EXPECT_EQ(idle(MPokerCardView::component_name), idleBefore) << static_cast<int>(type);
    }
    auto [card, view] = Card(EPokerType::Grass, 0);
    EXPECT_FALSE(view->destroyInstance());
}

TEST_F(MPokerCardViewTest, TheStockBonusRisesShowsItsNumberAndFadesTheCardAway) {
    // Positions 0..3 of a stock whose last card is wild: 5, 10, 15, then 20 with the suffix x2.
    EXPECT_EQ(MPokerCardView::BonusText(5, false), R"(<font="english" material="english-golden">5</font>)");
    // With a wild last card the number is halved and x2 added, so that the two multiply to the
    // bonus: 20 x 2 = 40. The 15 below gives 7.5, so halves are kept, not rounded.
    EXPECT_EQ(MPokerCardView::BonusText(40, true),
              R"(<font="english" material="english-golden">20x2</font>)");
    EXPECT_EQ(MPokerCardView::BonusText(15, true),
              R"(<font="english" material="english-golden">7.5x2</font>)");

    auto [card, view] = Card(EPokerType::Normal, 0);
    // The rise is relative, so the resting height is read before it starts.
    const float y = view->recttransform()->anchoredPosition().y;
    EXPECT_FLOAT_EQ(view->DoBalance(10), MPokerView::kBalanceRise);
    RunSeconds(0.25);
    EXPECT_NEAR(view->recttransform()->anchoredPosition().y, y + 100, 0.01);
    EXPECT_TRUE(view->pokerView()->bonus_text->sceneObject()->activeSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(view->sceneobject()->activeSelf()) << "the card is gone once its back has faded";
    // The handle is taken while the view still has its copy; it turns null if the image is
    // destroyed, which is how pooling is told from destruction. The fade left the back
    // transparent, so its alpha must be restored for the next card.
    engine::Handle<engine::Image> back = view->pokerView()->back_image;
    card->DoDestroy();
    ASSERT_TRUE(back) << "the copy is pooled, not destroyed";
    EXPECT_FLOAT_EQ(back->alpha(), 1) << "and goes back whole";
}

TEST_F(MPokerCardViewTest, FaceSpritesAreNamedByStyleAndValueAndOnlyForTheFiftyTwoCards) {
    // The name is style plus value: 1000 + 101 = 1101.
    EXPECT_EQ(MPokerCardView::FaceSpriteName(1000, 101), "1101");
    EXPECT_EQ(MPokerCardView::FaceSpriteName(1000, 413), "1413");
    // A value is suit times 100 plus rank, with suits 1 to 4 and ranks 1 to 13. So 100 has no
    // rank, 114 is one rank too high and 501 has a fifth suit; they give an empty name.
    for (const int32_t notACard : {0, -1, 100, 114, 501})
        EXPECT_EQ(MPokerCardView::FaceSpriteName(1000, notACard), "") << notACard;
}

}  // namespace
}  // namespace Lurix
