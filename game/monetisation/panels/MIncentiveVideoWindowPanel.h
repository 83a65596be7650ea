// The offer of a reward for watching a video.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MIncentiveVideoWindowPanel : public MPanel {
    ENGINE_TYPE(MIncentiveVideoWindowPanel, MPanel)

    MIncentiveVideoWindowPanel() : MPanel("incentive_video_window_panel") {}
};

}  // namespace Lurix
