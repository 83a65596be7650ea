// The queued statistics sender: user properties, session and event records sent to the log
// service. The entry asks for it at boot; its queue and sender come with the statistics.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class VStatisticsModule : public VModule {
    ENGINE_TYPE(VStatisticsModule, VModule)
};

}  // namespace Lurix
