// The social sign-in failed.
#include "game/monetisation/panels/MFacebookConnectedLossPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFacebookConnectedLossPanel, "Lurix.MFacebookConnectedLossPanel")

}  // namespace Lurix
