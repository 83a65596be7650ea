// The flying ticket.
#include "game/play/effects/EffectFlyTicket.h"

#include "engine/anim/Tweens.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EffectFlyTicket, "Lurix.EffectFlyTicket")

EffectFlyTicket::EffectFlyTicket(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel)
    : MFlyEffect(kTemplateName, curve, parent) {
    BindPanelAtlas(panel);
}

void EffectFlyTicket::Start() {
    auto keep = self();
    // The ticket lives only as long as its flight: the end of the tween destroys it. The check
    // keeps a kill that comes after the ticket's own destruction from destroying it again.
    FlyAlong(kFlySeconds)->OnKill([keep] {
        if (!keep->isDestroyed()) keep->DoDestroy();
    });
    if (engine::Transform* t = transform()) {
        // One full turn over the flight, while it grows and then shrinks as it lands.
        t->setLocalEulerAngles(engine::Vector3::zero());
        // The turn goes from 0 to 360, which are the same orientation, so the mode must allow the
        // full circle or the ticket would not turn.
        auto turn = engine::Tweens::LocalRotate(t, engine::Vector3(0, 0, 360), kFlySeconds,
                                                engine::RotateMode::Beyond360);
        turn->SetEase(engine::Ease::Linear).SetUnscaled();
        Track(turn);
        // The two scalings run one after the other, beside the turn.
        auto size = engine::Tweens::NewSequence();
        size->Append(engine::Tweens::Scale(t, kGrownScale, kGrowSeconds));
        size->Append(engine::Tweens::Scale(t, kLandedScale, kShrinkSeconds));
        size->SetUnscaled();
        Track(size);
    }
}

}  // namespace Lurix
