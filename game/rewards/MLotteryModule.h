// The lottery wheel.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MLotteryModule : public VModule {
    ENGINE_TYPE(MLotteryModule, VModule)
};

}  // namespace Lurix
