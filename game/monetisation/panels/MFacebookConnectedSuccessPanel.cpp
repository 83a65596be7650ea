// The social sign-in succeeded.
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/monetisation/panels/FacebookConnectedSuccessView.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Shows the notice of a successful sign-in and closes it on request. The labels and both buttons
// are set up once per view in DoStart, and each button ends in OnClickCloseButton. No award is
// paid here; the panel only informs, and opening and closing are left to the base class.
ENGINE_TYPE_DEFINE(MFacebookConnectedSuccessPanel, "Lurix.MFacebookConnectedSuccessPanel")

void MFacebookConnectedSuccessPanel::DoStart() {
    MPanel::DoStart();
    FacebookConnectedSuccessView* built = GetView<FacebookConnectedSuccessView>();
    // Returning for the same view keeps one tap from running the handler twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    MDialogTools::SetLabel(_view->title_text, kTitleText);
    MDialogTools::SetLabel(_view->continue_text, kButtonText);
    MDialogTools::OnClick(_view->close_button, this, &MFacebookConnectedSuccessPanel::OnClickCloseButton);
    MDialogTools::OnClick(_view->continue_button, this, &MFacebookConnectedSuccessPanel::OnClickCloseButton);
}

void MFacebookConnectedSuccessPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
}

void MFacebookConnectedSuccessPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MFacebookConnectedSuccessPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    // The UI module finds the panel by its type, so no pointer to it is needed; if the module is
    // gone, nothing closes.
    if (const auto ui = V::UIModule()) ui->ClosePanel<MFacebookConnectedSuccessPanel>();
}

}  // namespace Lurix
