// The game's statistics module: the game's event reports (their bodies send nothing) and the
// tidying of the saved user-property keys at launch, which comes with the statistics.
#pragma once

#include "framework/data/VStatisticsModule.h"

namespace Lurix {

class MStatisticsModule : public VStatisticsModule {
    ENGINE_TYPE(MStatisticsModule, VStatisticsModule)
};

}  // namespace Lurix
