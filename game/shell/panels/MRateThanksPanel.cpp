// The thanks of the rating flow.
#include "game/shell/panels/MRateThanksPanel.h"

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MTools.h"
#include "game/shell/panels/MDialogTools.h"
#include "game/shell/panels/RateThanksPanelView.h"

namespace Lurix {

// Thanks the player and then gives the home screen back, unless something else has taken its
// place. Open closes the home screen, and both buttons lead to the same close. Close reopens the
// home screen only when no loading runs and no screen standing in for it is open or opening, and
// Closed wakes the pop-ups afterwards.
ENGINE_TYPE_DEFINE(MRateThanksPanel, "Lurix.MRateThanksPanel")

namespace {

// A screen that stands on its own, open or on its way: closing the thanks over it must not bring
// the home panel back.
bool AnotherScreenOpen() {
    const auto ui = V::UIModule();
    // Without the UI module no screen can be found, which counts as none being open.
    if (!ui) return false;
    for (const engine::TypeInfo* type : MHomeScreen::ScreensInPlaceOfHome()) {
        const auto panel = ui->GetPanel(*type);
        if (panel && (panel->isOpened() || panel->isOpening())) return true;
    }
    return false;
}

}  // namespace

void MRateThanksPanel::DoStart() {
    MPanel::DoStart();
    RateThanksPanelView* built = GetView<RateThanksPanelView>();
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    MDialogTools::SetLabel(_view->title_text, kTitleText);
    MDialogTools::SetLabel(_view->message_text, kMessageText);
    MDialogTools::SetLabel(_view->yes_text, kYesText);
    MDialogTools::OnClick(_view->yes_button, this, &MRateThanksPanel::OnClickCloseButton);
    MDialogTools::OnClick(_view->close_button, this, &MRateThanksPanel::OnClickCloseButton);
}

void MRateThanksPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (_view) MTools::NotFrameAppearBG(_view->bg_image.get());
    MDialogTools::CloseHome();
}

void MRateThanksPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MRateThanksPanel>(false);
}

void MRateThanksPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Decided while this panel is still closing, so the home screen is already asked for before
    // the base class carries on.
    if (!MDialogTools::InLoading() && !AnotherScreenOpen()) MDialogTools::OpenHome(true);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MRateThanksPanel::Closed() {
    // Done in Closed rather than Close, so the pop-ups are not woken while this dialog is still
    // going away. It happens whether or not Close reopened the home screen.
    MHomeScreen::WakePopUps();
    MPanel::Closed();
}

}  // namespace Lurix
