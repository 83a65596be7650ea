// A ticket flying along a reward curve in a second and a half, turning once, while it grows to one
// and a half times its size over 1.3 s and shrinks to half its size in the last 0.2 s; then it
// goes back to the component pool.
#pragma once

#include <memory>

#include "game/play/effects/MFlyEffect.h"

namespace Lurix {

class EffectFlyTicket : public MFlyEffect {
    ENGINE_TYPE(EffectFlyTicket, MFlyEffect)

    static constexpr const char* kTemplateName = "effect_fly_ticket";
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kGrowSeconds = 1.3f;
    static constexpr float kGrownScale = 1.5f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kLandedScale = 0.5f;

    static std::shared_ptr<EffectFlyTicket> Create(engine::BezierPath* curve, engine::Transform* parent,
                                                   VPanel* panel) {
        return Launch<EffectFlyTicket>(curve, parent, panel);
    }

    EffectFlyTicket(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel);

  protected:
    void Start() override;
};

}  // namespace Lurix
