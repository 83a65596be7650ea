// The card-back choice.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MPokerBackStylePanel : public MPanel {
    ENGINE_TYPE(MPokerBackStylePanel, MPanel)

    MPokerBackStylePanel() : MPanel("poker_back_style_panel") {}
};

}  // namespace Lurix
