// The schedule service of the timed features.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MActivityOpenModule : public VModule {
    ENGINE_TYPE(MActivityOpenModule, VModule)

    // Launch step: indexes and opens the event schedules; the event scheduling fills it.
    virtual void InitAfterArchiveLoaded() {}
};

}  // namespace Lurix
