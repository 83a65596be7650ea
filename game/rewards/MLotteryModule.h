// The lottery wheel.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

class MLotteryModule : public VModule {
    ENGINE_TYPE(MLotteryModule, VModule)

    // Unlocked and within its period; closed until the wheel comes.
    virtual bool LotteryIsOpen() { return false; }
    // Whole days left in the period.
    virtual int32_t LastDay() { return 0; }
    // Seconds left when a day or less remains, else 0.
    virtual int32_t LastDayTime() { return 0; }
};

}  // namespace Lurix
