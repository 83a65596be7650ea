// The super lottery.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MSuperLotteryModule : public VModule {
    ENGINE_TYPE(MSuperLotteryModule, VModule)
};

}  // namespace Lurix
