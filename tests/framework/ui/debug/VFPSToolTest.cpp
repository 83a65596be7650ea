/*
 * Checks the frame rate VFPSTool computes from the scaled clock, the history it keeps and the
 * label it draws.
 */
#include <gtest/gtest.h>

#include "engine/gui/Gui.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/ui/debug/VFPSTool.h"
#include "tests/support/EngineWorld.h"

namespace Lurix {
namespace {

class VFPSToolTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // The drawn items are read back from the recorder at the end of the test.
        engine::Gui::SetBackend(nullptr);
        world().setGuiPassEnabled(true);
    }
    void TearDown() override {
        // The time scale is global, so it is restored even when a test stops early.
        engine::Time::setTimeScale(1);
        EngineWorldTest::TearDown();
    }
};

TEST_F(VFPSToolTest, RatesFollowTheScaledClockAndAStoppedClockGivesNone) {
    auto* tool = engine::SceneObject::Create("fps")->AddComponent<VFPSTool>();
    RunFrames(10);
    EXPECT_EQ(tool->currentRate, 60);
    engine::Time::setTimeScale(0.5f);
    RunFrames(10);
    // Half the time scale halves each frame's scaled time, so the rate doubles: 60 / 0.5 = 120.
    EXPECT_EQ(tool->currentRate, 120);
    engine::Time::setTimeScale(0);
    RunFrames(30);
    // No scaled time passes, so the last rate stays and no entry joins the history.
    EXPECT_EQ(tool->currentRate, 120);
    EXPECT_EQ(tool->history().size(), 2u);
    engine::Time::setTimeScale(1);
    RunFrames(20);
    EXPECT_EQ(tool->currentRate, 60);
    // The history keeps the last twenty rates.
    RunFrames(400);
    EXPECT_EQ(tool->history().size(), 20u);

    const auto& items = engine::Gui::recorder()->items();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().text, "FPS: 60");
    EXPECT_EQ(items.back().rect, (engine::Rect{0, 1880, 160, 40}));
}

}  // namespace
}  // namespace Lurix
