// The Monthly event's help page.
#pragma once

#include "game/events/panels/MEventHelpPanel.h"

namespace Lurix {

class MMonthlyHelpPanel : public MEventHelpPanel {
    ENGINE_TYPE(MMonthlyHelpPanel, MEventHelpPanel)

    static constexpr int32_t kTitleText = 103010;

    MMonthlyHelpPanel() : MEventHelpPanel("monthly_help_panel", kTitleText) {}
};

}  // namespace Lurix
