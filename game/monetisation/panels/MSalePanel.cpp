// A timed sale.
#include "game/monetisation/panels/MSalePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSalePanel, "Lurix.MSalePanel")

}  // namespace Lurix
