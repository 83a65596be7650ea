// The base of every game panel: the template is named by its short name under the UI project, and
// the back key closes the panel on top (panels with their own back-key action override it).
#pragma once

#include <string>

#include "framework/ui/VPanel.h"

namespace Lurix {

class MPanel : public VPanel {
    ENGINE_TYPE(MPanel, VPanel)

    explicit MPanel(const std::string& templateName, int32_t depth = kDynamicDepth);

    void DoUpdate() override;

    // The back key went down while this panel was open and on top.
    virtual void OnKeydownBackspace();

    // What the back key does before it closes the panel on top: true when the key is used up
    // (ignored while a tutorial step or an event screen holds it, or spent on a panel that goes
    // first). The startup sets it, as it alone knows the panels of every feature.
    static inline bool (*backKeyRule)(MPanel& panel) = nullptr;
};

}  // namespace Lurix
