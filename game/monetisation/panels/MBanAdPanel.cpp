// The ad-removal offer.
#include "game/monetisation/panels/MBanAdPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MBanAdPanel, "Lurix.MBanAdPanel")

}  // namespace Lurix
