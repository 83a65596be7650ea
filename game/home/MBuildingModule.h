// Farm buildings built and evolved with stars.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MBuildingModule : public VModule {
    ENGINE_TYPE(MBuildingModule, VModule)

    // Launch step: checks the saved buildings against their tables; the buildings feature fills it.
    virtual void InitAfterSheetLoadComplete() {}
};

}  // namespace Lurix
