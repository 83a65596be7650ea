// The Festival and Monthly help dialogs on the booted game: their texts, the blink that goes on
// in the direction the last opening left it, the close by the background, and the back key that
// does nothing while an event panel is open beneath.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/V.h"
#include "game/events/panels/MFestivalHelpPanel.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyHelpPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "tests/game/events/OpenEvents.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class EventHelpPanelsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame(5);
        // The events run: their panels stay open under the help dialogs.
        events = OpenEvents::Install(true, true);
    }
    OpenEvents events;
};

TEST_F(EventHelpPanelsTest, EachDialogShowsItsTitleAndTheSharedMessage) {
    struct Case {
        const engine::TypeInfo& type;
        const char* title;
    };
    for (const Case& c : {Case{MFestivalHelpPanel::StaticType(), "Festival"},
                          Case{MMonthlyHelpPanel::StaticType(), "Monthly Challenge"}}) {
        ASSERT_TRUE(OpenAndWait(c.type)) << c.title;
        const auto help = std::dynamic_pointer_cast<MEventHelpPanel>(ui()->GetPanel(c.type));
        ASSERT_TRUE(help && help->view()) << c.title;
        EXPECT_EQ(help->view()->title_label->text(), c.title);
        EXPECT_EQ(help->view()->msg_label->text().rfind("Play the event levels", 0), 0u) << c.title;
        EXPECT_EQ(help->view()->to_continue_label->text(), "Tap to continue");
        ASSERT_TRUE(help->view()->bg_button);
        help->view()->bg_button->onClick.Invoke();
        EXPECT_TRUE(RunUntilClosed(c.type)) << c.title;
    }
}

TEST_F(EventHelpPanelsTest, TheBlinkGoesOnInTheDirectionTheLastOpeningLeftIt) {
    ASSERT_TRUE(OpenAndWait(MFestivalHelpPanel::StaticType()));
    const auto help = ui()->GetPanel<MFestivalHelpPanel>();
    engine::Text* line = help->view()->to_continue_label.get();
    // The first fade goes out; once it ends the next one comes back in.
    EXPECT_FALSE(help->blinkIn());
    ASSERT_TRUE(RunUntil([&] { return help->blinkIn(); }, 180));
    EXPECT_LT(line->color().a, 0.05f);
    help->view()->bg_button->onClick.Invoke();
    ASSERT_TRUE(RunUntilClosed(MFestivalHelpPanel::StaticType()));
    // Closed, the label stands whole again, and the direction stays for the next opening.
    RunFrames(10);
    EXPECT_NEAR(line->color().a, 1, 0.01f);
    EXPECT_TRUE(help->blinkIn());
    ASSERT_TRUE(OpenAndWait(MFestivalHelpPanel::StaticType()));
    EXPECT_TRUE(help->blinkIn());
    ASSERT_TRUE(RunUntil([&] { return !help->blinkIn(); }, 180));
}

TEST_F(EventHelpPanelsTest, TheBackKeyDoesNothingOverAnOpenEventPanel) {
    for (const auto* types : {&MFestivalPanel::StaticType(), &MMonthlyPanel::StaticType()}) {
        const engine::TypeInfo& help = types == &MFestivalPanel::StaticType()
                                           ? MFestivalHelpPanel::StaticType()
                                           : MMonthlyHelpPanel::StaticType();
        ASSERT_TRUE(OpenAndWait(*types, true)) << types->fullName();
        PressBack();
        RunFrames(30);
        EXPECT_TRUE(ui()->GetPanel(*types)->isOpened()) << types->fullName();
        ASSERT_TRUE(OpenAndWait(help)) << help.fullName();
        PressBack();
        RunFrames(30);
        EXPECT_TRUE(ui()->GetPanel(help)->isOpened()) << help.fullName();
        ui()->ClosePanel(help, true);
        ui()->ClosePanel(*types, true);
        ASSERT_TRUE(RunUntilClosed(*types));
    }
    // With no event panel open, back closes a help dialog as any other panel.
    ASSERT_TRUE(OpenAndWait(MMonthlyHelpPanel::StaticType()));
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MMonthlyHelpPanel::StaticType()));
}

}  // namespace
}  // namespace Lurix
