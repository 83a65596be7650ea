// The launch screen: the boot's progress, then the first level or the Play button.
#pragma once

#include "framework/resources/VFirstLoadingPanel.h"

namespace Lurix {

class MFirstLoadingPanel : public VFirstLoadingPanel {
    ENGINE_TYPE(MFirstLoadingPanel, VFirstLoadingPanel)

    MFirstLoadingPanel();
};

}  // namespace Lurix
