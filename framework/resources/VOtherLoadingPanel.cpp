// Other loading panel.
#include "framework/resources/VOtherLoadingPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VOtherLoadingPanel, "Lurix.VOtherLoadingPanel")

}  // namespace Lurix
