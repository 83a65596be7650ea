// The desktop rewarded-video overlay drawn off-screen: the dark backdrop, the countdown's ink
// while it runs, and the Close button in its colour once it is over.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Device.h"
#include "engine/platform/Application.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

namespace rendertest {
namespace {

using namespace engine;

class DeviceOverlayRenderTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        Application::setPersistentDataPath(dir.string());
    }
    // The ads object and the data path are set through static calls, so they would outlast this
    // test unless cleared here.
    void TearDown() override {
        Ads::SetCurrent(nullptr);
        DeviceBridge::Reset();
        RenderTest::TearDown();
        Application::Reset();
    }
    // Declared before dir, whose initialiser reads it; members are built in this order, ahead of
    // SetUp. The folder goes only with the fixture, after TearDown has reset the path.
    testing_support::TempFolder temp{"zuvu-overlay-render"};
    std::filesystem::path dir = temp.path();
};

TEST_F(DeviceOverlayRenderTest, TheVideoShowsItsCountdownThenTheCloseButton) {
    // A game panel below, which the overlay must cover.
    SceneObject* panel = MakePanel("Game", 0);
    // White, so that a spot the overlay failed to cover could not pass for its dark backdrop.
    MakeImage(panel, "Background", 0, 0, 1080, 1920, Color::white());

    auto ads = std::make_shared<DesktopAds>();
    Ads::SetCurrent(ads);
    ads->LoadRewardedVideo();
    RunFrames(1);
    ads->ShowRewardedVideo("render", nullptr);
    RunFrames(1);
    Draw();

    EXPECT_TRUE(Near(At(0, 880), OverlayPalette::night())) << "the backdrop hides the game";
    EXPECT_TRUE(Near(At(-420, 360), OverlayPalette::ink())) << "the video screen";
    auto gold = [](const Pixel& p) { return Near(p, OverlayPalette::gold(), 40); };
    // Kept as the measure for the second count over the same area: with 400 gold pixels now, fewer
    // than 40 may remain after the countdown.
    const int countdownInk = Count(0, 140, 300, 300, gold);
    EXPECT_GT(countdownInk, 200) << "the countdown digit is drawn";
    EXPECT_TRUE(Near(At(-150, -520), OverlayPalette::gray())) << "the Skip button";

    RunFrames(301);
    Draw();
    EXPECT_LT(Count(0, 140, 300, 300, gold), countdownInk / 10) << "no countdown once it is over";
    // The same point was gray while the countdown ran, so the change of colour shows the button's
    // new state.
    EXPECT_TRUE(Near(At(-150, -520), OverlayPalette::green())) << "the Close button";
    EXPECT_TRUE(Near(At(-440, -130), OverlayPalette::gold())) << "the progress bar is full";
}

}  // namespace
}  // namespace rendertest
