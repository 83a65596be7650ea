// The Festival event's help page.
#pragma once

#include "game/events/panels/MEventHelpPanel.h"

namespace Lurix {

class MFestivalHelpPanel : public MEventHelpPanel {
    ENGINE_TYPE(MFestivalHelpPanel, MEventHelpPanel)

    static constexpr int32_t kTitleText = 102933;

    MFestivalHelpPanel() : MEventHelpPanel("festival_help_panel", kTitleText) {}
};

}  // namespace Lurix
