// The tutorial's pointer and text over the other panels.
#pragma once

#include "game/guide/GuideRecords.h"
#include "game/shell/MPanel.h"

namespace Lurix {

class MGuidePanel : public MPanel {
    ENGINE_TYPE(MGuidePanel, MPanel)

    MGuidePanel() : MPanel("guide_panel", 0) {}

    // The tutorial step shown now; null while none is.
    MGuideDynamicData* currentDyData = nullptr;
};

}  // namespace Lurix
