// A card locked by water: plays like a plain card; it shows its lock while a water card lying on
// it is on the desk. The play re-checks that whenever the desk changes.
#pragma once

#include "game/play/MUIPoker.h"

namespace Lurix {

class MUIWaterLockDeskPoker : public MUIDeskPoker {
    ENGINE_TYPE(MUIWaterLockDeskPoker, MUIDeskPoker)

    using MUIDeskPoker::MUIDeskPoker;

    // Shows the lock or its release; true when the state changed.
    bool SetLockedByWater(bool locked);

  protected:
    bool KindLockedByWater() const override { return _lockedByWater; }

  private:
    bool _lockedByWater = true;
};

}  // namespace Lurix
