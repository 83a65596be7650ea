// The offer of a reward for watching a video.
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MIncentiveVideoWindowPanel, "Lurix.MIncentiveVideoWindowPanel")

}  // namespace Lurix
