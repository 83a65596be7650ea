// The board progress line of the in-play screen: hidden off the Monthly ladder; on it one cell a
// board of the level, the first without its dividing mark, none filled on the first board; the
// cells are built again when the number of boards changes.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/levels/MLevelModule.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/tables/LevelSheetData.h"
#include "game/play/MPlayGame.h"
#include "game/play/effects/MProgressLine.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MProgressLineTest : public GameTest {};

TEST_F(MProgressLineTest, OneCellABoardOnMonthlyLevelsOnly) {
    ASSERT_TRUE(StartFirstLevel());
    const auto panel = V::Panel<MGamingPanel>();
    ASSERT_TRUE(panel && panel->gamingView() && panel->gamingView()->progress_area);
    EXPECT_TRUE(panel->progressLines().empty());
    EXPECT_FALSE(panel->gamingView()->progress_area->sceneObject()->activeSelf());

    const auto levels = V::Module<MLevelModule>();
    const auto row = MPlayGame::current()->levelRowData();
    ASSERT_TRUE(levels && row);
    levels->e_level = ELevel::MonthlyLevels;
    // A level of three boards, the first in play.
    const auto layouts = row->layout;
    row->layout = {layouts[0], layouts[0], layouts[0]};
    panel->SetProgressText();
    EXPECT_TRUE(panel->gamingView()->progress_area->sceneObject()->activeSelf());
    const auto& cells = panel->progressLines();
    ASSERT_EQ(cells.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ProgressLineView* view = cells[static_cast<size_t>(i)]->lineView();
        ASSERT_TRUE(view && view->mark_image && view->fill_image);
        EXPECT_EQ(view->mark_image->sceneObject()->activeSelf(), i != 0);
        EXPECT_FALSE(cells[static_cast<size_t>(i)]->done());
    }
    const MProgressLine* first = cells[0].get();
    panel->SetProgressText();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].get(), first) << "the same cells while the count holds";

    row->layout = {layouts[0]};
    panel->SetProgressText();
    EXPECT_EQ(cells.size(), 1u);
    row->layout = layouts;
}

}  // namespace
}  // namespace Lurix
