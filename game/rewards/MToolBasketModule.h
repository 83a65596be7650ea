// The tool basket.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MToolBasketModule : public VModule {
    ENGINE_TYPE(MToolBasketModule, VModule)
};

}  // namespace Lurix
