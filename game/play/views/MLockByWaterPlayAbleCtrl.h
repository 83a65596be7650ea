// The lock a card shows while a water card covering it is on the desk: shut at its locked frame,
// broken open at frame 183.
#pragma once

#include <cstdint>

#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MLockByWaterPlayAbleCtrl : public MPlayAbleCtrl {
    ENGINE_TYPE(MLockByWaterPlayAbleCtrl, MPlayAbleCtrl)
    MLockByWaterPlayAbleCtrl() = default;

    static constexpr const char* component_name = "poker_lock_by_water";
    static constexpr int32_t kUnchainFrame = 183;

    void ToLock(CallBack cb);
    void ToUnchain(CallBack cb);

    // Set by the template's "_lockedFrameIndex".
    int32_t _lockedFrameIndex = 15;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
