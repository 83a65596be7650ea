// The Christmas and Valentine level event.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MActivityModule : public VModule {
    ENGINE_TYPE(MActivityModule, VModule)

    // Launch step: chooses the active event type; the level events fill it.
    virtual void InitAfterArchiveLoaded() {}
};

}  // namespace Lurix
