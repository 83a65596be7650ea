// The lockset's chains: wrapped round the card at its locked frame while it waits for a key,
// fallen away at frame 200 once a key is played.
#pragma once

#include <cstdint>

#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MLockSetPlayAbleCtrl : public MPlayAbleCtrl {
    ENGINE_TYPE(MLockSetPlayAbleCtrl, MPlayAbleCtrl)
    MLockSetPlayAbleCtrl() = default;

    static constexpr const char* component_name = "poker_lockset";
    static constexpr int32_t kUnchainFrame = 200;

    void ToLock();
    void ToUnchain();

    // Set by the template's "_lockedFrameIndex".
    int32_t _lockedFrameIndex = 20;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
