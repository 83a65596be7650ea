// The social sign-in succeeded.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MFacebookConnectedSuccessPanel : public MPanel {
    ENGINE_TYPE(MFacebookConnectedSuccessPanel, MPanel)

    MFacebookConnectedSuccessPanel() : MPanel("facebook_connected_success_panel", 2000) {}
};

}  // namespace Lurix
