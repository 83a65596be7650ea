// Plays one advertisement: opened with [ad key, value, on-reward action, group, kind (0 rewarded
// video, 1 interstitial)]. A watched rewarded video runs the action; then the panel closes.
// The loading screen and the group counters come with the ads feature.
#pragma once

#include <cstdint>
#include <functional>

#include "game/shell/MPanel.h"

namespace Lurix {

class MLoadAdPanel : public MPanel {
    ENGINE_TYPE(MLoadAdPanel, MPanel)

    using OnReward = std::function<void()>;

    MLoadAdPanel() : MPanel("load_ad_panel") {}

    void Open(bool direct = false, const VArgs& args = {}) override;
    // Builds the open arguments.
    static VArgs Args(int32_t key, int32_t value, OnReward onReward, int32_t group, int32_t kind);
};

}  // namespace Lurix
