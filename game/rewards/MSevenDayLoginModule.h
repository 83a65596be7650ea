// The seven-day login.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MSevenDayLoginModule : public VModule {
    ENGINE_TYPE(MSevenDayLoginModule, VModule)

    // Launch step: the seven-day login statuses; the login rewards fill it.
    virtual void initStatusList() {}
};

}  // namespace Lurix
