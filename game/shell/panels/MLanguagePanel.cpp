// The language choice.
#include "game/shell/panels/MLanguagePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLanguagePanel, "Lurix.MLanguagePanel")

}  // namespace Lurix
