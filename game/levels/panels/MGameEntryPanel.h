// The level entry dialog.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MGameEntryPanel : public MPanel {
    ENGINE_TYPE(MGameEntryPanel, MPanel)

    MGameEntryPanel() : MPanel("game_entry_panel") {}
};

}  // namespace Lurix
