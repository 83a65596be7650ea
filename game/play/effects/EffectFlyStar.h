// A star flying along a reward curve in a second and a half; it goes back to the component pool
// five seconds after it was made, the time its trail of star particles takes to fade. On the way
// it turns twice, shrinks to a quarter and its particles grow smaller.
#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "game/play/effects/MFlyEffect.h"

namespace Lurix {

class EffectFlyStar : public MFlyEffect {
    ENGINE_TYPE(EffectFlyStar, MFlyEffect)

    static constexpr const char* kTemplateName = "effect_fly_star";
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kLifeSeconds = 5.0f;
    static constexpr float kTurnDegrees = 720;
    static constexpr float kEndScale = 0.26f;
    // The particles' start size, a random value between two bounds, from the first to the second.
    static constexpr engine::MinMaxFloat kStartSizeFrom{2.6f, 2.8f};
    static constexpr engine::MinMaxFloat kStartSizeTo{0.6f, 0.8f};

    static std::shared_ptr<EffectFlyStar> Create(engine::BezierPath* curve, engine::Transform* parent,
                                                 VPanel* panel) {
        return Launch<EffectFlyStar>(curve, parent, panel);
    }

    EffectFlyStar(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel);

    engine::ParticleSystem* particles() const { return _particles.get(); }

  protected:
    void Start() override;

  private:
    engine::Handle<engine::ParticleSystem> _particles;
};

}  // namespace Lurix
