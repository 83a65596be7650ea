// The offer to write to support after a low rating.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MEmailPanel : public MPanel {
    ENGINE_TYPE(MEmailPanel, MPanel)

    MEmailPanel() : MPanel("email_panel") {}
};

}  // namespace Lurix
