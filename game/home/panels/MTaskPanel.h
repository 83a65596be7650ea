// The farm's task list.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MTaskPanel : public MPanel {
    ENGINE_TYPE(MTaskPanel, MPanel)

    MTaskPanel() : MPanel("task_panel") {}
};

}  // namespace Lurix
