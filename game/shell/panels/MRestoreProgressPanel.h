// The choice between the cloud save and the device's save.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MRestoreProgressPanel : public MPanel {
    ENGINE_TYPE(MRestoreProgressPanel, MPanel)

    MRestoreProgressPanel() : MPanel("restore_progress_panel", 2000) {}
};

}  // namespace Lurix
