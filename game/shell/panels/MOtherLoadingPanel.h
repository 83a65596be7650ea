// The screen shown while a scene switches.
#pragma once

#include "framework/resources/VOtherLoadingPanel.h"

namespace Lurix {

class MOtherLoadingPanel : public VOtherLoadingPanel {
    ENGINE_TYPE(MOtherLoadingPanel, VOtherLoadingPanel)

    MOtherLoadingPanel();
};

}  // namespace Lurix
