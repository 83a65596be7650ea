// The grass over a grass card: grown at its grow frame when the card turns face up (and when the
// hit that cleared it is undone), gone at frame 145 after the first hit.
#pragma once

#include <cstdint>

#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MGrassPlayAbleCtrl : public MPlayAbleCtrl {
    ENGINE_TYPE(MGrassPlayAbleCtrl, MPlayAbleCtrl)
    MGrassPlayAbleCtrl() = default;

    static constexpr const char* component_name = "poker_grass";
    static constexpr int32_t kQuitFrame = 145;

    void ToGrow(CallBack cb);
    void ToQuit(CallBack cb);

    // Set by the template's "_growFrameIndex".
    int32_t _growFrameIndex = 30;

  protected:
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;
};

}  // namespace Lurix
