// The card-back choice on the booted game: one item per owned back in the archive's order, the
// check mark on the chosen one, a tap that chooses at once, and the cards that follow the choice
// on the main ladder while the Festival ladder keeps its own back.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/play/panels/MPokerBackStyleItem.h"
#include "game/play/panels/MPokerBackStylePanel.h"
#include "game/play/views/MPokerCardView.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MPokerBackStylePanelTest : public GameTest {
  protected:
    std::vector<int32_t> Shown(const MPokerBackStylePanel& panel) const {
        std::vector<int32_t> styles;
        for (const auto& item : panel.items()) styles.push_back(static_cast<int32_t>(item->pokerBackStyle()));
        return styles;
    }
    std::vector<bool> Checks(const MPokerBackStylePanel& panel) const {
        std::vector<bool> checks;
        for (const auto& item : panel.items()) checks.push_back(item->checked());
        return checks;
    }
};

TEST_F(MPokerBackStylePanelTest, ItemsFollowTheArchiveAndATapChoosesTheBackTheCardsThenShow) {
    BootGame();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto panel = V::Panel<MPokerBackStylePanel>();
    ASSERT_TRUE(OpenAndWait(MPokerBackStylePanel::StaticType()));
    EXPECT_EQ(Shown(*panel), std::vector<int32_t>{1000}) << "a new player owns the first back";
    EXPECT_EQ(Checks(*panel), std::vector<bool>{true});
    ui()->ClosePanel<MPokerBackStylePanel>(true);
    ASSERT_TRUE(RunUntilClosed(MPokerBackStylePanel::StaticType()));
    EXPECT_TRUE(panel->items().empty());

    archive->ModifyPokerBackStyle(EPokerBackStyle::StyleD, true);
    archive->ModifyPokerBackStyle(EPokerBackStyle::StyleB, true);
    ASSERT_TRUE(OpenAndWait(MPokerBackStylePanel::StaticType()));
    EXPECT_EQ(Shown(*panel), (std::vector<int32_t>{1000, 1003, 1001})) << "in the order they were gained";
    ASSERT_NE(panel->items().back()->itemView(), nullptr);
    EXPECT_NE(panel->items().back()->itemView()->bg_image->sprite(), nullptr) << "the back's picture";
    panel->items().back()->OnClickBgButton();
    EXPECT_EQ(archive->currentPokerBackStyle, EPokerBackStyle::StyleB);
    EXPECT_EQ(Checks(*panel), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(panel->isOpened()) << "the choice leaves the panel open";

    const auto levels = V::Module<MLevelModule>();
    levels->e_level = ELevel::AllLevels;
    EXPECT_EQ(MPokerCardView::BackStyleForLadder(), 1001);
    levels->e_level = ELevel::FestivalLevels;
    EXPECT_EQ(MPokerCardView::BackStyleForLadder(), 1003);
    levels->e_level = ELevel::AllLevels;

    // A chosen back the player no longer owns is checked nowhere.
    archive->currentPokerBackStyle = EPokerBackStyle::StyleE;
    panel->UpdateAllPokerStatue();
    EXPECT_EQ(Checks(*panel), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace Lurix
