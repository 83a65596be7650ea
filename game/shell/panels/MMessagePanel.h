// The award messages of the home screen (update awards and the like).
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MMessagePanel : public MPanel {
    ENGINE_TYPE(MMessagePanel, MPanel)

    MMessagePanel() : MPanel("message_panel") {}
};

}  // namespace Lurix
