// The rating question.
#include "game/shell/panels/MNewRatePanel.h"

#include "engine/device/Analytics.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/MEmailPanel.h"
#include "game/shell/panels/MRateThanksPanel.h"
#include "game/shell/panels/NewRatePanelView.h"

namespace Lurix {

// Asks the player to rate and turns the answer into the next dialog. Both button handlers report
// their click and end in CloseInto, which closes this panel and opens either the thanks or the
// email dialog. The flag _leadsOn links the steps: Open clears it, CloseInto sets it, and Close
// reads it to decide whether the home screen comes back.
ENGINE_TYPE_DEFINE(MNewRatePanel, "Lurix.MNewRatePanel")

void MNewRatePanel::DoStart() {
    MPanel::DoStart();
    NewRatePanelView* built = GetView<NewRatePanelView>();
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    MDialogTools::SetLabel(_view->title_text, kTitleText);
    MDialogTools::SetLabel(_view->message_text, kMessageText);
    MDialogTools::SetLabel(_view->yes_text, kYesText);
    MDialogTools::OnClick(_view->yes_button, this, &MNewRatePanel::OnClickYesButton);
    MDialogTools::OnClick(_view->close_button, this, &MNewRatePanel::OnClickCloseButton);
    if (_view->title_text) engine::LayoutGroup::RebuildNow(_view->title_text->sceneObject()->rectTransform());
}

void MNewRatePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Cleared on each opening, or a flag left from an earlier answer would keep Close from
    // bringing the home screen back.
    _leadsOn = false;
    if (_view) MTools::NotFrameAppearBG(_view->bg_image.get());
    const auto archive = V::ArchiveModule<MArchiveModule>();
    engine::Analytics::DesignEvent("RateUs:RatePanelOpen", archive ? archive->nextLevel() : 0);
    MDialogTools::CloseHome();
}

void MNewRatePanel::OnClickYesButton() {
    MDialogTools::PlayClick();
    engine::Analytics::DesignEvent("RateUs:RateClick");
    HalcySDKUtil::OpenAppStoreURL();
    // Marked on the click itself; nothing here learns whether a rating was actually left in the
    // store.
    if (const auto archive = V::ArchiveModule<MArchiveModule>()) archive->setHaveRate(true);
    CloseInto(MRateThanksPanel::StaticType());
}

void MNewRatePanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    engine::Analytics::DesignEvent("RateUs:CloseClick");
    CloseInto(MEmailPanel::StaticType());
}

void MNewRatePanel::CloseInto(const engine::TypeInfo& next) {
    const auto ui = V::UIModule();
    if (!ui) return;
    // Must be set before ClosePanel, because Close reads it to tell a handover from a plain
    // dismissal.
    _leadsOn = true;
    ui->ClosePanel<MNewRatePanel>(false);
    ui->OpenPanel(next);
}

void MNewRatePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (!_leadsOn && !MDialogTools::InLoading()) MDialogTools::OpenHome(false);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Lurix
