// The widget holders of the event ladder's screens.
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

// Holds the one definition for each view class that its ENGINE_TYPE declaration in the header
// calls for, with the class name as a string under the Lurix prefix. No other code is needed,
// since the header's macros generate the fields and their binding. A view class added there needs
// a line here too.
ENGINE_TYPE_DEFINE(ItemComponentView, "Lurix.ItemComponentView")
ENGINE_TYPE_DEFINE(ActivityLevelPageView, "Lurix.ActivityLevelPageView")
ENGINE_TYPE_DEFINE(ActivityValentineLevelPageView, "Lurix.ActivityValentineLevelPageView")
ENGINE_TYPE_DEFINE(ActivityChristmasLevelPageView, "Lurix.ActivityChristmasLevelPageView")
ENGINE_TYPE_DEFINE(ActivityLevelPanelView, "Lurix.ActivityLevelPanelView")
ENGINE_TYPE_DEFINE(ActivityValentineLevelView, "Lurix.ActivityValentineLevelView")
ENGINE_TYPE_DEFINE(ActivityChristmasLevelView, "Lurix.ActivityChristmasLevelView")
ENGINE_TYPE_DEFINE(WinFailView, "Lurix.WinFailView")
ENGINE_TYPE_DEFINE(ValentineWinFailView, "Lurix.ValentineWinFailView")
ENGINE_TYPE_DEFINE(ChristmasWinFailView, "Lurix.ChristmasWinFailView")
ENGINE_TYPE_DEFINE(HelpView, "Lurix.HelpView")
ENGINE_TYPE_DEFINE(ValentineHelpView, "Lurix.ValentineHelpView")
ENGINE_TYPE_DEFINE(ChristmasHelpView, "Lurix.ChristmasHelpView")
ENGINE_TYPE_DEFINE(ActivityWinFailView, "Lurix.ActivityWinFailView")
ENGINE_TYPE_DEFINE(ActivityHelpView, "Lurix.ActivityHelpView")

}  // namespace Lurix
