// A star flying along a reward curve in a second and a half; it goes back to the component pool
// five seconds after it was made, the time its trail of star particles takes to fade (the engine
// draws no particles, so the template carries only the star).
#pragma once

#include <memory>

#include "game/play/effects/MFlyEffect.h"

namespace Lurix {

class EffectFlyStar : public MFlyEffect {
    ENGINE_TYPE(EffectFlyStar, MFlyEffect)

    static constexpr const char* kTemplateName = "effect_fly_star";
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kLifeSeconds = 5.0f;

    static std::shared_ptr<EffectFlyStar> Create(engine::BezierPath* curve, engine::Transform* parent,
                                                 VPanel* panel) {
        return Launch<EffectFlyStar>(curve, parent, panel);
    }

    EffectFlyStar(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel);

  protected:
    void Start() override;
};

}  // namespace Lurix
