// A star flying along a reward curve in a second and a half; it goes back to the component pool
// five seconds after it was made, the time its trail of star particles takes to fade. On the way
// the star turns twice and shrinks to a quarter, and its particles grow smaller.
#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/VView.h"
#include "game/base/effects/MFlyEffect.h"

namespace Lurix {

class EffectFlyStarView : public VView {
    ENGINE_TYPE(EffectFlyStarView, VView)

    // Turns and shrinks; the particles beside it do not turn with it.
    engine::Handle<engine::Transform> star;
    engine::Handle<engine::ParticleSystem> effect_star_transform;

  protected:
    void BindFields() override;
};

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

    EffectFlyStarView* starView() const { return _view.get(); }

  protected:
    void Start() override;

  private:
    engine::Handle<EffectFlyStarView> _view;
};

}  // namespace Lurix
