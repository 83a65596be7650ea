// Tests of the animator and its controllers: the built-in panel controller, play and cross-fade,
// normalized time on scaled and unscaled time, transitions, restart on re-enable, JSON controllers.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "tests/support/EngineWorld.h"

namespace animtest {
namespace {

using namespace engine;

// Puts an Animator into a test world, runs the world in fixed frames and checks which state is
// current and how far it has played. The controller is the built-in panel one or one parsed from
// JSON, and states change through Play, CrossFade or parameters. Normalized time is elapsed time
// times speed divided by the state's length, so each expected value follows from a frame count.
// The time scale is set on the static Time class rather than on the animator, so a test that stops
// time also starts it again before it relies on scaled time.
class AnimatorTest : public testing_support::EngineWorldTest {
  protected:
    // A frame is 1/16 s, which a float holds exactly, so four frames are exactly 0.25 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().RunFrame(0.0625);
    }
    Animator* MakeAnimator(AnimatorControllerPtr controller) {
        auto* a = SceneObject::Create("panel")->AddComponent<Animator>();
        a->setController(std::move(controller));
        return a;
    }
};

TEST_F(AnimatorTest, BuiltInPanelControllerPlaysOpeningThroughOnUnscaledTime) {
    AnimatorControllerPtr ctrl = AnimatorController::BuiltIn("UIAnimation/default/ctrl");
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(AnimatorController::BuiltIn("UIAnimation/other"), nullptr);
    Animator* a = MakeAnimator(ctrl);
    for (const char* name : {"opening", "opened", "closing", "closed"})
        EXPECT_TRUE(a->HasState(0, name)) << name;
    EXPECT_FALSE(a->HasState(0, "hidden"));
    EXPECT_FALSE(a->HasState(1, "opening"));
    EXPECT_EQ(a->currentStateName(), "closed");

    a->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // With the scale at 0, progress below can come only from unscaled time.
    Time::setTimeScale(0);
    // A cross-fade of length 0 switches at once, so no transition is running even before the first
    // frame.
    EXPECT_TRUE(a->CrossFade("opening", 0));
    EXPECT_FALSE(a->isInTransition());
    Step(2);
    AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("opening"));
    // Two frames are 0.125 s and give 0.5, so this state lasts 0.25 s. Four frames then reach 1
    // and six reach 1.5, as the value is not clamped.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FALSE(info.loop);
    Step(2);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1);
    // A state that has played through stays current; its time keeps growing.
    Step(2);
    EXPECT_EQ(a->currentStateName(), "opening");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.5f);

    a->setUpdateMode(AnimatorUpdateMode::Normal);
    // Back on scaled time, two more frames add nothing while the scale is 0.
    Step(2);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.5f);
    Time::setTimeScale(1);
    EXPECT_FALSE(a->Play("missing"));
    EXPECT_EQ(a->currentStateName(), "opening");
    // The third argument is the normalized time to start from, and it can be read back before a
    // frame runs.
    EXPECT_TRUE(a->Play("closing", -1, 0.5f));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStillAndRestartWhenEnabled) {
    Animator* a = MakeAnimator(AnimatorController::BuiltIn("UIAnimation/default/ctrl"));
    a->Play("opened");
    Step(4);
    a->setEnabled(false);
    EXPECT_FALSE(a->isActiveAndEnabled());
    Step(4);
    // The first four frames are 0.25 s of a 1 s state. The four frames run while disabled leave no
    // trace.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    a->setEnabled(true);
    // Enabling goes back to the controller's default state at time 0 and does not resume "opened".
    EXPECT_EQ(a->currentStateName(), "closed");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
    a->setSpeed(2);
    Step(4);
    // Four frames at speed 2 count as 0.5 s of a 1 s state.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, ControllerFromJsonWithTriggersBoolsAndEndTransitions) {
    // The default state is deliberately not the first one listed, and the lists mix usable entries
    // with a nameless state, a bare string and a transition without a target.
    const Json json = Json::parse(R"({
        "name": "chest", "defaultState": "idle",
        "states": [{"name": "open", "length": 0.25}, {"name": "idle", "length": 1, "loop": true},
                   {"name": "shine", "length": 0.5, "speed": 2}, {"length": 3}, "junk"],
        "parameters": [{"name": "go"}, {"name": "lit", "type": "bool"}],
        "transitions": [{"from": "idle", "to": "open", "condition": "go"},
                        {"from": "open", "to": "shine", "atEnd": true},
                        {"to": "idle", "condition": "lit"}, {"from": "idle"}]
    })");
    auto ctrl = std::make_shared<const AnimatorController>(json);
    EXPECT_EQ(ctrl->name(), "chest");
    // Five entries give three states: the one without a name and the string "junk" are dropped.
    // The transition without "to" is dropped in the same way, leaving three of four.
    EXPECT_EQ(ctrl->states().size(), 3u);
    EXPECT_EQ(ctrl->parameters().size(), 2u);
    EXPECT_EQ(ctrl->transitions().size(), 3u);
    ASSERT_NE(ctrl->defaultState(), nullptr);
    EXPECT_EQ(ctrl->defaultState()->name, "idle");

    Animator* a = MakeAnimator(ctrl);
    std::vector<std::string> entered;
    // The listener is added once the animator is already in "idle", so the recorded list begins
    // with "open".
    a->onStateEntered += [&](const std::string& s) { entered.push_back(s); };
    Step(2);
    EXPECT_EQ(a->currentStateName(), "idle");
    a->SetTrigger("go");
    EXPECT_TRUE(a->GetTrigger("go"));
    // The trigger is used up by the transition it causes, so it reads false after this frame.
    Step();
    EXPECT_EQ(a->currentStateName(), "open");
    EXPECT_FALSE(a->GetTrigger("go"));
    // "open" lasts 0.25 s, or four frames, and its end transition is taken in the frame that
    // reaches the end.
    Step(4);
    EXPECT_EQ(a->currentStateName(), "shine");
    // Its own speed of 2: a quarter of the 0.5 s clip per 1/16 s frame.
    Step();
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    // The transition on "lit" names no "from" state, so it also applies while "shine" is playing
    // and has not ended.
    a->SetBool("lit", true);
    EXPECT_TRUE(a->GetBool("lit"));
    Step();
    EXPECT_EQ(a->currentStateName(), "idle");
    EXPECT_EQ(entered, (std::vector<std::string>{"open", "shine", "idle"}));

    // Tolerant of anything else.
    const AnimatorController empty(Json::parse("[1, 2]"));
    EXPECT_TRUE(empty.states().empty());
    EXPECT_EQ(empty.defaultState(), nullptr);
}

TEST_F(AnimatorTest, AnimatorWithoutControllerHasNoState) {
    auto* a = SceneObject::Create("bare")->AddComponent<Animator>();
    EXPECT_FALSE(a->HasState(0, "opening"));
    EXPECT_FALSE(a->CrossFade("opening", 0));
    EXPECT_EQ(a->GetCurrentStateInfo(0).name, "");
    Step();
    EXPECT_EQ(a->normalizedTime(), 0);
    // Copies keep the controller and settings.
    a->setController(AnimatorController::BuiltIn("UIAnimation/default/ctrl"));
    a->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Animator* copy = Object::Instantiate(a);
    // The copy holds the same controller object, not a duplicate of it.
    EXPECT_EQ(copy->controller(), a->controller());
    EXPECT_EQ(copy->updateMode(), AnimatorUpdateMode::UnscaledTime);
}

}  // namespace
}  // namespace animtest
