// The restore dialog.
#include "game/shell/panels/MRestoreProgressPanel.h"

#include <algorithm>
#include <any>
#include <exception>

#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MFeatureModules.h"
#include "game/base/MTools.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/shell/panels/RestoreProgressView.h"

namespace Lurix {

// Lets the player choose between the save on the device and the one in the cloud. Open receives
// the cloud save as JSON text, keeps it in _achiveJson and shows both saves side by side. Loading
// applies that text to the device's archive. Uploading first binds the account, then sends the
// device's archive, and OnUploadDone either confirms the binding or takes it back. ShowResult
// replaces the dialog with a message box.
ENGINE_TYPE_DEFINE(MRestoreProgressPanel, "Lurix.MRestoreProgressPanel")

namespace {

// Holds references to the view's handles, not copies, so a Column must not outlive the view; Open
// builds one just for the call.
struct Column {
    const engine::Handle<engine::Text>& coins;
    const engine::Handle<engine::Text>& stars;
    const engine::Handle<engine::Text>& level;
};

// A null archive puts "-" in all three labels, so an unreadable save does not look like one with
// zero coins.
void ShowArchive(const Column& column, MArchiveModule* archive) {
    const bool shown = archive != nullptr;
    MDialogTools::SetText(column.coins,
                          shown ? MTools::CoinTextConversion(archive->GetItemNum(EItem::GOLD)) : "-");
    MDialogTools::SetText(column.stars, shown ? std::to_string(archive->GetItemNum(EItem::STAR)) : "-");
    MDialogTools::SetText(column.level, shown ? std::to_string(archive->nextLevel()) : "-");
}

}  // namespace

void MRestoreProgressPanel::DoStart() {
    MPanel::DoStart();
    RestoreProgressView* built = GetView<RestoreProgressView>();
    if (built == nullptr || built == view.get()) return;
    view = built;
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    RestoreProgressView& v = *view;
    MDialogTools::OnClick(v.close_button, this, &MRestoreProgressPanel::OnClickCloseButton);
    MDialogTools::OnClick(v.load_button, this, &MRestoreProgressPanel::OnClickLoadButton);
    MDialogTools::OnClick(v.upload_button, this, &MRestoreProgressPanel::OnClickUploadButton);
    MDialogTools::SetLabel(v.title_text, kTitleText);
    MDialogTools::SetLabel(v.local_title_text, kLocalTitleText);
    MDialogTools::SetLabel(v.cloud_title_text, kCloudTitleText);
    MDialogTools::SetLabel(v.upload_text, kUploadText);
    MDialogTools::SetLabel(v.load_text, kLoadText);
    MDialogTools::SetText(v.local_level_caption_text, "LEVEL");
    MDialogTools::SetText(v.cloud_level_caption_text, "LEVEL");
}

void MRestoreProgressPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (args.empty() || !view) return;
    // The pointer form of any_cast yields null for another type instead of throwing. The first
    // argument must hold a std::string; otherwise the dialog opens without being filled.
    const auto* json = std::any_cast<std::string>(&args.front());
    if (json == nullptr || json->empty()) return;
    // The raw text is kept because OnClickLoadButton applies it, not the archive parsed below for
    // display.
    _achiveJson = *json;

    // The cloud save is read for display only: never registered, never saved.
    std::shared_ptr<MArchiveModule> cloud;
    try {
        cloud = VArchiveModule::FromJson<MArchiveModule>(_achiveJson);
    } catch (const std::exception& e) {
        // A parse error is only logged. The pointer stays null, which shows dashes in the cloud
        // column and disables loading.
        V::LogError(std::string("云端存档无法读取 error:") + e.what());
    }
    _cloudReadable = cloud != nullptr;
    RestoreProgressView& v = *view;
    ShowArchive({v.local_coin_text, v.local_star_text, v.local_level_text}, _archiveModule.lock().get());
    // A save that does not read shows the device's column only, and cannot be loaded.
    ShowArchive({v.cloud_coin_text, v.cloud_star_text, v.cloud_level_text}, cloud.get());
    if (v.load_button) v.load_button->setInteractable(_cloudReadable);
    // Enabled again on each filled opening, because an earlier upload switches both buttons off.
    if (v.upload_button) v.upload_button->setInteractable(true);
}

std::string MRestoreProgressPanel::AccountId() const {
    const auto fb = V::Module<MSocialLogin>();
    return fb ? fb->UserID() : std::string();
}

void MRestoreProgressPanel::SendBindEvent() {
    if (const auto archive = _archiveModule.lock()) MSocialLogin::SendBindEvent(*archive);
}

void MRestoreProgressPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MRestoreProgressPanel>(false);
}

void MRestoreProgressPanel::OnClickLoadButton() {
    MDialogTools::PlayClick();
    const auto archive = _archiveModule.lock();
    // Checks readability itself rather than relying on the button's disabled state.
    if (!archive || !_cloudReadable) return;
    archive->ApplyCloudArchive(kPlatform, AccountId(), _achiveJson);
    // Only a save that was applied binds the account; a refused one leaves the dialog as it was.
    if (archive->replacedByRestore()) SendBindEvent();
}

void MRestoreProgressPanel::OnClickUploadButton() {
    MDialogTools::PlayClick();
    const auto archive = _archiveModule.lock();
    // One upload at a time: a second click before the answer would otherwise bind and send again.
    if (!archive || _waitingUpload) return;
    const std::string id = AccountId();
    // Read before BindAccountInfo, which may fill in the id. Afterwards an old binding could no
    // longer be told from a new one.
    const bool wasBound = !archive->bind_platform_id.empty();
    if (!archive->BindAccountInfo(kPlatform, id)) {
        // Refused (no account signed in, or this game is bound to another one): nothing changed.
        // A game bound to an account already stands bound, which is what the player asked for;
        // one bound to none keeps the dialog, so the player can sign in or load instead.
        if (!archive->bind_platform_id.empty()) ShowResult(true);
        return;
    }
    // The binding stands only once the service has taken this game in place of the cloud save.
    _waitingUpload = true;
    if (view && view->upload_button) view->upload_button->setInteractable(false);
    if (view && view->load_button) view->load_button->setInteractable(false);
    // The answer may come after the dialog is gone. A weak pointer neither keeps the panel alive
    // nor leaves the callback with a dangling one.
    const std::weak_ptr<MRestoreProgressPanel> weak =
        std::static_pointer_cast<MRestoreProgressPanel>(shared_from_this());
    archive->UploadArchive2Cloud([weak, wasBound](bool ok) {
        const auto panel = weak.lock();
        if (!panel || panel->isDestroyed()) return;
        panel->OnUploadDone(ok, wasBound);
    });
}

void MRestoreProgressPanel::OnUploadDone(bool ok, bool wasBound) {
    _waitingUpload = false;
    const auto archive = _archiveModule.lock();
    if (!archive) return;
    // Only a binding made by this attempt is undone: an id empty before the click is cleared
    // again, while one that was already set survives the failed upload. Saving at once keeps the
    // withdrawn binding out of the stored archive.
    if (!ok && !wasBound) {
        archive->bind_platform_name.clear();
        archive->bind_platform_id.clear();
        archive->SaveAll();
    }
    if (ok) {
        const auto fb = V::Module<MSocialLogin>();
        // The name is stored first, so the archive passed to the bind event already carries it.
        if (fb) archive->setFacebookUserName(fb->UserName());
        SendBindEvent();
        if (fb) fb->TriggleOnFacebookConnectedSuccess();
    }
    ShowResult(ok);
}

void MRestoreProgressPanel::ShowResult(bool ok) {
    const auto ui = V::UIModule();
    if (!ui) return;
    // The dialog closes before the message is queued; ShowMsg opens the box a frame later at the
    // earliest.
    ui->ClosePanel<MRestoreProgressPanel>(false);
    const auto popup = ui->GetPanel<MNormalPopupPanel>();
    if (!popup) return;
    // The null callback makes OK simply close the box, and the left text, empty by default, hides
    // the second button.
    popup->ShowMsg(NormalPopupParm(VTools::GetLanguageText(ok ? kBoundTitleText : kBindFailedTitleText),
                                   VTools::GetLanguageText(ok ? kBoundMessageText : kBindFailedMessageText),
                                   VTools::GetLanguageText(kOkText), nullptr));
}

}  // namespace Lurix
