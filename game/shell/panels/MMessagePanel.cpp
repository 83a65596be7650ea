// The award messages of the home screen (update awards and the like).
#include "game/shell/panels/MMessagePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MMessagePanel, "Lurix.MMessagePanel")

}  // namespace Lurix
