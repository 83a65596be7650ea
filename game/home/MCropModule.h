// Crops on their shared growth cycle.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "game/home/HomeRecords.h"

namespace Lurix {

class MCropModule : public VModule {
    ENGINE_TYPE(MCropModule, VModule)

    // Raised when a new crop is unlocked.
    engine::Event<std::shared_ptr<MCropDynamicData>> onCropUnchain;

    // Launch step: checks the saved crops against their tables; the crops feature fills it.
    virtual void InitAfterSheetLoadComplete() {}
};

}  // namespace Lurix
