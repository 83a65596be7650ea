// The Festival event.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MFestivalPanel : public MPanel {
    ENGINE_TYPE(MFestivalPanel, MPanel)

    MFestivalPanel() : MPanel("festival_panel") {}
};

}  // namespace Lurix
