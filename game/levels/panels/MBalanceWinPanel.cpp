// The level-won screen.
#include "game/levels/panels/MBalanceWinPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MBalanceWinPanel, "Lurix.MBalanceWinPanel")

}  // namespace Lurix
