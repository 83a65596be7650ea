// The piggy bank.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MPiggyBankPanel : public MPanel {
    ENGINE_TYPE(MPiggyBankPanel, MPanel)

    MPiggyBankPanel() : MPanel("piggy_bank_panel") {}
};

}  // namespace Lurix
