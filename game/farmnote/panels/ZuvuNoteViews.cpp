// The widget holders of the pass screens.
#include "game/farmnote/panels/ZuvuNoteViews.h"

namespace Lurix {

// Defines the engine type of each view class the header declares, under its class name with the
// Lurix prefix, so a view added there needs its own line here as well.
ENGINE_TYPE_DEFINE(ZuvuNoteView, "Lurix.ZuvuNoteView")
ENGINE_TYPE_DEFINE(ZuvuNoteExpertSaleView, "Lurix.ZuvuNoteExpertSaleView")
ENGINE_TYPE_DEFINE(ZuvuNoteChallengeItemView, "Lurix.ZuvuNoteChallengeItemView")
ENGINE_TYPE_DEFINE(ZuvuNoteRewardItemView, "Lurix.ZuvuNoteRewardItemView")
ENGINE_TYPE_DEFINE(ZuvuNoteRewardProgressLeftView, "Lurix.ZuvuNoteRewardProgressLeftView")
ENGINE_TYPE_DEFINE(ZuvuNoteRewardProgressMiddleView, "Lurix.ZuvuNoteRewardProgressMiddleView")
ENGINE_TYPE_DEFINE(ZuvuNoteRewardProgressRightView, "Lurix.ZuvuNoteRewardProgressRightView")

}  // namespace Lurix
