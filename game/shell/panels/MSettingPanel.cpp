// The settings dialog.
#include "game/shell/panels/MSettingPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSettingPanel, "Lurix.MSettingPanel")

}  // namespace Lurix
