// The offer to write to support.
#include "game/shell/panels/MEmailPanel.h"

#include "engine/device/Analytics.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/shell/panels/EmailPanelView.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MRateThanksPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MEmailPanel, "Lurix.MEmailPanel")

void MEmailPanel::DoStart() {
    MPanel::DoStart();
    EmailPanelView* built = GetView<EmailPanelView>();
    // DoStart can meet the same view again; wiring it twice would make one tap run its handler
    // twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    MDialogTools::SetLabel(_view->message_text, kMessageText);
    MDialogTools::SetLabel(_view->contact_text, kContactText);
    MDialogTools::SetLabel(_view->no_text, kNoText);
    MDialogTools::OnClick(_view->contact_button, this, &MEmailPanel::OnClickContactButton);
    MDialogTools::OnClick(_view->no_button, this, &MEmailPanel::OnClickNoButton);
}

void MEmailPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Cleared on each opening, or an earlier exit into the thanks panel would keep the home panel
    // from returning.
    _leadsOn = false;
    if (_view) MTools::NotFrameAppearBG(_view->bg_image.get());
    const auto archive = V::ArchiveModule<MArchiveModule>();
    engine::Analytics::DesignEvent("RateUs:EmailPanelOpen", archive ? archive->nextLevel() : 0);
    MDialogTools::CloseHome();
}

void MEmailPanel::OnClickContactButton() {
    MDialogTools::PlayClick();
    engine::Analytics::DesignEvent("RateUs:SendMailClick");
    HalcySDKUtil::SendEmailToUS();
    // The rating is marked as done once the mail is requested, whether or not the player sends it.
    if (const auto archive = V::ArchiveModule<MArchiveModule>()) archive->setHaveRate(true);
    CloseInto(MRateThanksPanel::StaticType());
}

void MEmailPanel::OnClickNoButton() {
    MDialogTools::PlayClick();
    engine::Analytics::DesignEvent("RateUs:NotSendClick");
    if (const auto ui = V::UIModule()) ui->ClosePanel<MEmailPanel>(false);
}

void MEmailPanel::CloseInto(const engine::TypeInfo& next) {
    const auto ui = V::UIModule();
    if (!ui) return;
    // Set before the close, because Close reads it to decide whether to open the home panel.
    _leadsOn = true;
    ui->ClosePanel<MEmailPanel>(false);
    ui->OpenPanel(next);
}

void MEmailPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // During a load the home panel stays shut too, since the loading state has the screen.
    if (!_leadsOn && !MDialogTools::InLoading()) MDialogTools::OpenHome(true);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
