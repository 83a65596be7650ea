// The game's entry: physics and quality at start, the player archive and the thirty game
// modules in their order, the slow poll every 60 frames.
#pragma once

#include <cstdint>

#include "framework/core/VEntry.h"

namespace Lurix {

class MEntry : public VEntry {
    ENGINE_TYPE(MEntry, VEntry)

    // The content-server step of the boot bar takes 0.1.
    float cdnAssetProgressTotal() const override { return VEntry::cdnAssetProgressTotal() - 0.2f; }

    // The quality level for a device: 3 for fast ones, 1 for small memories, else 2.
    static int32_t ChooseQualityLevel(int32_t processorMHz, int32_t cores, int32_t memoryMB);

    // Set once the social-login SDK has been initialised; survives restarts of the entry.
    static inline bool FBInit = false;

protected:
    void OnEntryStarted() override;
    void OnFrame() override;
    void AddAllModules() override;
};

}  // namespace Lurix
