// The level background as the panel manager holds it.
#include "game/base/MLevelBackground.h"

#include "framework/core/V.h"
#include "framework/ui/VPanel.h"
#include "game/base/MPanelSlots.h"

namespace Lurix {

std::shared_ptr<MLevelBackground> MLevelBackground::Current() {
    if (!MPanelSlots::gameBackground) return nullptr;
    return std::dynamic_pointer_cast<MLevelBackground>(V::Panel(*MPanelSlots::gameBackground));
}

}  // namespace Lurix
