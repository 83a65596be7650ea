// The pass.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MZuvuNotePanel : public MPanel {
    ENGINE_TYPE(MZuvuNotePanel, MPanel)

    MZuvuNotePanel() : MPanel("zuvu_note_panel") {}
};

}  // namespace Lurix
