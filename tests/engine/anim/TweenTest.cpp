// Tests of tweens: timing, eases, delays, loops, unscaled time, callbacks, kills, delayed calls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Anim.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "tests/support/EngineWorld.h"

namespace animtest {
namespace {

using namespace engine;

// Runs single tweens and delayed calls in a test world and checks values, callbacks and lifetime
// frame by frame. A tween reads and writes the fixture's value through a getter and a setter, and
// the manager advances it with each world frame until it completes or is killed. A finished tween
// is dropped from the manager unless automatic killing is turned off, which is why several tests
// end by looking at the active count. The ease functions are also tested on their own, without a
// world.
class TweenTest : public testing_support::EngineWorldTest {
  protected:
    // Quarter-second frames add up exactly.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().RunFrame(0.25);
    }
    // The start is not passed in: it comes from whatever value holds when the tween begins. Two
    // such tweens running together would both write the same field.
    ValueTweenPtr<float> Linear(float to, float duration) {
        auto t = Tweens::Float([this] { return value; }, [this](float v) { value = v; }, to, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    float value = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndKnownMidpoints) {
    // Walks the enum by number, so it reaches every ease only while Unset is the first and
    // InOutBounce the last. The ends must be exactly 0 and 1, and inputs outside that range are
    // clamped.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(Evaluate(ease, 0), 0) << e;
        EXPECT_EQ(Evaluate(ease, 1), 1) << e;
        EXPECT_EQ(Evaluate(ease, -3), 0) << e;
        EXPECT_EQ(Evaluate(ease, 7), 1) << e;
    }
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Unset gives the same 0.75 as OutQuad, since 1 - 0.5 * 0.5 = 0.75. InOutQuad at a quarter is
    // 2 * 0.25 * 0.25 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::Unset, 0.5f, 0.75f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.5f, 0.5f},      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Back and elastic curves overshoot.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0);
}

TEST_F(TweenTest, RunsToItsEndAndCompletesOnce) {
    int completes = 0, starts = 0, updates = 0;
    auto t = Linear(10, 1);
    t->OnStart([&] { ++starts; }).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    EXPECT_TRUE(t->isPlaying());
    Step();
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_EQ(completes, 0);
    // Only the first of these three frames is needed to reach 1 s. The other two must add no
    // update and no second completion, so the update count stays at 4.
    Step(3);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndStartIsReadWhenTheDelayEnds) {
    value = 4;
    auto t = Tweens::Float([this] { return value; }, [this](float v) { value = v; }, 8, 1);
    t->SetDelay(0.5f);
    Step();
    value = 0;  // changed during the delay: the tween starts from here
    // This frame uses up the 0.5 s delay exactly, so the tween has read its start but not yet
    // moved.
    Step();
    EXPECT_FLOAT_EQ(value, 0);
    Step(2);
    // Halfway, out-quad stands at 0.75, so the way from 0 to 8 gives 6. Starting from the old 4
    // would give 7.
    EXPECT_FLOAT_EQ(value, 8 * 0.75f);
    EXPECT_EQ(t->startValue(), 0);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementWithStepCallbacks) {
    struct Case {
        LoopType type;
        std::vector<float> expected;
    };
    // A loop takes two frames. The frame that ends a loop shows the loop's end value, so Restart
    // reads 10 there and not 0.
    const Case cases[] = {
        {LoopType::Restart, {5, 10, 5, 10, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        value = 0;
        int steps = 0, completes = 0;
        auto t = Linear(10, 0.5f);
        t->SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (int i = 0; i < 6; ++i) {
            Step();
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(t->completedLoops(), 3);
        Step();
        EXPECT_EQ(value, c.expected.back());
    }
    // Endless loops run on until killed.
    value = 0;
    auto endless = Linear(1, 0.5f);
    endless->SetLoops(-1, LoopType::Yoyo);
    // Forty of the frames make 20 whole loops, an even number, so the last frame is halfway
    // through a forward one and value reads 0.5.
    Step(41);
    EXPECT_TRUE(endless->isPlaying());
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Completing an endless tween ends the loop it is in.
    endless->Complete();
    EXPECT_FALSE(endless->isActive());
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0;
    auto paused = Tweens::Float([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1);
    paused->SetEase(Ease::Linear);
    auto unscaled = Linear(1, 1);
    unscaled->SetUnscaled();
    int delayed = 0;
    Tweens::DelayedCall(
        0.5f, [&] { ++delayed; }, true);
    Time::setTimeScale(0);
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(delayed, 1);
    Time::setTimeScale(2);
    // At scale 2 this 0.25 s frame counts as 0.5 s for the scaled tween and still as 0.25 s for
    // the unscaled one.
    Step();
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, KillWithOrWithoutCompletingAndByTarget) {
    int completes = 0, kills = 0;
    auto a = Linear(10, 1);
    a->OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step();
    a->Kill();
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    // Asking for completion after the tween is dead has no effect: no callback runs and value
    // stays.
    a->Kill(true);
    EXPECT_EQ(completes, 0);

    auto b = Linear(10, 1);
    b->OnComplete([&] { ++completes; });
    // Killed before a single frame has run, the tween still jumps to its end and completes.
    b->Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);

    SceneObject* o = SceneObject::Create("target");
    auto* t = o->transform();
    Tweens::Move(t, {10, 0, 0}, 1);
    Tweens::Scale(t, 2, 1);
    auto other = Linear(1, 1);
    Step();
    EXPECT_TRUE(Tweens::IsTweening(t));
    // Returns how many tweens were ended: the move and the scale. The tween of value has no such
    // target and plays on.
    EXPECT_EQ(Tweens::Kill(t, true), 2);
    EXPECT_TRUE(Approximately(t->position(), {10, 0, 0}));
    EXPECT_TRUE(Approximately(t->localScale(), {2, 2, 2}));
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_TRUE(other->isPlaying());

    // A destroyed target ends its tweens without completing them.
    int moved = 0;
    Tweens::MoveX(t, 5, 1)->OnComplete([&] { ++moved; });
    // The transform goes with its object, so t must not be used after this.
    Object::DestroyImmediate(o);
    // Five frames also let the remaining tween of value finish its 1 s, so the count of 0 below
    // covers both tweens.
    Step(5);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, ZeroDelayCallsRunAtTheNextUpdateNeverInside) {
    std::vector<std::string> order;
    Tweens::DelayedCall(0, [&] {
        order.push_back("first");
        // Made during the step: waits for the next one.
        Tweens::DelayedCall(0, [&] { order.push_back("second"); });
    });
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    auto call = Tweens::DelayedCall(1, [&] { order.push_back("late"); });
    Step(3);
    EXPECT_EQ(order.size(), 2u);
    // The call had 0.25 s left of its 1 s. The two frames that follow would have run it, so an
    // unchanged size shows that the kill took hold.
    call->Kill();
    Step(2);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(TweenTest, PauseBackwardsRewindGotoAndNoAutoKill) {
    auto t = Linear(8, 1);
    // Keeps the tween active after it completes, so that it can be played backwards, moved and
    // restarted below.
    t->SetAutoKill(false);
    Step(2);
    t->Pause();
    Step(2);
    EXPECT_FLOAT_EQ(value, 4);
    t->Play();
    Step(4);
    EXPECT_TRUE(t->isComplete());
    EXPECT_TRUE(t->isActive());
    t->PlayBackwards();
    // From the end at 8, one backward frame takes off a quarter of the way and gives 6.
    Step();
    EXPECT_FLOAT_EQ(value, 6);
    // Goto takes a time in seconds: 0.25 of 1 s gives 2 of 8. It also leaves the tween paused.
    t->Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_FALSE(t->isPlaying());
    t->Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    t->Restart();
    Step();
    EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(TweenTest, FromAndRelativeEnds) {
    value = 3;
    auto from = Linear(0, 1);
    // From writes the given start at once and makes the value held until then, 3, the end. The 0
    // passed when the tween was made is not used.
    from->From(10);
    EXPECT_FLOAT_EQ(value, 10);
    Step(4);
    EXPECT_FLOAT_EQ(value, 3);
    auto relative = Linear(5, 1);
    // The target becomes a distance from the start: 3 + 5 = 8, and endValue reports the resulting
    // 8, not the 5.
    relative->SetRelative();
    Step(4);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_FLOAT_EQ(relative->endValue(), 8);
}

}  // namespace
}  // namespace animtest
