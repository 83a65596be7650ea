// The social sign-in failed.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MFacebookConnectedLossPanel : public MPanel {
    ENGINE_TYPE(MFacebookConnectedLossPanel, MPanel)

    MFacebookConnectedLossPanel() : MPanel("facebook_connected_loss_panel", 2000) {}
};

}  // namespace Lurix
