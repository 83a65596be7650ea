// A ticket flying along a reward curve in a second and a half, turning once, while it grows to one
// and a half times its size over 1.3 s and shrinks to half its size in the last 0.2 s, with a
// trail of star particles that grow smaller on the way; then it goes back to the component pool.
#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/VView.h"
#include "game/base/effects/MFlyEffect.h"

namespace Lurix {

class EffectFlyTicketView : public VView {
    ENGINE_TYPE(EffectFlyTicketView, VView)

    // Turns, grows and shrinks; the particles beside it do not turn with it.
    engine::Handle<engine::Transform> ticket;
    engine::Handle<engine::ParticleSystem> effect_star_transform;

  protected:
    void BindFields() override;
};

class EffectFlyTicket : public MFlyEffect {
    ENGINE_TYPE(EffectFlyTicket, MFlyEffect)

    static constexpr const char* kTemplateName = "effect_fly_ticket";
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kTurnDegrees = 360;
    static constexpr float kGrowSeconds = 1.3f;
    static constexpr float kGrownScale = 1.5f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kLandedScale = 0.5f;
    // The particles' start size: a random value between the first two bounds, down to exactly 1.
    static constexpr engine::MinMaxFloat kStartSizeFrom{2.6f, 2.8f};
    static constexpr engine::MinMaxFloat kStartSizeTo{1.0f, 1.0f};

    static std::shared_ptr<EffectFlyTicket> Create(engine::BezierPath* curve, engine::Transform* parent,
                                                   VPanel* panel) {
        return Launch<EffectFlyTicket>(curve, parent, panel);
    }

    EffectFlyTicket(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel);

    EffectFlyTicketView* ticketView() const { return _view.get(); }

  protected:
    void Start() override;

  private:
    engine::Handle<EffectFlyTicketView> _view;
};

}  // namespace Lurix
