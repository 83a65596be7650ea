// The in-play screen over a running first level: the combo bar's lamps, the full bar that holds
// later combo reports and then draws only the last, the fold-out menu, and the back key that
// waits on the first level.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/home/panels/MProductUnlockedPanel.h"
#include "game/levels/panels/MGameExitPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/play/MPlayGame.h"
#include "game/play/effects/ComboItem.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

// Each test starts on a running first level with the in-play screen already open. The combo rows
// come from the sheet that this level names, so the tests take their lamp counts from the tables
// and do not fix them here.
class MGamingPanelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(StartFirstLevel());
        panel = V::Panel<MGamingPanel>();
        ASSERT_TRUE(panel && panel->isOpened());
        const auto row = MPlayGame::current()->levelRowData();
        // The sheet is found by the level's combo ID written as a decimal string, so the level
        // must be running before this lookup.
        combos = V::Pool<VSheetDataPool>()->GetSheet<ComboSheetData>(std::to_string(row->comboID));
        ASSERT_NE(combos, nullptr);
        // The full-bar test moves from the first row to the second, so it needs both.
        ASSERT_GE(combos->rows().size(), 2u);
    }
    // Reads the lamps in bar order at the moment of the call. The bar is rebuilt when the combo
    // row changes, so call it again after each report.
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
    // With fewer than two lamps there would be no second lamp to read below, and the left and
    // right ends would be the same item.
    ASSERT_GE(first->times, 2);
    panel->OnComboAwardChange(first, 1);
    ASSERT_EQ(panel->comboItems().size(), static_cast<size_t>(first->times));
    EXPECT_EQ(panel->comboItems().front()->type(), ComboItemType::Left);
    EXPECT_EQ(panel->comboItems().back()->type(), ComboItemType::Right);
    EXPECT_TRUE(Lamps()[0]);
    EXPECT_FALSE(Lamps()[1]);

    // A report equal to the row's count fills the bar and starts its animation. Until that ends,
    // the bar keeps this row's lamps.
    panel->OnComboAwardChange(first, first->times);
    EXPECT_TRUE(panel->isPlayingFullLineAnim());
    panel->OnComboAwardChange(second, 0);
    // Two reports arrive while the bar is full. If the one with 0 were the one drawn, the first
    // lamp would stay dark, so the lit lamp below shows that the one with 1 won.
    panel->OnComboAwardChange(second, 1);
    EXPECT_EQ(panel->comboItems().size(), static_cast<size_t>(first->times)) << "held while the bar is full";
    EXPECT_TRUE(RunUntil([&] { return !panel->isPlayingFullLineAnim(); }, 60));
    ASSERT_EQ(panel->comboItems().size(), static_cast<size_t>(second->times));
    EXPECT_TRUE(Lamps()[0]) << "only the last report is drawn";
    // A row with a count of 1 has no second lamp, and the index would run past the end.
    if (second->times > 1) {
        EXPECT_FALSE(Lamps()[1]);
    }
}

TEST_F(MGamingPanelTest, TheMenuFoldsOutAndInAndTheBackKeyWaitsOnTheFirstLevel) {
    panel->OnClickMenuButton();
    EXPECT_TRUE(panel->menuIsOpen());
    // The open flag changes with the click itself, while the height is animated, so the exact
    // height can be checked only after some frames.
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

TEST_F(MGamingPanelTest, PlayTimeCountsTheLevelAndBothEventsOnAnyLadder) {
    const auto festival = V::Module<MFestivalModule>();
    const auto monthly = V::Module<MMonthlyModule>();
    ASSERT_TRUE(festival && monthly);
    // The level has been running since SetUp, so all three clocks are read first and only their
    // growth is compared.
    const int32_t level = MPlayGame::current()->statistics().levelTime;
    const int32_t festivalTime = festival->festival_time;
    const int32_t monthlyTime = monthly->monthly_time;
    // 180 frames at 60 a second. A clock of whole seconds gains 3 over this span wherever within a
    // second it started.
    RunFrames(3 * 60);
    EXPECT_EQ(MPlayGame::current()->statistics().levelTime - level, 3);
    EXPECT_EQ(festival->festival_time - festivalTime, 3) << "a main level counts for the Festival too";
    EXPECT_EQ(monthly->monthly_time - monthlyTime, 3);
}

TEST_F(MGamingPanelTest, TheBoosterPicturesFollowTheLadder) {
    const struct {
        ELevel ladder;
        std::string five, three;
    } cases[] = {
        {ELevel::AllLevels, "img_5_pokers", "img_3_pokers"},
        {ELevel::ExpertLevels, "img_5_pokers", "img_3_pokers"},
        {ELevel::FestivalLevels, "img_5_pokers", "img_3_pokers"},
        {ELevel::ActivityLevels, "img_5_pokers_activity", "img_3_pokers_activity"},
        {ELevel::MonthlyLevels, "img_5_pokers_egg", "img_3_pokers_egg"},
    };
    // The name lookup is static and needs no level of that ladder. The open screen is used only to
    // show that its atlas holds each picture.
    for (const auto& c : cases) {
        const MGamingPanel::BoosterImages names = MGamingPanel::BoosterImageNames(c.ladder);
        EXPECT_EQ(names.addFive, c.five);
        EXPECT_EQ(names.addThree, c.three);
        // Every one is a picture of the screen's atlas.
        EXPECT_NE(panel->GetSprite(c.five), nullptr) << c.five;
        EXPECT_NE(panel->GetSprite(c.three), nullptr) << c.three;
    }
    // The first level is on the main ladder: its buttons got theirs when the screen opened.
    const auto* five = panel->gamingView()->add_five_image.get();
    const auto* three = panel->gamingView()->add_three_image.get();
    ASSERT_TRUE(five && three && five->sprite() && three->sprite());
    EXPECT_EQ(five->sprite()->name, "img_5_pokers");
    EXPECT_EQ(three->sprite()->name, "img_3_pokers");
}

TEST_F(MGamingPanelTest, APlayHintPulsesItsButtonUntilThePlayTakesItBack) {
    const auto game = MPlayGame::current();
    ASSERT_NE(game, nullptr);
    GamingView* view = panel->gamingView();
    const struct {
        EGuideButton hint;
        engine::Button* button;
    } cases[] = {
        {EGuideButton::Wild, view->wild_button.get()},
        {EGuideButton::Undo, view->undo_button.get()},
        {EGuideButton::FivePoker, view->add_five_button.get()},
    };
    // One button after another on the same level: each must be back at rest before the next is
    // tried.
    for (const auto& c : cases) {
        ASSERT_NE(c.button, nullptr);
        engine::Transform* t = c.button->transform();
        // Raised by the play as its hints do; the screen hears it through its subscription.
        game->onGuideButton.Invoke(c.hint, true);
        EXPECT_TRUE(panel->guiding(c.hint));
        // Starts at the resting scale, so a button that does not move leaves it at 1 and fails the
        // check.
        float largest = 1.0f;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            // The largest scale over 90 frames is kept because the pulse may be at any point of
            // its loop on the last one.
            largest = std::max(largest, t->localScale().x);
        }
        EXPECT_GT(largest, 1.08f) << "the button grows toward its hint scale";
        EXPECT_TRUE(panel->guiding(c.hint)) << "the pulse loops";

        game->onGuideButton.Invoke(c.hint, false);
        EXPECT_FALSE(panel->guiding(c.hint));
        // Taking the hint back ends the guiding state at once, but the scale may need these frames
        // to settle at exactly 1.
        RunFrames(30);
        EXPECT_FLOAT_EQ(t->localScale().x, 1.0f) << "back at its own size and still";
    }
}

TEST_F(MGamingPanelTest, OpeningOverTheHomeScreensPopUpsClosesThem) {
    ASSERT_TRUE(OpenAndWait(MSevenDayLoginPanel::StaticType(), true));
    ASSERT_TRUE(OpenAndWait(MProductUnlockedPanel::StaticType(), true));
    // The in-play screen was already open before the pop-ups came, and it is its opening that
    // clears them, so it has to be closed and opened again.
    ui()->ClosePanel<MGamingPanel>(true);
    ASSERT_TRUE(RunUntilClosed(MGamingPanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(MGamingPanel::StaticType()));
    // The test closes neither pop-up itself, so both must have been closed by the in-play screen's
    // opening.
    EXPECT_TRUE(RunUntilClosed(MSevenDayLoginPanel::StaticType()));
    EXPECT_TRUE(RunUntilClosed(MProductUnlockedPanel::StaticType()));
}

}  // namespace
}  // namespace Lurix
