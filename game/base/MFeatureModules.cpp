// The types of the modules features ask one another through.
#include "game/base/MFeatureModules.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLotterySchedule, "Lurix.MLotterySchedule")
ENGINE_TYPE_DEFINE(MSegmentAds, "Lurix.MSegmentAds")
ENGINE_TYPE_DEFINE(MNotePass, "Lurix.MNotePass")

}  // namespace Lurix
