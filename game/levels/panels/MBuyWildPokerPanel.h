// The wild-card purchase during a level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MBuyWildPokerPanel : public MPanel {
    ENGINE_TYPE(MBuyWildPokerPanel, MPanel)

    MBuyWildPokerPanel() : MPanel("buy_wild_poker_panel", 10) {}
};

}  // namespace Lurix
