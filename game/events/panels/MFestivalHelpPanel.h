// The Festival event's help page.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MFestivalHelpPanel : public MPanel {
    ENGINE_TYPE(MFestivalHelpPanel, MPanel)

    MFestivalHelpPanel() : MPanel("festival_help_panel") {}
};

}  // namespace Lurix
