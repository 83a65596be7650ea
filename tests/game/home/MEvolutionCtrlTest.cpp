// The construction timeline's stage machine on a template of two levels whose waiting pose lies
// 2 s after the level's look, and the crop's growth look.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/object/Objects.h"
#include "game/home/MCropCtrl.h"
#include "game/home/MEvolutionCtrl.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

class MEvolutionCtrlTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        engine::SceneObject* o = engine::SceneObject::Create("building");
        director = o->AddComponent<engine::PlayableDirector>();
        auto timeline = std::make_shared<engine::Timeline>();
        timeline->setDuration(10);
        director->setTimeline(timeline);
        ctrl = o->AddComponent<MEvolutionCtrl>();
        // Level 0: look at 0 s, waiting pose at 2 s, finish-ready at 3 s, level 1 at 4 s.
        ctrl->_phases = {{0, 120, 180, 240}, {240, 0, 0, 0}};
        ctrl->SetUp();
        ctrl->onEvolutionChange += [this](MEvolutionCtrl* c) { flows.push_back(c->flow()); };
        ctrl->onEvolutionSpeedUpAble += [this](MEvolutionCtrl*) { ++speedUpAble; };
    }

    engine::PlayableDirector* director = nullptr;
    MEvolutionCtrl* ctrl = nullptr;
    std::vector<EEvolutionFlow> flows;
    int speedUpAble = 0;
};

TEST_F(MEvolutionCtrlTest, AConstructionShownMidWayWaitsThenStopsForTheClick) {
    // 300 s long, 200 s gone: at once waiting at the waiting pose, a speed-up possible.
    ctrl->Evolution(0, 200, 300);
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::Waiting);
    EXPECT_FLOAT_EQ(static_cast<float>(director->time()), 2);
    EXPECT_EQ(speedUpAble, 1);
    RunFrames(60 * 99);
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::Waiting);
    RunFrames(150);  // the wait ends after 100 s, then a second of timeline to the finish-ready pose
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::Click);
    EXPECT_FLOAT_EQ(static_cast<float>(director->time()), 3);
    RunFrames(60);
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::Click);  // stands until the click

    ctrl->ManualFinish();
    RunFrames(120);
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::Ready);
    EXPECT_EQ(ctrl->level(), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(director->time()), 4);
    // The silent return to rest raises nothing after Finish.
    ASSERT_GE(flows.size(), 4u);
    EXPECT_EQ(flows.back(), EEvolutionFlow::Finish);
}

TEST_F(MEvolutionCtrlTest, ASpeedUpEndsTheWaitNextFrame) {
    ctrl->Evolution(0, 200, 300);
    ctrl->SpeedUp();
    RunFrames(1);
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::ToClick);
}

TEST_F(MEvolutionCtrlTest, EntryPlacesTheConstructionByTheTimeGone) {
    struct Case {
        float pass, total;
        engine::Vector4 phase;
        EEvolutionFlow flow;
        float time;
    };
    const Case cases[] = {
        // Past the time with a finish-ready pose: straight to it.
        {400, 300, {0, 120, 180, 240}, EEvolutionFlow::Click, 3},
        // Past the time without one: playing on from the time gone.
        {2.5f, 2, {0, 120, 0, 240}, EEvolutionFlow::ToClick, 2.5f},
        // Before the waiting pose: playing towards it.
        {1, 300, {0, 120, 180, 240}, EEvolutionFlow::ToWatting, 1},
        // No duration: from the look, through every stage.
        {0, -1, {0, 120, 180, 240}, EEvolutionFlow::ToWatting, 0},
    };
    for (const Case& c : cases) {
        ctrl->_phases = {c.phase, {240, 0, 0, 0}};
        ctrl->Evolution(0, c.pass, c.total);
        EXPECT_EQ(ctrl->flow(), c.flow) << c.pass << "/" << c.total;
        EXPECT_NEAR(director->time(), c.time, 1e-4) << c.pass << "/" << c.total;
    }
}

TEST_F(MEvolutionCtrlTest, ANoDurationBuildRunsToTheNextLevelWithoutAClick) {
    ctrl->Evolution(0, 0, -1);
    RunFrames(60 * 5);
    EXPECT_EQ(ctrl->level(), 1);
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::Ready);
    EXPECT_NE(std::find(flows.begin(), flows.end(), EEvolutionFlow::Finish), flows.end());
}

TEST_F(MEvolutionCtrlTest, TheLastLevelAndLevelsPastTheTemplateHaveNoConstruction) {
    ctrl->Evolution(1, 0, 100);
    EXPECT_EQ(ctrl->flow(), EEvolutionFlow::Ready);
    EXPECT_EQ(ctrl->level(), 1);
    ctrl->Ready(5);
    EXPECT_EQ(ctrl->level(), 1);
}

class MCropCtrlTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        engine::SceneObject* o = engine::SceneObject::Create("crop");
        director = o->AddComponent<engine::PlayableDirector>();
        auto timeline = std::make_shared<engine::Timeline>();
        timeline->setDuration(2);
        director->setTimeline(timeline);
        ctrl = o->AddComponent<MCropCtrl>();
        ctrl->_cropFrames = {0, 60, 120};
        ctrl->SetUp();
    }
    engine::PlayableDirector* director = nullptr;
    MCropCtrl* ctrl = nullptr;
};

TEST_F(MCropCtrlTest, TwoPhasesPlayAtDoubleSpeedAndAnEarlierTargetMovesBack) {
    ctrl->Grow(ECropPhase::Max);
    EXPECT_FLOAT_EQ(ctrl->speed(), 2);
    RunFrames(30);  // half a second at double speed: the One look
    EXPECT_NEAR(director->time(), 1, 1e-3);
    // Re-targeted back to Min from the last reached phase (still Min): it turns round.
    ctrl->Grow(ECropPhase::Min);
    EXPECT_FLOAT_EQ(ctrl->speed(), 0);
    ctrl->Grow(ECropPhase::Max);
    RunFrames(60);
    EXPECT_EQ(ctrl->currentCropPhase(), ECropPhase::Max);
    EXPECT_NEAR(director->time(), 2, 1e-4);
    // Shrinking after a harvest plays backwards and lands on the Min look.
    ctrl->Grow(ECropPhase::Min);
    EXPECT_FLOAT_EQ(ctrl->speed(), -2);
    RunFrames(61);
    EXPECT_EQ(ctrl->currentCropPhase(), ECropPhase::Min);
    EXPECT_NEAR(director->time(), 0, 1e-4);
}

TEST_F(MCropCtrlTest, ATimeOutsideTheLooksIsPulledInFirst) {
    director->setTime(5);
    ctrl->Grow(ECropPhase::One);
    EXPECT_NEAR(director->time(), 2, 1e-4);
}

}  // namespace
}  // namespace Lurix
