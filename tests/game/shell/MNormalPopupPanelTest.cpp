// The message box's queue, parts and buttons, and the quit confirmation, on their packed templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "game/base/MArchiveModule.h"
#include "game/monetisation/panels/MBanAdPanel.h"
#include "game/shell/DisplayItem.h"
#include "game/shell/DisplayItemView.h"
#include "game/shell/panels/ExitView.h"
#include "game/shell/panels/MExitPanel.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/shell/panels/NormalPopupView.h"
#include "game/startup/MEntryTemplate.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

// SetUp boots the game anew for each test and keeps the panel in popup. Callbacks push names into
// calls, so its contents are the order in which they ran. MExitPanelTest derives from this fixture
// for the same boot.
class MNormalPopupPanelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        popup = ui()->GetPanel<MNormalPopupPanel>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use popup
        // without a check of their own.
        ASSERT_NE(popup, nullptr);
    }
    // Dereferences the view without a null check, so a test first waits for RunUntilOpened and
    // uses view() after that.
    NormalPopupView& view() { return *popup->GetView<NormalPopupView>(); }
    bool RunUntilOpened() {
        return RunUntilReal([&] { return popup->isOpened(); }, 10);
    }
    // A null handle counts as not shown: a missing widget passes where hidden is expected and
    // fails where shown is expected. The hierarchy state is asked for, so a part under a
    // switched-off parent counts as hidden too.
    template <class T>
    static bool Shown(const engine::Handle<T>& widget) {
        return widget && widget->sceneObject()->activeInHierarchy();
    }

    std::shared_ptr<MNormalPopupPanel> popup;
    std::vector<std::string> calls;
};

TEST_F(MNormalPopupPanelTest, QueuedMessagesShowOneAfterAnother) {
    popup->ShowMsg(NormalPopupParm("", "first", "OK", nullptr));
    popup->ShowMsg(NormalPopupParm("", "second", "OK", nullptr));
    popup->ShowMsg(NormalPopupParm("", "third", "OK", nullptr));
    std::vector<std::string> shown;
    // Three rounds for four messages. The fourth is queued during the first round, behind "second"
    // and "third", and is read after the loop.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunUntilOpened()) << i;
        ASSERT_NE(view().msg_text, nullptr);
        shown.push_back(view().msg_text->text());
        // A message queued while one shows waits for the close.
        if (i == 0) popup->ShowMsg(NormalPopupParm("", "fourth", "OK", nullptr));
        // The right button was given a null callback and must still close the message.
        view().right_button->Press();
        ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));
        // The next one is asked for a frame after the close, not in the same one.
        EXPECT_FALSE(ui()->IsPanelWillOpened(popup.get()));
        RunFrames(1);
        EXPECT_TRUE(ui()->IsPanelWillOpened(popup.get()));
    }
    ASSERT_TRUE(RunUntilOpened());
    shown.push_back(view().msg_text->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    // The fourth message is still on show here, so an empty queue means that a message leaves the
    // queue by the time it shows, not when it closes.
    EXPECT_TRUE(popup->msgQueue().empty());
}

TEST_F(MNormalPopupPanelTest, EmptyTextsHideTheirParts) {
    // The bools are the expected visibility of each part. NormalPopupParm takes title, message,
    // right label, right callback, left label, left callback, close-button flag and close
    // callback. A left label that is left out hides the left button, as an empty right label hides
    // the right one.
    struct Case {
        const char* name;
        NormalPopupParm parm;
        bool title, message, left, right;
    } cases[] = {
        {"everything", NormalPopupParm("Title", "Text", "Yes", nullptr, "No"), true, true, true, true},
        {"only the right button", NormalPopupParm("", "Text", "OK", nullptr), false, true, false, true},
        {"no buttons", NormalPopupParm("Title", "", "", nullptr), true, false, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        popup->ShowMsg(c.parm);
        ASSERT_TRUE(RunUntilOpened());
        EXPECT_EQ(Shown(view().title_rect), c.title);
        EXPECT_EQ(Shown(view().msg_text), c.message);
        EXPECT_EQ(Shown(view().left_button), c.left);
        EXPECT_EQ(Shown(view().right_button), c.right);
        // No case fills itemKey2NumDic, so the icon row must stay hidden in all three.
        EXPECT_FALSE(Shown(view().icon_rect));
        if (c.title) {
            EXPECT_EQ(view().title_text->text(), "Title");
        }
        if (c.left) {
            EXPECT_EQ(view().left_text->text(), "No");
        }
        // The last case has neither a left nor a right button, so the close button is the one way
        // out that all the cases share.
        view().close_button->Press();
        ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));
    }
}

TEST_F(MNormalPopupPanelTest, WithoutACloseButtonTheShelterCovers) {
    // The last argument turns the close button off for this message.
    popup->ShowMsg(NormalPopupParm("", "Wait", "OK", nullptr, "", nullptr, false));
    ASSERT_TRUE(RunUntilOpened());
    EXPECT_TRUE(Shown(view().shelter_image));
    EXPECT_FALSE(Shown(view().close_button)) << "no dead close button on show";
    EXPECT_FALSE(view().close_button->interactable());
    // A press on a button that is not interactable must have no effect. The 30 frames give a
    // wrongly started close time to show before the panel is checked.
    view().close_button->Press();
    RunFrames(30);
    EXPECT_TRUE(popup->isOpened());
    view().right_button->Press();
    ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));

    // The flag is left at its default here. The same panel must bring the close button back and
    // drop the shelter, with nothing kept from the message before.
    popup->ShowMsg(NormalPopupParm("", "Go", "OK", nullptr));
    ASSERT_TRUE(RunUntilOpened());
    EXPECT_FALSE(Shown(view().shelter_image));
    EXPECT_TRUE(Shown(view().close_button));
    EXPECT_TRUE(view().close_button->interactable());
}

TEST_F(MNormalPopupPanelTest, IconsForEveryCountButZero) {
    NormalPopupParm parm("Reward", "", "OK", nullptr);
    parm.itemKey2NumDic =
        std::vector<std::pair<EItem, int32_t>>{{EItem::GOLD, 100}, {EItem::STAR, 0}, {EItem::WILD_POKER, 2}};
    popup->ShowMsg(parm);
    ASSERT_TRUE(RunUntilOpened());
    EXPECT_TRUE(Shown(view().icon_rect));
    // Three pairs go in and two icons come out: STAR with count 0 is dropped, while GOLD and
    // WILD_POKER keep their order and show "x100" and "x2".
    ASSERT_EQ(popup->itemList().size(), 2u);
    std::vector<std::string> counts;
    for (const auto& item : popup->itemList()) {
        EXPECT_EQ(item->sceneobject()->parent(), view().icon_rect->sceneObject());
        counts.push_back(item->GetView<DisplayItemView>()->num_text->text());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"x100", "x2"}));
    // Taken before the close because the close empties itemList. The object is read again at the
    // end of the test.
    engine::SceneObject* first = popup->itemList().front()->sceneobject();
    view().right_button->Press();
    ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));
    // The icons go back with the message.
    EXPECT_TRUE(popup->itemList().empty());
    // Either being inactive or having left the icon row counts as returned. The check fails just
    // when the icon is both still active and still in the row.
    EXPECT_FALSE(first->activeSelf() && first->parent() == view().icon_rect->sceneObject());
}

TEST_F(MNormalPopupPanelTest, ButtonCallbacksRunBeforeTheCloseCallback) {
    // Builds a callback that records its name. The inner lambda holds its own copy of what,
    // because it runs long after note has returned.
    const auto note = [this](std::string what) { return [this, what] { calls.push_back(what); }; };
    popup->ShowMsg(NormalPopupParm("", "a", "R", note("right"), "L", note("left"), true, note("closed a")));
    popup->ShowMsg(NormalPopupParm("", "b", "R", note("right"), "L", note("left"), true, note("closed b")));
    ASSERT_TRUE(RunUntilOpened());
    view().left_button->Press();
    // No frame has run since the press, so the button's callback runs inside Press itself, and the
    // close callback is not in the list yet.
    EXPECT_EQ(calls, std::vector<std::string>{"left"});
    ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));
    EXPECT_EQ(calls, (std::vector<std::string>{"left", "closed a"}));
    ASSERT_TRUE(RunUntilOpened());
    // The close button runs neither the left nor the right callback. For message "b" just "closed
    // b" is added.
    view().close_button->Press();
    ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));
    EXPECT_EQ(calls, (std::vector<std::string>{"left", "closed a", "closed b"}));
}

TEST_F(MNormalPopupPanelTest, DisplayItemsScaleToTheIconHeight) {
    struct Case {
        // The height alone sets the scale. A 96 by 48 icon is enlarged by 140 / 48, which gives
        // 280 by 140; one that is already 140 high keeps its size.
        float w, h, outW, outH;
    } cases[] = {{70, 70, 140, 140}, {280, 140, 280, 140}, {96, 48, 280, 140}};
    for (const auto& c : cases) {
        const engine::Vector2 size = DisplayItem::GetAdaptationSize({c.w, c.h}, DisplayItem::kIconHeight);
        EXPECT_FLOAT_EQ(size.x, c.outW);
        EXPECT_FLOAT_EQ(size.y, c.outH);
    }
}

// Booted through the launcher, which a restart needs.
class MNormalPopupRestartTest : public GameTest {
  protected:
    void TearDown() override {
        GameTest::TearDown();
        VLaunchManager::ResetForTests();
    }
};

TEST_F(MNormalPopupRestartTest, ClosingTheConfirmationOfTheAdRemovalRestarts) {
    StartGame();
    ASSERT_TRUE(RunUntilHome());
    // After the restart this pointer is compared by address and not dereferenced, since its entry
    // may be gone.
    VEntry* first = VEntry::instance();
    // The restarted entry may stand where this one stood once it is freed.
    const std::weak_ptr<engine::Object> firstGone = first->weak_from_this();
    // Opened once, ahead of both halves of the test, so what differs between them is the isBanAd
    // flag set further down.
    ASSERT_TRUE(OpenAndWait(MBanAdPanel::StaticType()));
    const auto popup = ui()->GetPanel<MNormalPopupPanel>();
    popup->ShowMsg(NormalPopupParm("", "Ads removed", "OK", nullptr));
    ASSERT_TRUE(RunUntilReal([&] { return popup->isOpened(); }, 10));
    // Not bought: the close button only closes.
    popup->GetView<NormalPopupView>()->close_button->Press();
    ASSERT_TRUE(RunUntilReal([&] { return popup->isClosed(); }, 10));
    // Gives a restart a few frames to begin, so that an unchanged entry really means that none was
    // asked for.
    RunFrames(3);
    EXPECT_EQ(VEntry::instance(), first);

    V::ArchiveModule<MArchiveModule>()->setIsBanAd(true);
    popup->ShowMsg(NormalPopupParm("", "Ads removed", "OK", nullptr));
    ASSERT_TRUE(RunUntilReal([&] { return popup->isOpened(); }, 10));
    popup->GetView<NormalPopupView>()->close_button->Press();
    // The instance can be null between the two entries, so it is tested first. After that, a new
    // address or the expiry of the old entry proves the change.
    ASSERT_TRUE(RunUntilReal(
        [&] { return VEntry::instance() && (VEntry::instance() != first || firstGone.expired()); }, 10));
    ASSERT_TRUE(RunUntilHome());
    // Saved before the restart.
    EXPECT_TRUE(V::ArchiveModule<MArchiveModule>()->isBanAd());
}

class MExitPanelTest : public MNormalPopupPanelTest {
  protected:
    // The quit request is static state of Application. Without the reset, QuitEndsTheApplication
    // would leave it set for a later test that expects false.
    void TearDown() override {
        MNormalPopupPanelTest::TearDown();
        engine::Application::Reset();
    }
    // Neither the panel nor the view is checked for null, so OpenExit must have succeeded first.
    ExitView& exitView() { return *ui()->GetPanel<MExitPanel>()->GetView<ExitView>(); }
    bool OpenExit() { return OpenAndWait(MExitPanel::StaticType()); }
    bool RunUntilExitClosed() { return RunUntilClosed(MExitPanel::StaticType()); }
};

TEST_F(MExitPanelTest, TextsAndLookComeFromTheTables) {
    ASSERT_TRUE(OpenExit());
    EXPECT_EQ(exitView().title_text->text(), "Quit game");
    EXPECT_EQ(exitView().content_text->text(), "Are you sure you want to quit the game?");
    EXPECT_EQ(exitView().continue_text->text(), "Keep playing");
    EXPECT_EQ(exitView().quit_text->text(), "Quit");
    EXPECT_EQ(exitView().frame_image->type(), engine::ImageType::Sliced);
    EXPECT_NE(exitView().frame_image->sprite(), nullptr);
    EXPECT_EQ(exitView().content_text->alignment(), engine::TextAnchor::MiddleCenter);
}

TEST_F(MExitPanelTest, ContinueCloseAndTheBackKeyReturn) {
    // One panel is opened three times in a row, so each way of closing must also leave it ready to
    // open again.
    for (const char* way : {"continue", "close", "back"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(OpenExit());
        if (std::string(way) == "continue") exitView().continue_button->Press();
        if (std::string(way) == "close") exitView().close_button->Press();
        if (std::string(way) == "back") PressBack();
        EXPECT_TRUE(RunUntilExitClosed());
        EXPECT_FALSE(engine::Application::quitRequested());
    }
}

TEST_F(MExitPanelTest, QuitEndsTheApplication) {
    ASSERT_TRUE(OpenExit());
    exitView().quit_button->Press();
    // The request is visible straight after the press, without a frame in between. It is a flag
    // that can be read back, so the test process itself goes on.
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace Lurix
