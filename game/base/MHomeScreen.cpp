// The home screen as the panel manager holds it.
#include "game/base/MHomeScreen.h"

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"

namespace Lurix {

std::shared_ptr<VPanel> MHomeScreen::Panel() {
    const auto ui = V::UIModule();
    return ui ? ui->GetPanel(PanelType()) : nullptr;
}

std::shared_ptr<MHomeScreen> MHomeScreen::Current() {
    return std::dynamic_pointer_cast<MHomeScreen>(Panel());
}

}  // namespace Lurix
