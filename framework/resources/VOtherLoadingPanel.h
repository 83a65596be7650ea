// The loading panel every scene switch opens; the game's subclass replaces it and closes it.
#pragma once

#include <string>

#include "framework/resources/VBaseLoadingPanel.h"

namespace Lurix {

class VOtherLoadingPanel : public VBaseLoadingPanel {
    ENGINE_TYPE(VOtherLoadingPanel, VBaseLoadingPanel)

    static constexpr const char* kTemplatePath =
        "zuvu_ui/assets/vbundles/uipanels/other_loading_panel.prefab";

    VOtherLoadingPanel() : VBaseLoadingPanel(kTemplatePath) {}
    explicit VOtherLoadingPanel(std::string templatePath) : VBaseLoadingPanel(std::move(templatePath)) {}
};

}  // namespace Lurix
