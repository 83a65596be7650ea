// The piggy bank.
#include "game/monetisation/panels/MPiggyBankPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPiggyBankPanel, "Lurix.MPiggyBankPanel")

}  // namespace Lurix
