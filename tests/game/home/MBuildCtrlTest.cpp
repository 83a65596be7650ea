// The level-by-level construction control on a template of three levels (the first a site that
// goes once the building grows) and a transition that stops at frames 30 and 60.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/object/Objects.h"
#include "game/home/MBuildCtrl.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

using Flow = MBuildCtrl::EBuildFlow;

// Builds a small barn with a paused-and-resumed transition and three level objects, then drives
// MBuildCtrl through constructions frame by frame. The tests watch three things: the flows raised
// through onBuildStateChange, the director's time and state, and which level objects are active.
// Build takes the level to start from, the seconds already gone and the total, and the total
// decides whether the control waits for time, for a click or for neither.
class MBuildCtrlTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        root = engine::SceneObject::Create("barn");
        // Kept inactive while it is put together, so that the control is enabled with its
        // director, levels and frame indices already set.
        root->SetActive(false);
        engine::SceneObject* transition = engine::SceneObject::Create("transition");
        transition->transform()->SetParent(root->transform(), false);
        director = transition->AddComponent<engine::PlayableDirector>();
        auto timeline = std::make_shared<engine::Timeline>();
        // As long as 100 frames at 60 a second, which leaves a stretch to play after the stop at
        // frame 60.
        timeline->setDuration(100.0 / 60.0);
        director->setTimeline(timeline);
        ctrl = root->AddComponent<MBuildCtrl>();
        ctrl->_director = director;
        ctrl->_hasRemovePhase = true;
        for (const char* name : {"lv0", "lv1", "lv2"}) {
            engine::SceneObject* phase = engine::SceneObject::Create(name);
            phase->transform()->SetParent(root->transform(), false);
            phases.push_back(phase);
            ctrl->_buildingPhases.emplace_back(phase);
        }
        ctrl->_waitingBuildFrameIndex = 30;
        ctrl->_waitingFinishFrameIndex = 60;
        root->SetActive(true);
        // Subscribed after the activation, so whatever enabling raises is not in flows and a
        // test's list starts with its own first call.
        ctrl->onBuildStateChange += [this](Flow flow) { flows.push_back(flow); };
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // Reads the object's own flag, which does not depend on whether the root is active.
        for (const engine::SceneObject* phase : phases) shown.push_back(phase->activeSelf());
        return shown;
    }

    engine::SceneObject* root = nullptr;
    engine::PlayableDirector* director = nullptr;
    MBuildCtrl* ctrl = nullptr;
    std::vector<engine::SceneObject*> phases;
    std::vector<Flow> flows;
};

TEST_F(MBuildCtrlTest, EnablingRestsAtTheSiteWithTheTransitionHidden) {
    EXPECT_EQ(ctrl->currentBuildFlow(), Flow::Ready);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(director->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(ctrl->waitingFinishFrameTime(), 60 * MBuildCtrl::kFrameSeconds);
    // Each level up to the one reached shows; the site only at level 0.
    ctrl->Ready(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
}

TEST_F(MBuildCtrlTest, AConstructionWithoutTimeStopsForTheClickAndTheClickFinishesIt) {
    // A total of -1 means no duration: the flow passes through Waiting without a stay and stops at
    // frame 60 for the click.
    ctrl->Build(0, 0, -1);
    RunFrames(60 * 3);
    EXPECT_EQ(flows, (std::vector<Flow>{Flow::Building, Flow::Waiting, Flow::WaitClick}));
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_NEAR(director->time(), ctrl->waitingFinishFrameTime(), 1e-4);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    ctrl->ManualFinish();
    // The next level appears with the click itself, while the site still stands; the site goes
    // when the rest of the transition has played.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    RunFrames(60);
    // An ASSERT, because the next lines index into the list.
    ASSERT_EQ(flows.size(), 5u);
    EXPECT_EQ(flows[3], Flow::Finish);
    EXPECT_EQ(flows[4], Flow::Ready);
    // The site went with the finish, the transition is put away.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(director->sceneObject()->activeSelf());
}

TEST_F(MBuildCtrlTest, ATimedConstructionWaitsItsTimeAndASpeedUpEndsTheWait) {
    ctrl->Build(0, 0, 120);
    // Far more frames than the way to the first stop needs, yet the director must still stand at
    // frame 30.
    RunFrames(60 * 60);
    EXPECT_EQ(ctrl->currentBuildFlow(), Flow::Waiting);
    EXPECT_NEAR(director->time(), ctrl->waitingBuildFrameTime(), 1e-4);
    ctrl->SpeedUp();
    // Enough to play from the stop at frame 30 to the one at frame 60. The speed-up ends the first
    // wait only.
    RunFrames(60);
    EXPECT_EQ(ctrl->currentBuildFlow(), Flow::WaitClick);
    RunFrames(60);
    EXPECT_EQ(ctrl->currentBuildFlow(), Flow::WaitClick);  // still waits for the click
}

TEST_F(MBuildCtrlTest, ASpedUpConstructionRunsToTheEndAndTheLastLevelIsBuilt) {
    // A total of 0 stands for a construction already sped up, so no click is needed. It starts
    // from level 1 and reaches level 2, the last of three, so it ends in Builded and not in Ready.
    ctrl->Build(1, 0, 0);
    EXPECT_TRUE(ctrl->autoFinish());
    RunFrames(60 * 3);
    ASSERT_FALSE(flows.empty());
    EXPECT_EQ(flows.back(), Flow::Builded);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
    // Built out: a further construction is refused.
    flows.clear();
    ctrl->Build(2, 0, 100);
    RunFrames(10);
    EXPECT_TRUE(flows.empty());
}

TEST_F(MBuildCtrlTest, AClickBeforeTheStopHurriesTheConstructionToItsEnd) {
    ctrl->Build(0, 0, 300);
    RunFrames(60);
    EXPECT_EQ(ctrl->currentBuildFlow(), Flow::Waiting);
    // Given at the first stop, the click counts for the second as well: the flow reaches Ready
    // without another one.
    ctrl->ManualFinish();
    RunFrames(60 * 3);
    ASSERT_FALSE(flows.empty());
    EXPECT_EQ(flows.back(), Flow::Ready);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(MBuildCtrlTest, EntryPlacesTheConstructionByTheTimeGone) {
    struct Case {
        // Seconds gone and the full duration, as handed to Build.
        float pass, total;
        Flow flow;
        float time;
        bool nextShown;
    };
    const float frame = MBuildCtrl::kFrameSeconds;
    // With 100 of 300 s gone the director starts one frame before the build stop, so playback
    // still arrives at the stop by itself. With 0.2 s gone the stop is not reached yet, and the
    // time gone is used as the director's time directly.
    const Case cases[] = {
        {400, 300, Flow::Waiting, 60 * frame - frame, true},  // the time is over: just before the click stop
        {100, 300, Flow::Building, 30 * frame - frame, false},
        {0.2f, 300, Flow::Ready, 0.2f, false},
        {5, -1, Flow::Ready, 30 * frame, false},  // no duration: from the build stop at the latest
    };
    for (const Case& c : cases) {
        // The cases share one control, so each starts again from the bare site.
        ctrl->Ready(0);
        ctrl->Build(0, c.pass, c.total);
        EXPECT_EQ(ctrl->currentBuildFlow(), c.flow) << c.pass << "/" << c.total;
        EXPECT_NEAR(director->time(), c.time, 1e-4) << c.pass << "/" << c.total;
        // The next level is already visible on entry only when the construction's time is over.
        EXPECT_EQ(phases[1]->activeSelf(), c.nextShown) << c.pass << "/" << c.total;
        EXPECT_EQ(director->state(), engine::PlayState::Playing);
    }
}

}  // namespace
}  // namespace Lurix
