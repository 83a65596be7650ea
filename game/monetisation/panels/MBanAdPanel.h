// The ad-removal offer.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MBanAdPanel : public MPanel {
    ENGINE_TYPE(MBanAdPanel, MPanel)

    MBanAdPanel() : MPanel("ban_ad_panel") {}
};

}  // namespace Lurix
