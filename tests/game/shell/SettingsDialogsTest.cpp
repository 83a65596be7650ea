// The settings and language dialogs on their packed templates: the switches store what they
// show and survive a restart, the card-back mark, the home panel handed back, the ten languages
// and the restart into the chosen one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VLaunchManager.h"
#include "framework/resources/VAudioModule.h"
#include "game/base/MArchiveModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/play/panels/MPokerBackStylePanel.h"
#include "game/shell/panels/LanguageItem.h"
#include "game/shell/panels/LanguageItemView.h"
#include "game/shell/panels/LanguageView.h"
#include "game/shell/panels/MLanguagePanel.h"
#include "game/shell/panels/MSettingPanel.h"
#include "game/shell/panels/SettingView.h"
#include "game/startup/MEntryTemplate.h"
#include "tests/game/shell/LaunchedGameFixture.h"

namespace Lurix {
namespace {

// Works on the real templates in a launched game, since both dialogs have effects that show only
// across a restart: stored switches and the chosen language.
class SettingsDialogsTest : public LaunchedGameTest {
  protected:
    // hideHome goes to the panel as its opening parameter: true makes the home panel close, false
    // leaves it open underneath.
    std::shared_ptr<MSettingPanel> OpenSettings(bool hideHome = true) {
        bool opened = false;
        ui()->OpenPanel<MSettingPanel>(false, [&](VPanel*) { opened = true; }, {hideHome});
        EXPECT_TRUE(RunUntilReal([&] { return opened; }, 10));
        return ui()->GetPanel<MSettingPanel>();
    }
    static SettingView& View(const std::shared_ptr<MSettingPanel>& panel) {
        return *panel->GetView<SettingView>();
    }
};

TEST_F(SettingsDialogsTest, SwitchesStoreTheirValuesAndSurviveARestart) {
    Launch();
    auto settings = OpenSettings();
    // Opened over the home screen with true: the home panel gives way.
    EXPECT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isClosed(); }, 10));
    // A pointer and not a reference, because the restart below builds a new view and this has to
    // be turned to it.
    SettingView* view = &View(settings);
    ASSERT_NE(view->music_toggle, nullptr);
    EXPECT_TRUE(view->music_toggle->isOn());
    // The handle stands at kHandleOnX when on and at 0 when off.
    EXPECT_FLOAT_EQ(view->music_handle_rect->anchoredPosition().x, MSettingPanel::kHandleOnX);

    // Setting the toggle runs its change handler, so nothing else has to be called for the value
    // to be stored.
    view->music_toggle->setIsOn(false);
    view->notification_toggle->setIsOn(false);
    // The volume changes at once; the handle slides to 0 within a quarter second.
    EXPECT_EQ(V::AudioModule()->music_volume(), 0);
    // The fallback is 1, so a key that was never written would read 1 and fail; 0 shows that it
    // was stored.
    EXPECT_EQ(engine::KeyValueStore::GetFloat(VAudioModule::kMusicVolumeKey, 1), 0);
    EXPECT_FALSE(V::ArchiveModule<MArchiveModule>()->notificationIsOpen());
    EXPECT_EQ(V::AudioModule()->effect_volume(), 1) << "sound is its own switch";
    RunFrames(20);
    EXPECT_FLOAT_EQ(view->music_handle_rect->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(view->music_green_image->fillAmount(), 0);

    const VEntry* old = VEntry::instance();
    VLaunchManager::instance()->ReStart(true);
    RunUntilRestarted(old);
    // Read before the dialog opens, so the value comes from the loaded archive and not from
    // anything the dialog does.
    EXPECT_FALSE(V::ArchiveModule<MArchiveModule>()->notificationIsOpen());
    settings = OpenSettings();
    view = &View(settings);
    EXPECT_FALSE(view->music_toggle->isOn());
    // No frames are run for a slide here: on opening, the handle has to stand where the stored
    // value puts it.
    EXPECT_FLOAT_EQ(view->music_handle_rect->anchoredPosition().x, 0);
    EXPECT_FALSE(view->notification_toggle->isOn());
    EXPECT_TRUE(view->sound_toggle->isOn());
    // The switch left alone comes back on, so the stored values are not mixed up between the rows.
    EXPECT_FLOAT_EQ(view->sound_green_image->fillAmount(), 1);
}

TEST_F(SettingsDialogsTest, CardBackMarkAndClosingGiveTheHomeScreenBack) {
    Launch();
    // Set before the opening, so the dialog already finds the mark due when it starts.
    V::ArchiveModule<MArchiveModule>()->setIsGetNewCardBack(true);
    auto settings = OpenSettings();
    EXPECT_TRUE(View(settings).poker_mark_image->sceneObject()->activeSelf());
    // The press clears the flag in the archive and hides the mark at once, with no reopening. It
    // also opens the card-back panel, which is why two panels are closed further down.
    View(settings).poker_back_button->Press();
    EXPECT_FALSE(V::ArchiveModule<MArchiveModule>()->isGetNewCardBack());
    EXPECT_FALSE(View(settings).poker_mark_image->sceneObject()->activeSelf());
    RunFrames(5);

    // Closing on the home scene reopens the home panel and lets its queue run.
    MHomePanel::ClearCachePanels();
    // Lowered by hand, as it is static and may be true from the boot; only the return to home can
    // raise it again. The emptied queue leaves no pop-up to get in the way.
    MHomePanel::checkPanelOpen = false;
    ui()->ClosePanel<MSettingPanel>(true);
    ui()->ClosePanel<MPokerBackStylePanel>(true);
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 10));
    RunFrames(1);
    EXPECT_TRUE(MHomePanel::checkPanelOpen);
    settings = OpenSettings(false);
    // The flag was cleared in the archive and not just in the old view, so a fresh opening shows
    // no mark either.
    EXPECT_FALSE(View(settings).poker_mark_image->sceneObject()->activeSelf());
    EXPECT_TRUE(V::Panel<MHomePanel>()->isOpened()) << "without true the home panel stays";
}

TEST_F(SettingsDialogsTest, LanguagesAreListedInTheirOwnNamesAndAChoiceRestartsInIt) {
    Launch();
    ASSERT_TRUE(OpenAndWait(MLanguagePanel::StaticType()));
    const auto panel = ui()->GetPanel<MLanguagePanel>();
    const auto& items = panel->language_list();
    // Fatal, because the entries are picked by index below.
    ASSERT_EQ(items.size(), 10u);
    std::vector<std::string> names;
    int checked = 0;
    for (const auto& item : items) {
        names.push_back(item->itemView()->title_text->text());
        // Counts the marks instead of stopping at the first, so that two checked languages fail as
        // surely as none.
        if (item->itemView()->check_gou_image->sceneObject()->activeSelf()) {
            ++checked;
            EXPECT_EQ(item->language(), V::GameConfig()->currentLanguage);
        }
    }
    // The order matters as well as the names: the presses below rely on English at 0 and
    // simplified Chinese at 7.
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Français", "Deutsch", "Português", "Español",
                                               "Italiano", "Русский", "简体中文", "繁體中文", "日本語"}));
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(panel->GetView<LanguageView>()->title_text->text(), "LANGUAGE");

    // The current language: nothing stored, no restart.
    const VEntry* old = VEntry::instance();
    items[0]->itemView()->bg_button->Press();
    RunFrames(3);
    EXPECT_EQ(VEntry::instance(), old);
    // Without a stored choice the game goes on following its default; writing even the same
    // language would pin it.
    EXPECT_FALSE(engine::KeyValueStore::HasKey("Pre_language"));

    // Another one: stored, the archive saved, and the game built anew in it.
    V::ArchiveModule<MArchiveModule>()->setNextLevel(7);
    // `items` refers to the list of the panel that this restart discards, so it is not used after
    // this line.
    items[7]->itemView()->bg_button->Press();
    RunUntilRestarted(old);
    EXPECT_EQ(V::GameConfig()->currentLanguage, engine::SystemLanguage::Chinese);
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->nextLevel(), 7);
    const auto settings = OpenSettings();
    // Texts from another dialog show that the whole game was rebuilt in the language, not just the
    // language list.
    EXPECT_EQ(View(settings).title_text->text(), "设置");
    EXPECT_EQ(View(settings).music_text->text(), "音乐");
    EXPECT_EQ(View(settings).language_text->text(), "语言");

    // Closing the language dialog destroys its entries.
    ASSERT_TRUE(OpenAndWait(MLanguagePanel::StaticType()));
    ui()->ClosePanel<MLanguagePanel>(true);
    // Checked with no frame in between: the list is emptied by the closing itself, so no entry
    // lingers for a later opening to double.
    EXPECT_TRUE(ui()->GetPanel<MLanguagePanel>()->language_list().empty());
}

}  // namespace
}  // namespace Lurix
