// The settings dialog.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSettingPanel : public MPanel {
    ENGINE_TYPE(MSettingPanel, MPanel)

    MSettingPanel() : MPanel("setting_panel") {}
};

}  // namespace Lurix
