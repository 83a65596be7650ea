// The in-play screen as the panel manager holds it.
#include "game/base/MGamingScreen.h"

#include "framework/core/V.h"
#include "framework/ui/VPanel.h"
#include "game/base/MPanelSlots.h"

namespace Lurix {

std::shared_ptr<MGamingScreen> MGamingScreen::Current() {
    if (!MPanelSlots::gaming) return nullptr;
    return std::dynamic_pointer_cast<MGamingScreen>(V::Panel(*MPanelSlots::gaming));
}

}  // namespace Lurix
