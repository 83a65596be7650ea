// The rating question.
#include "game/shell/panels/MNewRatePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MNewRatePanel, "Lurix.MNewRatePanel")

}  // namespace Lurix
