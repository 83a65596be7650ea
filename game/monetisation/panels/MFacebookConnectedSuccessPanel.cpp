// The social sign-in succeeded.
#include "game/monetisation/panels/MFacebookConnectedSuccessPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFacebookConnectedSuccessPanel, "Lurix.MFacebookConnectedSuccessPanel")

}  // namespace Lurix
