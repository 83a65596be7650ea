// The Monthly mission event.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MMonthlyModule : public VModule {
    ENGINE_TYPE(MMonthlyModule, VModule)
};

}  // namespace Lurix
