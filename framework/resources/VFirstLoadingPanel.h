// The loading panel the boot opens: closes the launcher's start picture once it is up and counts
// one completed launch of this application version per opening when the bar's target reaches 1.
#pragma once

#include <string>

#include "framework/resources/VBaseLoadingPanel.h"

namespace Lurix {

class VFirstLoadingPanel : public VBaseLoadingPanel {
    ENGINE_TYPE(VFirstLoadingPanel, VBaseLoadingPanel)

    static constexpr const char* kTemplatePath =
        "zuvu_ui/assets/vbundles/uipanels/first_loading_panel.prefab";

    VFirstLoadingPanel() : VBaseLoadingPanel(kTemplatePath) {}
    // A subclass with a template of its own.
    explicit VFirstLoadingPanel(std::string templatePath) : VBaseLoadingPanel(std::move(templatePath)) {}

    // The completed launch has been counted since the panel opened.
    bool launchCounted() const { return _doStstistics; }

    void Opened() override;
    void DoUpdate() override;

  private:
    bool _doStstistics = false;
};

}  // namespace Lurix
