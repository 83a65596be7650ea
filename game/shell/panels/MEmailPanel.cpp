// The offer to write to support after a low rating.
#include "game/shell/panels/MEmailPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MEmailPanel, "Lurix.MEmailPanel")

}  // namespace Lurix
