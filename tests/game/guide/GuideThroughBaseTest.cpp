// The home and the level's screens reach the tutorial through the base only: the design events'
// module receives their moments, the overlay's panel says whether a step shows and where its
// camera sits. Each answer comes from the running implementer, a stand-in, or none at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/ui/Camera.h"
#include "framework/core/V.h"
#include "game/base/MGuideDesign.h"
#include "game/base/MGuideOverlay.h"
#include "game/guide/MGuideDesignEventModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGameExitPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {
namespace {

class StandInOverlay : public MGuideOverlay {
  public:
    bool shown = false;
    bool stepShown() const override { return shown; }
    engine::Camera* openCamera() const override { return nullptr; }
};

class GuideThroughBaseTest : public GameTest {
  protected:
    void TearDown() override {
        MGuideDesign::find = savedDesign;
        MGuideOverlay::find = savedOverlay;
        engine::Analytics::SetService(nullptr);
        GameTest::TearDown();
    }

    // The launch's own design events are not the ones looked at.
    void RecordDesigns() { engine::Analytics::SetService(analytics); }
    std::vector<std::string> Designs() const {
        std::vector<std::string> ids;
        for (const auto& d : analytics->designs) ids.push_back(d.first);
        return ids;
    }

    static inline StandInOverlay* standIn = nullptr;
    void UseStandIn(StandInOverlay& overlay) {
        standIn = &overlay;
        MGuideOverlay::find = []() -> MGuideOverlay* { return standIn; };
    }

    MGuideDesign* (*const savedDesign)() = MGuideDesign::find;
    MGuideOverlay* (*const savedOverlay)() = MGuideOverlay::find;
    std::shared_ptr<testing_support::RecordingAnalytics> analytics =
        std::make_shared<testing_support::RecordingAnalytics>();
};

TEST_F(GuideThroughBaseTest, TheDesignModuleReceivesTheScreensMomentsAndWithoutItNoneIsSent) {
    BootGame(3);
    RecordDesigns();
    ASSERT_NE(MGuideDesign::Current(), nullptr);
    EXPECT_EQ(MGuideDesign::Current(), V::Module<MGuideDesignEventModule>().get());

    // The level entry's start button on the way to level 3.
    LevelPanelTools::DesignAtLevel(24, 42);
    EXPECT_EQ(Designs(), std::vector<std::string>{"Tutorial:Step06_Task02:042_Click_05_Start_Game"});

    MGuideDesign::find = []() -> MGuideDesign* { return nullptr; };
    EXPECT_EQ(MGuideDesign::Current(), nullptr);
    LevelPanelTools::DesignAtLevel(24, 42);
    EXPECT_EQ(Designs().size(), 1u) << "with no design module nothing is sent";
}

TEST_F(GuideThroughBaseTest, TheRegisteredOverlayAnswersAndThePauseDialogSitsAboveIt) {
    BootGame(5);
    const auto panel = ui()->GetPanel<MGuidePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(MGuideOverlay::Current(), panel.get());

    EXPECT_FALSE(MGuideOverlay::StepShown());
    MGuideDynamicData step;
    panel->currentDyData = &step;
    EXPECT_TRUE(MGuideOverlay::StepShown());
    panel->currentDyData = nullptr;

    // A returning player's launch leaves the overlay closed.
    ASSERT_TRUE(panel->isClosed());
    EXPECT_EQ(MGuideOverlay::OpenCamera(), nullptr);
    ASSERT_TRUE(OpenAndWait(MGuidePanel::StaticType(), true));
    ASSERT_NE(panel->camera(), nullptr);
    EXPECT_EQ(MGuideOverlay::OpenCamera(), panel->camera());

    panel->camera()->setDepth(40);
    ASSERT_TRUE(OpenAndWait(MPausePanel::StaticType()));
    const auto pause = ui()->GetPanel<MPausePanel>();
    ASSERT_NE(pause->camera(), nullptr);
    EXPECT_EQ(pause->camera()->depth(), 41);
}

// Past the first three levels the back key in play asks to leave, unless a tutorial step shows.
TEST_F(GuideThroughBaseTest, TheBackKeyInPlayWaitsForAShownStep) {
    StandInOverlay overlay;
    UseStandIn(overlay);
    BootGame(5);
    const auto gaming = ui()->GetPanel<MGamingPanel>();
    ASSERT_NE(gaming, nullptr);
    const auto exit = ui()->GetPanel<MGameExitPanel>();

    overlay.shown = true;
    gaming->OnKeydownBackspace();
    RunFrames(30);
    EXPECT_TRUE(exit->isClosed()) << "a shown step holds the back key";

    overlay.shown = false;
    gaming->OnKeydownBackspace();
    EXPECT_TRUE(RunUntilReal([&] { return exit->isOpened(); }, 10));
    ui()->ClosePanel<MGameExitPanel>(true);

    // With no overlay at all nothing holds it.
    MGuideOverlay::find = []() -> MGuideOverlay* { return nullptr; };
    ASSERT_TRUE(RunUntilClosed(MGameExitPanel::StaticType()));
    gaming->OnKeydownBackspace();
    EXPECT_TRUE(RunUntilReal([&] { return exit->isOpened(); }, 10));
}

}  // namespace
}  // namespace Lurix
