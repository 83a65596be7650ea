// The home screen as the other features reach it: the registered home panel, open or closed, and
// nothing once the panel manager has let it go; the home folder's names behind it.
#include <gtest/gtest.h>

#include "game/base/MHomeScreen.h"
#include "game/home/panels/MProductUnlockedPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/monetisation/panels/SaleUi.h"
#include "tests/game/home/HomeFixture.h"

namespace Lurix {
namespace {

class MHomeScreenTest : public HomeTest {};

MHomeScreen* AsScreen(const std::shared_ptr<MHomePanel>& panel) {
    return panel.get();
}

TEST_F(MHomeScreenTest, NamesTheHomeFoldersPanelsAndItsPopUpQueue) {
    EXPECT_EQ(&MHomeScreen::PanelType(), &MHomePanel::StaticType());
    EXPECT_EQ(&MHomeScreen::TaskPanelType(), &MTaskPanel::StaticType());
    EXPECT_EQ(&MHomeScreen::ProductUnlockedPanelType(), &MProductUnlockedPanel::StaticType());

    MHomePanel::ClearCachePanels();
    EXPECT_FALSE(MHomeScreen::PopUpsWaiting());
    MHomePanel::AddCachePanel(CachePanel(MHomePanel::kClickIndex, nullptr), false, false);
    EXPECT_TRUE(MHomeScreen::PopUpsWaiting());
    EXPECT_FALSE(MHomePanel::checkPanelOpen);
    MHomeScreen::WakePopUps();
    EXPECT_TRUE(MHomePanel::checkPanelOpen);
    MHomePanel::ClearCachePanels();
}

TEST_F(MHomeScreenTest, ReachesTheRegisteredHomePanelOpenOrClosedAndNothingOnceItIsTakenOut) {
    BootHome();
    std::shared_ptr<MHomePanel> panel = home();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(MHomeScreen::Panel(), panel);
    EXPECT_EQ(MHomeScreen::Current().get(), AsScreen(panel));
    EXPECT_TRUE(SaleUi::HomeIsUp());

    ui()->ClosePanel<MHomePanel>(true);
    RunFrames(2);
    // A closed home panel is still the one reached: the ad removal changes its shop icon right
    // after asking it to open, before it has.
    ASSERT_EQ(MHomeScreen::Current().get(), AsScreen(panel));
    EXPECT_FALSE(SaleUi::HomeIsUp());
    ASSERT_TRUE(OpenAndWait(MHomeScreen::PanelType()));
    EXPECT_TRUE(SaleUi::HomeIsUp());

    // Taken out of the panel manager, the panel is destroyed and no caller finds it any more.
    ui()->RemoveOneLogic(panel);
    EXPECT_TRUE(panel->isDestroyed());
    panel.reset();
    EXPECT_EQ(MHomeScreen::Panel(), nullptr);
    EXPECT_EQ(MHomeScreen::Current(), nullptr);
    EXPECT_FALSE(SaleUi::HomeIsUp());
}

}  // namespace
}  // namespace Lurix
