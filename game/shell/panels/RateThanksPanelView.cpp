// The widgets of the thanks.
#include "game/shell/panels/RateThanksPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(RateThanksPanelView, "Lurix.RateThanksPanelView")

}  // namespace Lurix
