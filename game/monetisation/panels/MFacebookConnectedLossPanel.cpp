// The social sign-in failed.
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/monetisation/panels/FacebookConnectedLossView.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Shows the notice of a failed sign-in and closes it on request. DoStart fetches the view, sets
// the two labels and sends both buttons to OnClickCloseButton, which asks the UI module to close
// the panel. Open and Close add nothing to the base class.
ENGINE_TYPE_DEFINE(MFacebookConnectedLossPanel, "Lurix.MFacebookConnectedLossPanel")

void MFacebookConnectedLossPanel::DoStart() {
    MPanel::DoStart();
    FacebookConnectedLossView* built = GetView<FacebookConnectedLossView>();
    // Stops when there is no view to fill, or when this one already has its handlers.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    MDialogTools::SetLabel(_view->title_text, kTitleText);
    MDialogTools::SetLabel(_view->ok_text, kButtonText);
    MDialogTools::OnClick(_view->close_button, this, &MFacebookConnectedLossPanel::OnClickCloseButton);
    MDialogTools::OnClick(_view->ok_button, this, &MFacebookConnectedLossPanel::OnClickCloseButton);
}

void MFacebookConnectedLossPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
}

void MFacebookConnectedLossPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MFacebookConnectedLossPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    // Closing goes by panel type through the UI module; without that module the tap only plays its
    // sound.
    if (const auto ui = V::UIModule()) ui->ClosePanel<MFacebookConnectedLossPanel>();
}

}  // namespace Lurix
