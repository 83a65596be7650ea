// The thanks after a rating.
#include "game/shell/panels/MRateThanksPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MRateThanksPanel, "Lurix.MRateThanksPanel")

}  // namespace Lurix
