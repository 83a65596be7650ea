// The timeline stepper: it reaches its target forwards at 1x and backwards at 2x, calls back once
// on arrival, replaces a pending request, sets immediate requests at once without a callback, and
// drives the particles below it to the timeline's time.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/object/Objects.h"
#include "engine/particles/Particles.h"
#include "game/play/views/MPlayAbleCtrl.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

// Steps one stepper by hand over a half-second timeline that moves a node from x 0 to x 100, so
// the node's place shows which time the director has applied. SetUp builds a fresh node, director,
// timeline and stepper. The tests make a request, drive it with Step or StepUntilStill, then
// compare time, place and callback counters. The particle test hangs further objects under the
// same node and compares their clock with the timeline's.
class MPlayAbleCtrlTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        node = engine::SceneObject::Create("flip");
        director = node->AddComponent<engine::PlayableDirector>();
        auto timeline = std::make_shared<engine::Timeline>();
        timeline->setDuration(0.5f);
        timeline->AddTrack({"", engine::TimelineProperty::PositionX, {{0, 0}, {0.5f, 100}}});
        director->setTimeline(timeline);
        ctrl = node->AddComponent<MPlayAbleCtrl>();
    }
    // Frames of 1/60 s until the stepper stops moving; how many it took.
    int StepUntilStill(int limit = 200) {
        // Counts from 1, so the step on which the stepper stops is included; a request still
        // moving after the limit gives -1, which matches none of the expected counts.
        for (int i = 1; i <= limit; ++i) {
            ctrl->Step(MPlayAbleCtrl::kFrameSeconds);
            if (!ctrl->moving()) return i;
        }
        return -1;
    }
    float x() const { return node->transform()->localPosition().x; }

    engine::SceneObject* node = nullptr;
    engine::PlayableDirector* director = nullptr;
    MPlayAbleCtrl* ctrl = nullptr;
};

TEST_F(MPlayAbleCtrlTest, ForwardsAtNormalSpeedBackwardsAtDoubleAndOneCallbackEachTime) {
    int calls = 0;
    // Frame 9999 lies far past the timeline's 30 frames; the run ends at its duration, 0.5 s, and
    // still counts as arrived.
    ctrl->Play2Frame(9999, false, [&calls] { ++calls; });
    EXPECT_FLOAT_EQ(ctrl->playSpeed(), 1);
    EXPECT_NEAR(StepUntilStill(), 30, 1) << "0.5 s at 60 frames a second";
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_EQ(calls, 1);
    ctrl->Step(MPlayAbleCtrl::kFrameSeconds);
    EXPECT_EQ(calls, 1) << "never again once arrived";

    // Adding 10 instead of 1 tells the callbacks apart: 11 means both ran once, 2 would mean the
    // first had run again.
    ctrl->Play2Frame(0, false, [&calls] { calls += 10; });
    EXPECT_FLOAT_EQ(ctrl->playSpeed(), -2);
    EXPECT_NEAR(StepUntilStill(), 15, 1) << "back in 0.25 s";
    EXPECT_DOUBLE_EQ(director->time(), 0);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(calls, 11);

    // The frame already shown: it pauses on the next step and calls back then.
    ctrl->Play2Frame(0, false, [&calls] { ++calls; });
    EXPECT_FLOAT_EQ(ctrl->playSpeed(), 1);
    EXPECT_EQ(StepUntilStill(), 1);
    EXPECT_EQ(calls, 12);
}

TEST_F(MPlayAbleCtrlTest, AnImmediateOrDisabledRequestJumpsWithoutCallingAndANewRequestReplacesTheOld) {
    int first = 0, second = 0;
    ctrl->Play2Frame(15, true, [&first] { ++first; });
    EXPECT_FALSE(ctrl->moving());
    // Frame 15 is 0.25 s, half of the timeline, so x is 50 before any step has run.
    EXPECT_FLOAT_EQ(x(), 50);
    ctrl->Step(MPlayAbleCtrl::kFrameSeconds);
    EXPECT_EQ(first, 0);

    ctrl->Play2Frame(30, false, [&first] { ++first; });
    ctrl->Step(MPlayAbleCtrl::kFrameSeconds);
    // The stepper has just left frame 15 towards 30; the new target lies behind it, so it turns
    // back and stops at 6 / 60 = 0.1 s.
    ctrl->Play2Frame(6, false, [&second] { ++second; });
    StepUntilStill();
    EXPECT_NEAR(director->time(), 0.1, 1e-6) << "frame 6, single precision";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    ctrl->setEnabled(false);
    ctrl->Play2Frame(-5, false, [&second] { ++second; });
    EXPECT_FALSE(ctrl->moving());
    EXPECT_FLOAT_EQ(x(), 0) << "negative frames clamp to 0";
    EXPECT_EQ(second, 1);
}

TEST_F(MPlayAbleCtrlTest, ParticlesBelowFollowTheTimelineBackAndForthButNotThoseOfANestedStepper) {
    engine::SceneObject* fx = engine::SceneObject::Create("fx");
    fx->transform()->SetParent(node->transform(), false);
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    particles->rateOverTime = 20;
    engine::SceneObject* nested = engine::SceneObject::Create("nested");
    nested->transform()->SetParent(node->transform(), false);
    nested->AddComponent<MPlayAbleCtrl>();
    nested->AddComponent<engine::ParticleSystem>();
    // The children were attached after SetUp added the stepper, so a frame runs before its list is
    // read. It holds the particles of fx but not those under the nested stepper.
    RunFrames(1);
    ASSERT_EQ(ctrl->particleSystems().size(), 1u);
    EXPECT_TRUE(particles->useUnscaledTime());

    ctrl->Play2Frame(9999, false, nullptr);
    StepUntilStill();
    EXPECT_NEAR(particles->time(), 0.5f, 0.02f);
    const int32_t atEnd = particles->particleCount();
    EXPECT_GT(atEnd, 0);
    ctrl->Play2Frame(0, false, nullptr);
    // Seven steps at double speed take off 7 * 2 / 60 = 0.233 s, leaving about 0.267 s.
    for (int i = 0; i < 7; ++i) ctrl->Step(MPlayAbleCtrl::kFrameSeconds);
    EXPECT_NEAR(particles->time(), 0.5f - 7 * 2.0f / 60, 0.02f) << "rewound with the timeline";
    EXPECT_LT(particles->particleCount(), atEnd);
    StepUntilStill();
    EXPECT_EQ(particles->particleCount(), 0);
}

}  // namespace
}  // namespace Lurix
