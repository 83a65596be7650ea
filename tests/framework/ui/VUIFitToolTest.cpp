/*
 * Runs VUIFitTool on a bar under a scaled canvas and checks where the bar ends up for a given
 * screen safe area. The fixture sets the screen to 1080 x 1920, Bar builds a new canvas, scaler
 * and bar on each call, and position reads the bar built last. A test sets the safe area on the
 * global Screen, runs frames so that the tool measures, and then compares anchored positions.
 */
#include <gtest/gtest.h>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/ui/VUIFitTool.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using Side = VUIFitTool::Side;

class VUIFitToolTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::Screen::Reset();
        EngineWorldTest::TearDown();
    }
    // A bar under a canvas scaled from 720 x 1280 (a factor of 1.5 on 1080 x 1920).
    VUIFitTool* Bar(Side side, engine::UiScaleMode mode = engine::UiScaleMode::ScaleWithScreenSize) {
        auto* canvas = engine::SceneObject::CreateUI("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->setScaleMode(mode);
        scaler->setReferenceResolution({720, 1280});
        scaler->setMatchWidthOrHeight(0.5f);
        bar = engine::SceneObject::CreateUI("bar", canvas);
        bar->rectTransform()->setAnchoredPosition({10, 20});
        auto* tool = bar->AddComponent<VUIFitTool>();
        // The side is assigned after AddComponent, so the tool has to read it later than its
        // creation; the tests run a frame before they look.
        tool->fitSide = side;
        return tool;
    }
    // Needs an earlier call to Bar, since bar is null until then.
    engine::Vector2 position() const { return bar->rectTransform()->anchoredPosition(); }

    engine::SceneObject* bar = nullptr;
};

TEST_F(VUIFitToolTest, EachSideMovesInwardByItsStripInCanvasUnits) {
    struct Case {
        Side side;
        engine::Rect safe;
        engine::Vector2 expected;
    };
    // The strip in pixels is divided by 1.5. Bottom: 90 / 1.5 = 60, so y goes 20 to 80. Top: (1920
    // - 1770) / 1.5 = 100, so 20 to -80. Left: 30 / 1.5 = 20, so x goes 10 to 30. Right: (1080 -
    // 1005) / 1.5 = 50, so 10 to -40. The last case has no strip and stays put.
    const Case cases[] = {
        {Side::Bottom, {0, 90, 1080, 1830}, {10, 80}}, {Side::Top, {0, 0, 1080, 1770}, {10, -80}},
        {Side::Left, {30, 0, 1050, 1920}, {30, 20}},   {Side::Right, {0, 0, 1005, 1920}, {-40, 20}},
        {Side::Bottom, {0, 0, 1080, 1920}, {10, 20}},
    };
    for (const Case& c : cases) {
        engine::Screen::setSafeArea(c.safe);
        Bar(c.side);
        RunFrames(1);
        EXPECT_NEAR(position().x, c.expected.x, 1e-3) << static_cast<int>(c.side);
        EXPECT_NEAR(position().y, c.expected.y, 1e-3) << static_cast<int>(c.side);
    }
}

TEST_F(VUIFitToolTest, ARunMeasuresFourTimesTenFramesApartAndRotationStartsAnother) {
    Bar(Side::Bottom);
    RunFrames(1);
    EXPECT_NEAR(position().y, 20, 1e-3);
    // Within the run each measurement starts from the recorded position, so nothing adds up.
    engine::Screen::setSafeArea({0, 90, 1080, 1830});
    RunFrames(9);
    EXPECT_NEAR(position().y, 20, 1e-3);
    RunFrames(1);
    EXPECT_NEAR(position().y, 80, 1e-3);
    // Measurements fall on frames 1, 11, 21 and 31; these twenty frames cover the last two.
    RunFrames(20);
    EXPECT_NEAR(position().y, 80, 1e-3);
    // The run has ended: later safe-area changes wait for an orientation change.
    engine::Screen::setSafeArea({0, 150, 1080, 1770});
    RunFrames(40);
    EXPECT_NEAR(position().y, 80, 1e-3);
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    RunFrames(1);
    // The new strip is 150 / 1.5 = 100, added to the recorded 20 and not to the current 80, which
    // would give 180.
    EXPECT_NEAR(position().y, 120, 1e-3);
}

TEST_F(VUIFitToolTest, OtherScaleModesWarnAndKeepTheStartAndDestroyPutsItBack) {
    testing_support::LogCapture log;
    engine::Screen::setSafeArea({0, 90, 1080, 1830});
    auto* tool = Bar(Side::Bottom, engine::UiScaleMode::ConstantPixelSize);
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "当前不支持 ConstantPixelSize的适配方案"));
    EXPECT_NEAR(position().y, 20, 1e-3);

    // From here position reads this second bar, not the one that warned.
    auto* other = Bar(Side::Bottom);
    RunFrames(1);
    EXPECT_NEAR(position().y, 80, 1e-3);
    // Only the component is destroyed; the bar object lives on, so its restored position can still
    // be read.
    engine::Object::DestroyImmediate(other);
    EXPECT_NEAR(position().y, 20, 1e-3);
    (void)tool;
}

TEST_F(VUIFitToolTest, WithoutACanvasItLogsAndStays) {
    testing_support::LogCapture log;
    engine::Screen::setSafeArea({0, 90, 1080, 1830});
    auto* lone = engine::SceneObject::CreateUI("lone");
    lone->rectTransform()->setAnchoredPosition({5, 5});
    lone->AddComponent<VUIFitTool>()->fitSide = Side::Bottom;
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "在父节点中找不到 Canvas组件"));
    EXPECT_NEAR(lone->rectTransform()->anchoredPosition().y, 5, 1e-3);
}

}  // namespace
}  // namespace Lurix
