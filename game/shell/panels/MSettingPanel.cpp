// The settings dialog.
#include "game/shell/panels/MSettingPanel.h"

#include <any>

#include "engine/anim/Tweens.h"
#include "engine/platform/Application.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MFeatureModules.h"
#include "game/base/MGuideQuery.h"
#include "game/base/MPanelSlots.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MLanguagePanel.h"
#include "game/shell/panels/SettingView.h"

namespace Lurix {

// Builds the settings dialog's behaviour on top of its view: DoStart binds buttons, toggles and
// labels once per built view, and Open refreshes what can change between showings. The audio
// module holds the volumes and the archive holds the notification choice, the account id and the
// card-back mark, so Open reads them back instead of keeping copies. A toggle handler writes the
// new value to its module first and then animates the switch. Modules are reached through weak
// pointers or looked up per call, and each use copes with a missing one.
ENGINE_TYPE_DEFINE(MSettingPanel, "Lurix.MSettingPanel")

namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kHandleSeconds = 0.25f;

// Wraps the text in a rich-text font tag, so ids and version numbers are drawn with the font named
// english whatever font the label itself has.
std::string EnglishFont(const std::string& text) {
    return "<font=\"english\">" + text + "</font>";
}

// Takes the handle itself, not the widget, so a label that the view lacks is passed over.
void Rebuild(const engine::Handle<engine::Text>& label) {
    if (label) engine::LayoutGroup::RebuildNow(label->sceneObject()->rectTransform());
}

// The rows laid out over a hidden row's place move down below it when it shows.
void MakeRoomForRow(engine::SceneObject* group) {
    // The argument is the group inside the row; the row is its parent and the content one level
    // further up. If either is missing nothing moves.
    engine::SceneObject* row = group != nullptr ? group->parent() : nullptr;
    engine::SceneObject* content = row != nullptr ? row->parent() : nullptr;
    if (content == nullptr || row->rectTransform() == nullptr) return;
    const engine::RectTransform& placed = *row->rectTransform();
    // Half the height above the anchored position is the row's upper edge. A row at -200 with
    // height 100 gives top -150 and shift 110: a neighbour at -200 moves to -310, while one at
    // -100 lies above the edge and stays.
    const float top = placed.anchoredPosition().y + placed.sizeDelta().y / 2;
    const float shift = placed.sizeDelta().y + 10;
    for (int32_t i = 0; i < content->childCount(); ++i) {
        engine::SceneObject* other = content->GetChild(i);
        // The row itself is left out, otherwise it would move down along with the rows that make
        // room for it.
        engine::RectTransform* r = other != nullptr && other != row ? other->rectTransform() : nullptr;
        if (r == nullptr || r->anchoredPosition().y > top || r->anchoredPosition().y > 0) continue;
        r->setAnchoredPosition({r->anchoredPosition().x, r->anchoredPosition().y - shift});
    }
}

}  // namespace

void MSettingPanel::DoStart() {
    MPanel::DoStart();
    SettingView* built = GetView<SettingView>();
    // The same view must not be set up twice: a second pass would add the toggle handlers again
    // and push the rows down by another shift.
    if (built == nullptr || built == view.get()) return;
    view = built;
    _archive = V::ArchiveModule<MArchiveModule>();
    _fbModule = V::Module<MSocialLogin>();
    SettingView& v = *view;

    // The account row (the connect button's group's parent) shows only where a sign-in is offered.
    if (v.connect_button && MSocialLogin::ConnectOffered()) {
        MDialogTools::OnClick(v.connect_button, this, &MSettingPanel::OnClickConnectButton);
        MakeRoomForRow(v.connect_button->sceneObject()->parent());
        // One handler for the panel's life, whichever view it has built: a rebuilt view takes
        // the place of the one before.
        if (const auto fb = _fbModule.lock()) {
            // The old subscription is dropped before the new one is made, so a connection is
            // answered once even after the view has been rebuilt.
            _connectedSubscription.Reset();
            _connectedSubscription = engine::Subscription(
                fb, fb->onFacebookConnectedSuccess,
                engine::Delegate<void()>::Bind(this, &MSettingPanel::OnFacebookConnectedSuccess));
        }
    } else if (v.connect_button) {
        // Hides the whole row, two levels above the button, and not just the button. The other
        // rows keep their places, since MakeRoomForRow is not called here.
        engine::SceneObject* group = v.connect_button->sceneObject()->parent();
        if (group != nullptr && group->parent() != nullptr) group->parent()->SetActive(false);
    }
    MDialogTools::OnClick(v.close_button, this, &MSettingPanel::OnClickCloseButton);
    MDialogTools::OnClick(v.contact_button, this, &MSettingPanel::OnClickContactButton);
    MDialogTools::OnClick(v.language_button, this, &MSettingPanel::OnClickLanguageButton);
    MDialogTools::OnClick(v.rate_button, this, &MSettingPanel::OnClickRateButton);
    MDialogTools::OnClick(v.restore_button, this, &MSettingPanel::OnClickRestoreButton);
    MDialogTools::OnClick(v.poker_back_button, this, &MSettingPanel::OnClickPokerBackStyleButton);
    using Change = engine::Delegate<void(bool)>;
    if (v.music_toggle)
        v.music_toggle->onValueChanged += Change::Bind(this, &MSettingPanel::OnMusicToggleChange);
    if (v.sound_toggle)
        v.sound_toggle->onValueChanged += Change::Bind(this, &MSettingPanel::OnSoundToggleChange);
    if (v.notification_toggle) {
        v.notification_toggle->onValueChanged +=
            Change::Bind(this, &MSettingPanel::OnNotificationToggleChange);
    }

    MDialogTools::SetLabel(v.title_text, kTitleText);
    MDialogTools::SetLabel(v.unique_text, kUniqueIdText);
    MDialogTools::SetLabel(v.social_text, kSocialText);
    MDialogTools::SetLabel(v.music_text, kMusicText);
    MDialogTools::SetLabel(v.sound_text, kSoundText);
    MDialogTools::SetLabel(v.notification_text, kNotificationText);
    MDialogTools::SetLabel(v.restore_text, kRestoreText);
    MDialogTools::SetLabel(v.language_text, kLanguageText);
    MDialogTools::SetLabel(v.rate_text, kRateText);
    MDialogTools::SetLabel(v.contact_text, kContactText);
    MDialogTools::SetLabel(v.poker_back_text, kCardBackText);
    MDialogTools::Show(v.message_text, false);
    MDialogTools::SetText(
        v.version_text, VTools::GetLanguageText(kVersionText) + EnglishFont(engine::Application::version()));
    if (v.bg_image) v.bg_image->sceneObject()->transform()->setLocalPosition({0, 0, 5});
}

// The fill and the handle are set apart because a volume may lie between 0 and 1: the fill shows
// the value, while the handle knows only two places, 0 and kHandleOnX. Either pointer may be null.
void MSettingPanel::ShowSwitch(engine::Image* green, engine::RectTransform* handle, float value, bool on,
                               bool animate) {
    const float x = on ? kHandleOnX : 0;
    if (animate) {
        // Unscaled tweens keep moving while the game's time scale is zero.
        if (green != nullptr) engine::UiTweens::Fill(green, value, kFillSeconds)->SetUnscaled();
        if (handle != nullptr) engine::Tweens::AnchorPosX(handle, x, kHandleSeconds)->SetUnscaled();
        return;
    }
    if (green != nullptr) green->setFillAmount(value);
    if (handle != nullptr) handle->setAnchoredPosition({x, handle->anchoredPosition().y});
}

// Reads the id afresh from the archive on each call; without an archive the label is set to an
// empty text.
void MSettingPanel::ShowAccountId() {
    const auto archive = _archive.lock();
    if (view)
        MDialogTools::SetText(view->id_text,
                              EnglishFont(archive ? archive->bind_platform_id : std::string()));
}

void MSettingPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (!args.empty()) {
        // The pointer form of any_cast yields null when the first argument is not a bool, so a
        // different argument is ignored and does not throw.
        const bool* hideHome = std::any_cast<bool>(&args.front());
        if (hideHome != nullptr && *hideHome) MDialogTools::CloseHome();
    }
    if (!view) return;
    SettingView& v = *view;
    ShowAccountId();

    const auto audio = V::AudioModule();
    const auto archive = _archive.lock();
    // Without an audio module both volumes count as full, and without an archive notifications
    // count as on.
    const float music = audio ? audio->music_volume() : 1;
    const float sound = audio ? audio->effect_volume() : 1;
    const bool notification = archive ? archive->notificationIsOpen() : true;
    // Only a volume of exactly 1 counts as on. At 0.5 the bar is half filled, the handle stands at
    // 0 and the toggle is off.
    ShowSwitch(v.music_green_image.get(), v.music_handle_rect.get(), music, music == 1, false);
    ShowSwitch(v.sound_green_image.get(), v.sound_handle_rect.get(), sound, sound == 1, false);
    ShowSwitch(v.notification_green_image.get(), v.notification_handle_rect.get(), notification ? 1.0f : 0.0f,
               notification, false);
    // Set without notifying, because the change handlers would write back to the modules: a stored
    // volume of 0.5 would become 0 merely by opening the dialog.
    if (v.music_toggle) v.music_toggle->SetIsOnWithoutNotify(music == 1);
    if (v.sound_toggle) v.sound_toggle->SetIsOnWithoutNotify(sound == 1);
    if (v.notification_toggle) v.notification_toggle->SetIsOnWithoutNotify(notification);

    if (v.content_rect) v.content_rect->setAnchoredPosition({0, 0});
    MDialogTools::Show(v.poker_mark_image, archive && archive->isGetNewCardBack());
    const auto* guide = MGuideQuery::Current();
    // Comes after the scroll reset above, which would otherwise undo the tutorial's position.
    if (guide && guide->inGuide() && guide->IsGetSpecialItemTriggered() && v.content_rect) {
        v.content_rect->setAnchoredPosition({v.content_rect->anchoredPosition().x, kGuideContentY});
    }

    // Labels are laid out first, then the content, then the dialog, as an outer layout takes its
    // size from the inner ones.
    for (const auto* label :
         {&v.title_text, &v.unique_text, &v.id_text, &v.social_text, &v.connect_text, &v.message_text,
          &v.music_text, &v.notification_text, &v.sound_text, &v.restore_text, &v.language_text, &v.rate_text,
          &v.contact_text, &v.version_text}) {
        Rebuild(*label);
    }
    engine::LayoutGroup::RebuildNow(v.content_rect.get());
    engine::LayoutGroup::RebuildNow(v.dialog_rect.get());
}

void MSettingPanel::Opened() {
    MPanel::Opened();
    if (!view || !view->menu_grid || !view->menu_rect) return;
    // Two columns with a 15-unit gap.
    const float width = view->menu_rect->rect().width;
    view->menu_grid->setSpacing({15, 15});
    // The gap is taken off before halving: a menu 615 wide gives two cells of 300, and 300 + 15 +
    // 300 fills it exactly. The cell height is fixed.
    view->menu_grid->setCellSize({(width - 15) * 0.5f, 185});
    engine::LayoutGroup::RebuildNow(view->menu_rect.get());
}

void MSettingPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // The home panel comes back whether or not Open hid it, but not during loading or outside the
    // home scene.
    if (!MDialogTools::InLoading() && MDialogTools::InHomeScene()) MDialogTools::OpenHome(true);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MSettingPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MSettingPanel>(false);
}

void MSettingPanel::OnClickContactButton() {
    MDialogTools::PlayClick();
    HalcySDKUtil::SendEmailToUS();
    if (const auto archive = _archive.lock()) archive->setHaveRate(true);
}

void MSettingPanel::OnClickRateButton() {
    MDialogTools::PlayClick();
    HalcySDKUtil::OpenAppStoreURL();
    if (const auto archive = _archive.lock()) archive->setHaveRate(true);
}

void MSettingPanel::OnClickLanguageButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->OpenPanel<MLanguagePanel>();
}

void MSettingPanel::OnClickPokerBackStyleButton() {
    MDialogTools::PlayClick();
    // The slot is checked because the card-back panel is opened through it and not by type; while
    // it is empty no panel opens.
    if (const auto ui = V::UIModule(); ui && MPanelSlots::pokerBackStyle)
        ui->OpenPanel(*MPanelSlots::pokerBackStyle);
    // Clears the stored flag and hides the mark at once, since Open is the only other place that
    // refreshes the mark.
    if (const auto archive = _archive.lock()) archive->setIsGetNewCardBack(false);
    if (view) MDialogTools::Show(view->poker_mark_image, false);
}

void MSettingPanel::OnClickRestoreButton() {
    MDialogTools::PlayClick();
}

void MSettingPanel::OnMusicToggleChange(bool on) {
    // Writes exactly 1 or 0, the values for which Open's comparison with 1 gives the same switch
    // position again.
    const float value = on ? 1.0f : 0.0f;
    if (const auto audio = V::AudioModule()) audio->setMusic_volume(value);
    if (view) ShowSwitch(view->music_green_image.get(), view->music_handle_rect.get(), value, on, true);
}

void MSettingPanel::OnSoundToggleChange(bool on) {
    const float value = on ? 1.0f : 0.0f;
    if (const auto audio = V::AudioModule()) audio->setEffect_volume(value);
    if (view) ShowSwitch(view->sound_green_image.get(), view->sound_handle_rect.get(), value, on, true);
}

void MSettingPanel::OnNotificationToggleChange(bool on) {
    if (const auto archive = _archive.lock()) archive->setNotificationIsOpen(on);
    // The choice is stored even when there is no view to animate.
    if (view) {
        ShowSwitch(view->notification_green_image.get(), view->notification_handle_rect.get(),
                   on ? 1.0f : 0.0f, on, true);
    }
}

void MSettingPanel::OnClickConnectButton() {
    MDialogTools::PlayClick();
    const auto fb = _fbModule.lock();
    // The mask object is optional and goes along as null when the view has none; without a view no
    // connection is started.
    if (fb && view) fb->MConnectFacebook(20, view->mask_image ? view->mask_image->sceneObject() : nullptr);
}

void MSettingPanel::OnFacebookConnectedSuccess() {
    ShowAccountId();
    if (view) MDialogTools::SetLabel(view->connect_text, kConnectedText);
}

}  // namespace Lurix
