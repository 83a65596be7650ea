// The toolkit's marker components and the referee base.
#include "framework/toolkit/Controllers.h"

#include "engine/core/Log.h"
#include "framework/toolkit/RefereeManager.h"

namespace Qel::Wyx {

// Defines the type records of the marker components and of the referee base types. The markers
// have no code beyond that. RefereeBehaviour's enable and disable handlers do no more than log an
// error, so a derived class that keeps them gets one on each switch.
ENGINE_TYPE_DEFINE(WyxController, "Qel.Wyx.WyxController")
ENGINE_TYPE_DEFINE(ZoneController, "Qel.Wyx.ZoneController")
ENGINE_TYPE_DEFINE(BoundaryController, "Qel.Wyx.BoundaryController")

namespace Referee {

ENGINE_TYPE_DEFINE(RefereeController, "Qel.Wyx.Referee.RefereeController")
ENGINE_TYPE_DEFINE(RefereeManagerBase, "Qel.Wyx.Referee.RefereeManagerBase")
ENGINE_TYPE_DEFINE(RefereeBehaviour, "Qel.Wyx.Referee.RefereeBehaviour")

void RefereeBehaviour::Enabled() {
    engine::Log::Error("RefereeBehaviour: the enable handler is not implemented");
}

void RefereeBehaviour::Disabled() {
    engine::Log::Error("RefereeBehaviour: the disable handler is not implemented");
}

}  // namespace Referee
}  // namespace Qel::Wyx
