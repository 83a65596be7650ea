// The language choice.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MLanguagePanel : public MPanel {
    ENGINE_TYPE(MLanguagePanel, MPanel)

    MLanguagePanel() : MPanel("language_panel") {}
};

}  // namespace Lurix
