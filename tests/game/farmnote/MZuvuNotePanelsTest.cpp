// The pass screen and its offer on the shipped game: the pass screen takes the home panel's
// place, its close button and the back key return home, the end of the window closes it within
// 30 frames; the offer shows its price and time, and every way out of it returns to the pass.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/tables/Activity_openSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/farmnote/panels/MZuvuNoteExpertSalePanel.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "tests/game/home/HomeFixture.h"

namespace Lurix {
namespace {

using engine::DateTime;

class MZuvuNotePanelsTest : public HomeTest {
  protected:
    // The shipped pass row switched on and unlocked, the clock a day into its window.
    void OpenThePass() {
        for (const auto& row : V::SheetData<Activity_openSheetData>()->rows()) {
            if (row->func != static_cast<int32_t>(EActivityOpenFunc::ZuvuNote)) continue;
            row->open_state = true;
            windowStart = DateTime(row->deadline.at(0), row->deadline.at(1), row->deadline.at(2));
            windowEnd = windowStart.AddDays(row->reset);
        }
        const auto record = V::Module<MActivityOpenModule>()->GetOpenData(EActivityOpenFunc::ZuvuNote);
        ASSERT_NE(record, nullptr);
        record->Open();
        engine::Clock::Pin(windowStart.AddDays(1).AddHours(10));
        ASSERT_TRUE(V::Module<MZuvuNoteModule>()->zuvuNoteIsOpen());
    }
    static std::shared_ptr<MZuvuNotePanel> pass() { return ui()->GetPanel<MZuvuNotePanel>(); }
    static std::shared_ptr<MZuvuNoteExpertSalePanel> offer() {
        return ui()->GetPanel<MZuvuNoteExpertSalePanel>();
    }
    void TearDown() override {
        engine::Clock::Reset();
        HomeTest::TearDown();
    }
    DateTime windowStart;
    DateTime windowEnd;
};

TEST_F(MZuvuNotePanelsTest, ThePassTakesTheHomePlaceAndCloseOrBackReturnHome) {
    BootHome();
    OpenThePass();
    archive()->setIsZuvuNoteNewTask(true);
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return home()->isClosed(); }));
    EXPECT_FALSE(archive()->isZuvuNoteNewTask());
    EXPECT_EQ(pass()->view()->novice_expert_text_label->text(), "Novice Notebook");
    pass()->view()->close_button->Press();
    EXPECT_TRUE(RunUntilClosed(MZuvuNotePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }));

    archive()->setIsBumperDoredoz(true);
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    EXPECT_EQ(pass()->view()->novice_expert_text_label->text(), "Expert Notebook");
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MZuvuNotePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }));
}

TEST_F(MZuvuNotePanelsTest, TheEndOfTheWindowClosesThePassWithin30Frames) {
    BootHome();
    OpenThePass();
    ASSERT_TRUE(OpenAndWait(MZuvuNotePanel::StaticType()));
    RunFrames(40);
    ASSERT_TRUE(pass()->isOpened());
    engine::Clock::Pin(windowEnd);
    RunFrames(30);
    EXPECT_FALSE(pass()->isOpened());
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }));
}

TEST_F(MZuvuNotePanelsTest, TheOfferShowsItsPriceAndTimeAndReturnsToThePass) {
    BootHome();
    OpenThePass();
    ASSERT_TRUE(OpenAndWait(MZuvuNoteExpertSalePanel::StaticType()));
    ZuvuNoteExpertSaleView* v = offer()->view();
    EXPECT_EQ(v->pay_text_label->text(), MZuvuNoteExpertSalePanel::PriceText(4.99f));
    EXPECT_EQ(MZuvuNoteExpertSalePanel::PriceText(4.99f),
              "<font=\"english\" material=\"english-white\"><b>$</b> 4.99</font>");
    EXPECT_TRUE(v->time_label->sceneObject()->activeSelf());
    EXPECT_FALSE(v->time_end_label->sceneObject()->activeSelf());
    EXPECT_TRUE(v->pay_button->interactable());
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MZuvuNoteExpertSalePanel::StaticType()));
    EXPECT_TRUE(RunUntil([] { return pass()->isOpened(); }));

    // First opened on the window's second day: the offer runs to the window's end, then ends.
    engine::Clock::Pin(windowEnd.AddSeconds(1));
    ASSERT_TRUE(OpenAndWait(MZuvuNoteExpertSalePanel::StaticType()));
    EXPECT_FALSE(v->pay_button->interactable());
    EXPECT_TRUE(v->time_end_label->sceneObject()->activeSelf());
    v->close_button->Press();
    EXPECT_TRUE(RunUntilClosed(MZuvuNoteExpertSalePanel::StaticType()));
    // The pass it reopens finds its window over and returns home.
    EXPECT_TRUE(RunUntil([] { return home()->isOpened() && !pass()->isOpened(); }));
}

}  // namespace
}  // namespace Lurix
