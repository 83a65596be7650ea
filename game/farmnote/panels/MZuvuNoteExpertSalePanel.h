// The pass's expert offer.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MZuvuNoteExpertSalePanel : public MPanel {
    ENGINE_TYPE(MZuvuNoteExpertSalePanel, MPanel)

    MZuvuNoteExpertSalePanel() : MPanel("zuvu_note_expert_sale_panel") {}
};

}  // namespace Lurix
