// Feature unlocks by level or task.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MOpenModule : public VModule {
    ENGINE_TYPE(MOpenModule, VModule)

    // Launch step: the saved unlocks against the Open table; the feature unlocks fill it.
    virtual void InitAfterArchiveLoaded() {}
};

}  // namespace Lurix
