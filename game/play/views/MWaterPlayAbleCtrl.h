// The water card's effect: the water settles over the card at its freeze frame when the card
// turns face up (and when its play is undone), and bursts to the timeline's end when it is played.
#pragma once

#include <cstdint>

#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MWaterPlayAbleCtrl : public MPlayAbleCtrl {
    ENGINE_TYPE(MWaterPlayAbleCtrl, MPlayAbleCtrl)
    MWaterPlayAbleCtrl() = default;

    static constexpr const char* component_name = "poker_water";
    static constexpr int32_t kExplodeFrame = 99999;

    void ToWaterShow(CallBack cb);
    void ToWaterExplode(CallBack cb);

    // Set by the template's "_freezeFrameIndex".
    int32_t _freezeFrameIndex = 30;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
