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
    FlyAlong(kFlySeconds)->OnKill([keep] {
        if (!keep->isDestroyed()) keep->DoDestroy();
    });
    if (engine::Transform* t = transform()) {
        auto grow = engine::Tweens::Scale(t, kGrownScale, kGrowSeconds);
        grow->SetUnscaled();
        Track(grow);
    }
}

}  // namespace Lurix
