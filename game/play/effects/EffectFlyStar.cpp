// The flying star.
#include "game/play/effects/EffectFlyStar.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EffectFlyStar, "Lurix.EffectFlyStar")

EffectFlyStar::EffectFlyStar(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel)
    : MFlyEffect(kTemplateName, curve, parent) {
    // The star's sprites come from its own atlas, bound when the copy is taken.
    (void)panel;
}

void EffectFlyStar::Start() {
    FlyAlong(kFlySeconds);
    ReturnAfter(kLifeSeconds);
}

}  // namespace Lurix
