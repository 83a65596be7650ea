// Farm buildings built and evolved with stars.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "game/home/HomeRecords.h"

namespace Lurix {

class MBuildingModule : public VModule {
    ENGINE_TYPE(MBuildingModule, VModule)

    // Raised when a building reaches its last level.
    engine::Event<std::shared_ptr<MBuildingDynamicData>> onBuildComplete;

    // Launch step: checks the saved buildings against their tables; the buildings feature fills it.
    virtual void InitAfterSheetLoadComplete() {}
};

}  // namespace Lurix
