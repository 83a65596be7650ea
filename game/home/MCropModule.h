// Crops on their shared growth cycle.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/time/Time.h"
#include "framework/core/VModule.h"
#include "game/home/HomeRecords.h"

namespace Lurix {

class MCropModule : public VModule {
    ENGINE_TYPE(MCropModule, VModule)

    // Raised when a new crop is unlocked.
    engine::Event<std::shared_ptr<MCropDynamicData>> onCropUnchain;

    // Launch step: checks the saved crops against their tables; the crops feature fills it.
    virtual void InitAfterSheetLoadComplete() {}

    // The crops are ready to harvest; raised on every change (false right after a harvest).
    bool gatherAble = false;
    engine::Event<bool> onGatherAble;
    // The last harvest.
    engine::DateTime preGatherDT;
    // The growth time of the crops in seconds.
    virtual int32_t GetCropGrowUpSecond();
};

}  // namespace Lurix
