// Sale offers with their count-downs.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MSaleModule : public VModule {
    ENGINE_TYPE(MSaleModule, VModule)
};

}  // namespace Lurix
