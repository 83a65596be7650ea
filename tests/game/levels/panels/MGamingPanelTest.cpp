// The in-play screen over a running first level: the combo bar's lamps, the full bar that holds
// later combo reports and then draws only the last, the fold-out menu, and the back key that
// waits on the first level.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/levels/panels/MGameExitPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/play/effects/ComboItem.h"
#include "game/play/tables/ComboSheetData.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MGamingPanelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(StartFirstLevel());
        panel = V::Panel<MGamingPanel>();
        ASSERT_TRUE(panel && panel->isOpened());
        const auto row = MPlayGame::current()->levelRowData();
        combos = V::Pool<VSheetDataPool>()->GetSheet<ComboSheetData>(std::to_string(row->comboID));
        ASSERT_NE(combos, nullptr);
        ASSERT_GE(combos->rows().size(), 2u);
    }
    std::vector<bool> Lamps() const {
        std::vector<bool> lit;
        for (const auto& lamp : panel->comboItems()) lit.push_back(lamp->lit());
        return lit;
    }
    std::shared_ptr<MGamingPanel> panel;
    std::shared_ptr<ComboSheetData> combos;
};

TEST_F(MGamingPanelTest, TheComboBarLightsItsLampsAndAFullBarHoldsLaterReportsUntilItEnds) {
    ComboRowData* first = combos->rows()[0].get();
    ComboRowData* second = combos->rows()[1].get();
    ASSERT_GE(first->times, 2);
    panel->OnComboAwardChange(first, 1);
    ASSERT_EQ(panel->comboItems().size(), static_cast<size_t>(first->times));
    EXPECT_EQ(panel->comboItems().front()->type(), ComboItemType::Left);
    EXPECT_EQ(panel->comboItems().back()->type(), ComboItemType::Right);
    EXPECT_TRUE(Lamps()[0]);
    EXPECT_FALSE(Lamps()[1]);

    panel->OnComboAwardChange(first, first->times);
    EXPECT_TRUE(panel->isPlayingFullLineAnim());
    panel->OnComboAwardChange(second, 0);
    panel->OnComboAwardChange(second, 1);
    EXPECT_EQ(panel->comboItems().size(), static_cast<size_t>(first->times)) << "held while the bar is full";
    EXPECT_TRUE(RunUntil([&] { return !panel->isPlayingFullLineAnim(); }, 60));
    ASSERT_EQ(panel->comboItems().size(), static_cast<size_t>(second->times));
    EXPECT_TRUE(Lamps()[0]) << "only the last report is drawn";
    if (second->times > 1) {
        EXPECT_FALSE(Lamps()[1]);
    }
}

TEST_F(MGamingPanelTest, TheMenuFoldsOutAndInAndTheBackKeyWaitsOnTheFirstLevel) {
    panel->OnClickMenuButton();
    EXPECT_TRUE(panel->menuIsOpen());
    RunFrames(30);
    EXPECT_FLOAT_EQ(panel->gamingView()->menu_area->sizeDelta().y, MGamingPanel::kMenuOpenHeight);
    panel->CheckMenuButtonClose();
    EXPECT_FALSE(panel->menuIsOpen());
    RunFrames(30);
    EXPECT_FLOAT_EQ(panel->gamingView()->menu_area->sizeDelta().y, MGamingPanel::kMenuFoldedHeight);

    PressBack();
    RunFrames(5);
    EXPECT_FALSE(ui()->IsPanelWillOpened<MGameExitPanel>()) << "a new player's first level has no way out";
    EXPECT_TRUE(panel->isOpened());
}

}  // namespace
}  // namespace Lurix
