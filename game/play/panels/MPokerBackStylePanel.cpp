// The card-back choice.
#include "game/play/panels/MPokerBackStylePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPokerBackStylePanel, "Lurix.MPokerBackStylePanel")

}  // namespace Lurix
