// The farm task chain.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MTaskModule : public VModule {
    ENGINE_TYPE(MTaskModule, VModule)
};

}  // namespace Lurix
