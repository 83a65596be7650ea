// The pass.
#include "game/farmnote/panels/MZuvuNotePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MZuvuNotePanel, "Lurix.MZuvuNotePanel")

}  // namespace Lurix
