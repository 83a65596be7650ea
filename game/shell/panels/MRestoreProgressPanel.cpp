// The choice between the cloud save and the device's save.
#include "game/shell/panels/MRestoreProgressPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MRestoreProgressPanel, "Lurix.MRestoreProgressPanel")

}  // namespace Lurix
