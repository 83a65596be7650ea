// Panel manager.
#include "framework/ui/VUIModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VUIModule, "Lurix.VUIModule")

}  // namespace Lurix
