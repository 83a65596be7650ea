// The piggy bank's panels on screen: the bank's states, its pig and bubble that start again at
// each opening, the award pig's steps, and the help panel's blinking hint, tap and back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "game/base/MArchiveModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/monetisation/panels/MPiggyAwardPanel.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"
#include "game/monetisation/panels/MPiggyIntroductionPanel.h"
#include "game/monetisation/panels/MPiggyItem.h"
#include "game/monetisation/panels/PiggyAwardPanelView.h"
#include "game/monetisation/panels/PiggyBankPanelView.h"
#include "game/monetisation/panels/PiggyIntroductionPanelView.h"
#include "game/monetisation/panels/PiggyItemView.h"
#include "tests/game/monetisation/MonetisationFixture.h"

namespace Lurix {
namespace {

// Checks the piggy panels from the outside: a test writes coins or times into the archive, opens a
// panel, lets frames or real time pass and reads the widgets back. The bank is emptied before each
// test, so a test sets only the state it needs. Saved values have to be written before the opening
// whose first look is checked. Periods are run out by moving the engine clock, while animations
// and fades are waited for.
class PiggyPanelsTest : public MonetisationTest {
  protected:
    void SetUp() override {
        MonetisationTest::SetUp();
        // Comes after the base set-up, so whatever that leaves in the archive is replaced by stage
        // 1, no coins and no saving period.
        EmptyPiggyBank();
    }
    // The null check comes first because the predicate may run before the panel can be looked up.
    // Callers assert the result, so a panel that does not open within the limit stops the test
    // before its view is used.
    template <class T>
    bool Open() {
        ui()->OpenPanel<T>();
        return RunUntilReal([] { return ui()->GetPanel<T>() && ui()->GetPanel<T>()->isOpened(); }, 5);
    }
    // Waits for the closing to finish, so that the next Open is a real new opening and not a call
    // on a panel still on screen.
    template <class T>
    bool Close() {
        ui()->ClosePanel<T>();
        return RunUntilClosed(T::StaticType());
    }
    // Dereferences the panel and its view unchecked: call it only after the bank has been opened.
    static PiggyBankPanelView& bank() { return *ui()->GetPanel<MPiggyBankPanel>()->view(); }
    // Asks about the whole chain of parents, so a widget that is itself active under a hidden
    // parent counts as not shown.
    static bool Shown(const engine::Component* widget) { return widget->sceneObject()->activeInHierarchy(); }
    // An image without a sprite gives an empty name, which fails the comparison instead of
    // dereferencing null.
    static std::string SpriteOf(const engine::Image* image) {
        return image->sprite() ? image->sprite()->name : std::string();
    }
};

TEST_F(PiggyPanelsTest, TheBankShowsItsStateByTheSavedCoins) {
    // Stage 1 holds 3,000 to 12,000 coins.
    struct Case {
        int32_t saved;
        int32_t message;
        bool buyable;
        const char* pig;
    };
    // The amounts sit on both sides of each bound: 2,999 is one short of the floor and 11,999 one
    // short of the cap. Both bounds count as reached, so 3,000 can already be bought and 12,000
    // already has the full pig.
    const Case cases[] = {{2999, 101902, false, "img_pig_1_0"},
                          {3000, 101903, true, "img_pig_2_0"},
                          {11999, 101903, true, "img_pig_2_0"},
                          {12000, 101904, true, "img_pig_3_0"}};
    for (const Case& c : cases) {
        // Puts the saved amount into a failure's output, as the four cases share the same checks.
        SCOPED_TRACE(c.saved);
        a().setPiggyCoinAmount(c.saved);
        ASSERT_TRUE(Open<MPiggyBankPanel>());
        EXPECT_EQ(bank().msg_text->text(), VTools::GetLanguageText(c.message));
        EXPECT_EQ(bank().buy_button->interactable(), c.buyable);
        // The time left shows only once the bank can be bought.
        EXPECT_EQ(Shown(bank().time_bg_rect.get()), c.buyable);
        EXPECT_EQ(SpriteOf(bank().icon_pig_sprite.get()), c.pig);
        ASSERT_TRUE(Close<MPiggyBankPanel>());
    }
}

TEST_F(PiggyPanelsTest, TheEndOfThePeriodEmptiesTheOpenBankAndKeepsTheLastTime) {
    a().setPiggyCoinAmount(5000);
    // Less than a minute is left, so the hours and minutes are both zero. Only those six
    // characters are compared below, because the seconds after them keep changing.
    a().setCurrentCoinClearTime(
        engine::DateTime(a().currentLocalDT().ticks() + 59 * engine::DateTime::TicksPerSecond));
    ASSERT_TRUE(Open<MPiggyBankPanel>());
    RunFrames(31);
    EXPECT_EQ(bank().time_text->text().substr(0, 6), "00h00m");
    // Sixty seconds on is past the 59-second close time, without a wait. The panel stays open, so
    // the bank has to empty under it.
    engine::Clock::SetOffset(60 * engine::DateTime::TicksPerSecond);
    RunFrames(31);
    EXPECT_EQ(a().PiggyCoinAmount(), 0);
    EXPECT_EQ(bank().msg_text->text(), VTools::GetLanguageText(101902));
    EXPECT_FALSE(bank().buy_button->interactable());
    // With no period running the label stays as it last read.
    const std::string ended = bank().time_text->text();
    // Gives the label as many frames as before to change, so an equal text means it was left
    // alone.
    RunFrames(31);
    EXPECT_EQ(bank().time_text->text(), ended);
}

TEST_F(PiggyPanelsTest, TheHomeIconsTimeIsFilledWhenBuiltAndClearedWhenThePeriodEnds) {
    ASSERT_TRUE(Open<MPiggyBankPanel>());
    engine::SceneObject* parent = ui()->GetPanel<MPiggyBankPanel>()->sceneobject();
    const std::string none = VTools::GetLanguageText(MPiggyItem::kNoPeriodText);
    {
        // Nothing updates this item before its label is read, so the text has to come from its
        // construction.
        auto idle = std::make_shared<MPiggyItem>(parent, engine::Vector2(0, 0));
        ASSERT_NE(idle->view(), nullptr);
        EXPECT_EQ(idle->view()->time_text->text(), none);
        idle->DoDestroy();
    }
    a().setPiggyCoinAmount(5000);
    // The spare hour keeps the time spent building the item from dropping the count below three
    // days. It also shows that the label is the same for 3 days and 1 hour as for exactly 3 days.
    a().setCurrentCoinClearTime(engine::DateTime(a().currentLocalDT().ticks() +
                                                 (3 * 86400 + 3600) * engine::DateTime::TicksPerSecond));
    auto item = std::make_shared<MPiggyItem>(parent, engine::Vector2(0, 0));
    EXPECT_EQ(item->view()->time_text->text(), MPiggyItem::TimeText(3 * 86400));
    // Bought or run out: the next check puts the no-period text back.
    a().setPiggyCoinAmount(0);
    a().setCurrentCoinClearTime(engine::DateTime(0));
    for (int i = 0; i < 31; ++i) {
        // The test updates the item by hand, once for each frame it runs.
        item->DoUpdate();
        RunFrames(1);
    }
    EXPECT_EQ(item->view()->time_text->text(), none);
    item->DoDestroy();
}

TEST_F(PiggyPanelsTest, ThePigAndTheBubbleStartAgainAtEachOpening) {
    ASSERT_TRUE(Open<MPiggyBankPanel>());
    // Both pointers are used again after the bank has closed and reopened, so the test relies on
    // the panel keeping its view.
    engine::Animator* pig = bank().icon_pig_animator.get();
    engine::Animator* bubble = bank().buble_animator.get();
    RunFrames(60);
    EXPECT_EQ(pig->currentStateName(), "idle");
    EXPECT_EQ(bubble->currentStateName(), "idle");
    // The idle pig bobs.
    const float y = bank().icon_pig_sprite->transform()->localPosition().y;
    // Only a difference in height is checked, since the bob may be going either way at this frame.
    RunFrames(20);
    EXPECT_NE(bank().icon_pig_sprite->transform()->localPosition().y, y);

    // The close button takes the pig away; the next opening brings it back from its first pose.
    ui()->GetPanel<MPiggyBankPanel>()->OnClickClose();
    // Read straight after the click, before the closing has run through: the pig must vanish at
    // once.
    EXPECT_FALSE(Shown(pig));
    ASSERT_TRUE(RunUntilClosed(MPiggyBankPanel::StaticType()));
    // Open is not used here, because waiting for the opening to finish could carry the animators
    // past their first state. One frame is enough to see it.
    ui()->OpenPanel<MPiggyBankPanel>();
    RunFrames(1);
    EXPECT_TRUE(Shown(pig));
    EXPECT_EQ(pig->currentStateName(), "show");
    EXPECT_EQ(bubble->currentStateName(), "show");
    EXPECT_LT(bank().icon_pig_sprite->transform()->localScale().x, 1.0f);
}

TEST_F(PiggyPanelsTest, TheAwardPigDropsShakesAndBurstsAsThePayoutComes) {
    // The waiting amount marks the payout: it stays at 100 until the coins are paid and is 0
    // afterwards.
    a().setWaitToObtainPiggyCoin(100);
    ASSERT_TRUE(Open<MPiggyAwardPanel>());
    engine::Animator* pig = ui()->GetPanel<MPiggyAwardPanel>()->view()->pig_animator.get();
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->currentStateName(), "drop");
    // Waits for the drop to end, not for the shake to begin, so a pig that skipped the shake would
    // fail the next check.
    ASSERT_TRUE(RunUntilReal([&] { return pig->currentStateName() != "drop"; }, 5));
    EXPECT_EQ(pig->currentStateName(), "shake");
    ASSERT_TRUE(RunUntilReal([&] { return pig->currentStateName() != "shake"; }, 5));
    EXPECT_EQ(pig->currentStateName(), "burst");
    // The pig bursts before the coins are paid.
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 100);
    // Nothing here closes the panel; it has to close by itself.
    EXPECT_TRUE(RunUntilClosed(MPiggyAwardPanel::StaticType()));
    EXPECT_EQ(a().WaitToObtainPiggyCoin(), 0);
}

TEST_F(PiggyPanelsTest, TheHelpHintBlinksAndShowsAgainAfterAClosingMidBlink) {
    ASSERT_TRUE(Open<MPiggyBankPanel>());
    ASSERT_TRUE(Open<MPiggyIntroductionPanel>());
    // The help stands alone: the bank closes under it.
    EXPECT_TRUE(RunUntilClosed(MPiggyBankPanel::StaticType()));
    const auto help = ui()->GetPanel<MPiggyIntroductionPanel>();
    engine::Text* hint = help->view()->to_continue_text.get();
    // Frames have passed during the opening, so the direction is not known here. The checks below
    // work from either start.
    const bool first = help->fadesIn();
    // A blink starts every 70 frames and lasts a second; then the direction turns.
    ASSERT_TRUE(RunUntilReal([&] { return help->fadesIn() != first; }, 4));
    // The direction turns only when a blink is complete, so the alpha is at that blink's end: 1
    // after fading in, 0 after fading out.
    EXPECT_FLOAT_EQ(hint->alpha(), first ? 1.0f : 0.0f);
    ASSERT_TRUE(RunUntilReal([&] { return help->fadesIn() == first; }, 4));
    EXPECT_FLOAT_EQ(hint->alpha(), first ? 0.0f : 1.0f);

    // Closed while fading out, the hint is whole again at the next opening.
    ASSERT_TRUE(RunUntilReal([&] { return !help->fadesIn() && hint->alpha() < 0.9f; }, 4));
    PressBack();
    ASSERT_TRUE(RunUntilClosed(MPiggyIntroductionPanel::StaticType()));
    RunFrames(80);
    EXPECT_FLOAT_EQ(hint->alpha(), 1.0f);
}

TEST_F(PiggyPanelsTest, TheHelpsBackKeyOnlyClosesItWhileATapGoesHome) {
    // With the home panel closed first, its opening later can only come from the help panel.
    ui()->ClosePanel<MHomePanel>();
    ASSERT_TRUE(RunUntilClosed(MHomePanel::StaticType()));
    ASSERT_TRUE(Open<MPiggyIntroductionPanel>());
    PressBack();
    ASSERT_TRUE(RunUntilClosed(MPiggyIntroductionPanel::StaticType()));
    RunFrames(5);
    EXPECT_TRUE(ui()->GetPanel<MHomePanel>()->isClosed());
    // A request still in the queue would not show in isClosed, so both are checked.
    EXPECT_FALSE(ui()->IsPanelWillOpened<MHomePanel>());

    ASSERT_TRUE(Open<MPiggyIntroductionPanel>());
    ui()->GetPanel<MPiggyIntroductionPanel>()->OnTap();
    ASSERT_TRUE(RunUntilClosed(MPiggyIntroductionPanel::StaticType()));
    // The test does not wait for the home panel, so a queued opening counts as well as a finished
    // one.
    EXPECT_TRUE(ui()->IsPanelWillOpened<MHomePanel>() || ui()->GetPanel<MHomePanel>()->isOpened());
}

}  // namespace
}  // namespace Lurix
