// The help page of the level entry dialog.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MGameEntryHelpPanel : public MPanel {
    ENGINE_TYPE(MGameEntryHelpPanel, MPanel)

    MGameEntryHelpPanel() : MPanel("game_entry_help_panel") {}
};

}  // namespace Lurix
