// The Festival event.
#include "game/events/panels/MFestivalPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFestivalPanel, "Lurix.MFestivalPanel")

}  // namespace Lurix
