// The reward fly effects: their flight along the curve on unscaled time, what they do on the way
// and at the end, and their copies going back to the component pool.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Time.h"
#include "game/base/effects/EffectFlyCoin.h"
#include "game/base/effects/EffectFlyStar.h"
#include "game/base/effects/EffectFlyTicket.h"
#include "game/base/effects/MEffectComboCoin.h"
#include "tests/game/play/effects/FlyEffectFixture.h"

namespace Lurix {
namespace {

TEST_F(FlyEffectTest, CoinFliesHalfASecondOfUnscaledTimeThenShrinksBackIntoThePool) {
    // With a scale of 0 the scaled clock stands still, so the second pass succeeds only if the
    // flight runs on unscaled time.
    for (float timeScale : {1.0f, 0.0f}) {
        engine::Time::setTimeScale(timeScale);
        engine::BezierPath* curve = StraightCurve();
        engine::Handle<engine::SceneObject> copy;
        {
            auto coin = EffectFlyCoin::Create(curve, area, nullptr);
            ASSERT_NE(coin->sceneobject(), nullptr);
            // The handle watches the copy without holding the effect. Leaving this block drops the
            // test's pointer to the coin, so the rest of the flight depends on the effect keeping
            // itself alive.
            copy = coin->sceneobject();
            coin->PlaceAt({-100, 0});
        }
        EXPECT_EQ(copy->parent(), area->sceneObject());
        EXPECT_EQ(inUse(EffectFlyCoin::kTemplateName), 1);
        ASSERT_NE(copy->GetComponent<EffectFlyCoinView>(), nullptr);
        EXPECT_TRUE(copy->GetComponent<EffectFlyCoinView>()->coin_image) << "the coin's picture";
        RunSeconds(0.25);
        // Frame 15 of 30: from -100 to 100 the middle is x = 0.
        EXPECT_NEAR(copy->rectTransform()->anchoredPosition().x, 0, 1) << timeScale;
        // 14 more frames make 29 of 30, one short of arrival, and the coin must still be at full
        // size.
        RunSeconds(0.25 - kFrame);
        EXPECT_LT(copy->rectTransform()->anchoredPosition().x, 100) << timeScale;
        EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one());
        // Ends on frame 31, just past the half second. Landing, shrinking to zero and going back
        // to the pool must all have happened by then.
        RunSeconds(2 * kFrame);
        EXPECT_TRUE(engine::Approximately(copy->rectTransform()->anchoredPosition(), {100, 0}, 0.01f));
        EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::zero());
        EXPECT_EQ(inUse(EffectFlyCoin::kTemplateName), 0) << timeScale;
        EXPECT_EQ(idle(EffectFlyCoin::kTemplateName), kCopies) << timeScale;
        // Going back to the pool also takes the copy out of the rectangle, so it is no longer tied
        // to the panel it flew in.
        EXPECT_NE(copy->parent(), area->sceneObject());
        // The next pass adds its own curve, so this one is removed to leave a single curve on the
        // rectangle.
        engine::Object::DestroyImmediate(curve);
    }
}

TEST_F(FlyEffectTest, TicketGrowsTurnsAndShrinksAsItLandsWithItsParticlesThenReturnsAfterItsFlight) {
    // Stops scaled time for the whole test, so turning, scaling, particle sizes and the return all
    // have to advance on unscaled time.
    engine::Time::setTimeScale(0);
    auto effect = EffectFlyTicket::Create(StraightCurve(), area, nullptr);
    engine::Handle<engine::SceneObject> copy = effect->sceneobject();
    ASSERT_TRUE(copy);
    EffectFlyTicketView* view = effect->ticketView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ticket);
    ASSERT_TRUE(view->effect_star_transform);
    // Taken before the effect is released, because the view is reached through the effect, while
    // the ticket and particles are still examined after it is gone.
    engine::Handle<engine::Transform> ticket = view->ticket;
    engine::Handle<engine::ParticleSystem> particles = view->effect_star_transform;
    effect.reset();
    EXPECT_TRUE(particles->isPlaying());
    RunSeconds(0.75);
    // 45 of the flight's 90 frames, with 180 degrees turned by then.
    EXPECT_NEAR(ticket->localEulerAngles().z, 180, 5) << "half a turn half-way";
    // The turn is applied to the ticket inside the copy and not to the copy itself, which is why
    // the particles beside it stay level.
    EXPECT_NEAR(copy->transform()->localEulerAngles().z, 0, 1e-3) << "the particles do not turn with it";
    EXPECT_NEAR(particles->startSize.min, 1.8f, 0.05f);
    EXPECT_NEAR(particles->startSize.max, 1.9f, 0.05f);
    // Adds 32 frames to reach 77, one before the 1.3 s mark where growth ends; the scale is then
    // just under its peak of 1.5.
    RunSeconds(1.3 - 0.75 - kFrame);
    EXPECT_LT(ticket->localScale().x, 1.5f);
    EXPECT_GT(ticket->localScale().x, 1.4f);
    // Frame 79 is past the peak. Had the growth gone on, the scale would now be over 1.5.
    RunSeconds(2 * kFrame);
    EXPECT_LT(ticket->localScale().x, 1.5f) << "shrinking for the last 0.2 s";
    EXPECT_EQ(inUse(EffectFlyTicket::kTemplateName), 1) << "still flying";
    // 12 more frames reach 91, one past 1.5 s: the ticket has shrunk from 1.5 to 0.5 and its copy
    // is back in the pool.
    RunSeconds(0.2);
    EXPECT_NEAR(ticket->localScale().x, 0.5f, 0.01f);
    EXPECT_NEAR(particles->startSize.min, 1, 1e-3) << "down to exactly 1";
    EXPECT_NEAR(particles->startSize.max, 1, 1e-3);
    EXPECT_NEAR(copy->rectTransform()->anchoredPosition().x, 100, 0.01f);
    EXPECT_EQ(inUse(EffectFlyTicket::kTemplateName), 0);

    // The next ticket from the same copies starts upright at its own size.
    auto again = EffectFlyTicket::Create(StraightCurve(), area, nullptr);
    ASSERT_NE(again->ticketView(), nullptr);
    // A used copy went back at scale 0.5 after turning, so a ticket that did not reset its copy
    // could start small and tilted.
    EXPECT_NEAR(again->ticketView()->ticket->localScale().x, 1, 1e-4);
    EXPECT_NEAR(again->ticketView()->ticket->localEulerAngles().z, 0, 1e-3);
}

TEST_F(FlyEffectTest,
       StarTurnsTwiceShrinksAndArrivesInOnePointFiveSecondsAndReturnsFiveSecondsAfterItWasMade) {
    // Runs at the normal time scale that the fixture leaves in place.
    auto effect = EffectFlyStar::Create(StraightCurve(), area, nullptr);
    engine::Handle<engine::SceneObject> copy = effect->sceneobject();
    ASSERT_TRUE(copy);
    ASSERT_NE(effect->starView(), nullptr);
    engine::Handle<engine::Transform> star = effect->starView()->star;
    engine::Handle<engine::ParticleSystem> particles = effect->starView()->effect_star_transform;
    ASSERT_TRUE(star);
    ASSERT_TRUE(particles);
    effect.reset();
    RunSeconds(0.75);
    // A whole turn may read as 359 or as 1 degree. The remainder turns these into -1 and 1, so
    // both count as close to 0.
    EXPECT_NEAR(std::remainder(star->localEulerAngles().z, 360.0f), 0, 5) << "one whole turn half-way";
    EXPECT_NEAR(star->localScale().x, 0.63f, 0.02f);
    // Reaches frame 91, one past the 1.5 s arrival, where the scale and particle sizes must hold
    // their end values.
    RunSeconds(0.75 + kFrame);
    EXPECT_NEAR(copy->rectTransform()->anchoredPosition().x, 100, 0.01f);
    EXPECT_NEAR(star->localScale().x, EffectFlyStar::kEndScale, 1e-3);
    EXPECT_NEAR(particles->startSize.min, 0.6f, 1e-3);
    EXPECT_NEAR(particles->startSize.max, 0.8f, 1e-3);
    // 208 more frames give 299, one short of 5 s. The star landed long ago, yet its copy must
    // still be out.
    RunSeconds(3.5 - 2 * kFrame);
    EXPECT_EQ(inUse(EffectFlyStar::kTemplateName), 1);
    // Frame 301 is past 5 s counted from the making of the star, not from its landing.
    RunSeconds(2 * kFrame);
    EXPECT_EQ(inUse(EffectFlyStar::kTemplateName), 0);
    EXPECT_EQ(idle(EffectFlyStar::kTemplateName), kCopies);
}

TEST_F(FlyEffectTest, ComboCoinCallsBackOnceOnArrivalAndReturnsTwoSecondsLater) {
    engine::Time::setTimeScale(0);
    int calls = 0;
    // The pointer from Create is a temporary that ends with this statement, so the effect has to
    // hold itself until it has called back.
    engine::Handle<engine::SceneObject> copy =
        MEffectComboCoin::Create(StraightCurve(), area, [&calls] { ++calls; })->sceneobject();
    RunSeconds(0.5 - kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(inUse(MEffectComboCoin::kTemplateName), 1);
    RunSeconds(2 * kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(copy->rectTransform()->anchoredPosition().x, 100, 0.01f);
    // 31 frames have run; 118 more make 149, one short of the 2.5 s that are 0.5 s of flight plus
    // 2 s of waiting.
    RunSeconds(2 - 2 * kFrame);
    EXPECT_EQ(inUse(MEffectComboCoin::kTemplateName), 1);
    RunSeconds(2 * kFrame);
    EXPECT_EQ(inUse(MEffectComboCoin::kTemplateName), 0);
    // Checked again after the return, since giving the copy back must not report a second arrival.
    EXPECT_EQ(calls, 1);
}

// An effect whose template the pool does not have: no copy, the same timing.
class UnpooledEffect : public MFlyEffect {
    ENGINE_TYPE(UnpooledEffect, MFlyEffect)
    UnpooledEffect(engine::BezierPath* curve, engine::Transform* parent, int* arrivals)
        : MFlyEffect("effect_not_packed", curve, parent), arrivals_(arrivals) {}

  protected:
    void Start() override {
        // The callback captures the effect itself, which keeps it alive until the flight
        // completes. The counter is copied as a pointer, so the lambda does not reach through the
        // object to find it.
        FlyAlong(0.5f)->OnComplete([keep = self(), arrivals = arrivals_] {
            ++*arrivals;
            keep->DoDestroy();
        });
    }
    // Points at a local of the test and is not owned, so the test has to stay in scope until the
    // flight is over.
    int* arrivals_;
};
ENGINE_TYPE_DEFINE(UnpooledEffect, "Lurix.Test.UnpooledEffect")

TEST_F(FlyEffectTest, EffectsLetGoWhenTheirCopyIsDestroyedOrMissing) {
    engine::BezierPath* curve = StraightCurve();
    // A weak pointer, so the test does not itself keep the effect alive and expired() shows
    // whether the effect still holds itself.
    std::weak_ptr<EffectFlyCoin> coin = EffectFlyCoin::Create(curve, area, nullptr);
    // Six frames, well inside the half-second flight, so an early release cannot be mistaken for a
    // normal landing.
    RunSeconds(0.1);
    ASSERT_FALSE(coin.expired()) << "the effect holds itself while it flies";
    // Its panel closed under it.
    engine::Object::DestroyImmediate(coin.lock()->sceneobject());
    // Two frames are enough for the effect to notice its copy is gone. The flight would have had
    // more than 20 frames left, so its release is not the normal ending.
    RunFrames(2);
    EXPECT_TRUE(coin.expired());

    int arrivals = 0;
    std::weak_ptr<UnpooledEffect> unpooled = MFlyEffect::Launch<UnpooledEffect>(curve, area, &arrivals);
    // Launch still returns a living effect when the pool has no such template; it merely has no
    // object to move.
    EXPECT_EQ(unpooled.lock()->sceneobject(), nullptr);
    RunSeconds(0.5 - kFrame);
    EXPECT_EQ(arrivals, 0);
    RunSeconds(2 * kFrame);
    EXPECT_EQ(arrivals, 1);
    // Completion called DoDestroy and dropped the captured pointer, so nothing holds the effect
    // any more.
    EXPECT_TRUE(unpooled.expired());
}

}  // namespace
}  // namespace Lurix
