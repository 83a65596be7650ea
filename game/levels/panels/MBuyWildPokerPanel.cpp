// The wild-card purchase during a level.
#include "game/levels/panels/MBuyWildPokerPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MBuyWildPokerPanel, "Lurix.MBuyWildPokerPanel")

}  // namespace Lurix
