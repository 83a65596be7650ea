// The social-login module and the cloud-save binding.
#include "game/monetisation/MFBModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFBModule, "Lurix.MFBModule")

}  // namespace Lurix
