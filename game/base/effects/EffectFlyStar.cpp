// The flying star.
#include "game/base/effects/EffectFlyStar.h"

#include "engine/math/Vector3.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EffectFlyStarView, "Lurix.EffectFlyStarView")
ENGINE_TYPE_DEFINE(EffectFlyStar, "Lurix.EffectFlyStar")

void EffectFlyStarView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(star, effect_star_transform);
}

EffectFlyStar::EffectFlyStar(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel)
    : MFlyEffect(kTemplateName, curve, parent) {
    // The star's sprites come from its own atlas, bound when the copy is taken.
    (void)panel;
    _view = GetView<EffectFlyStarView>();
    if (_view && _view->effect_star_transform) _view->effect_star_transform->Play();
}

void EffectFlyStar::Start() {
    // A copy used before starts again upright and at full size.
    if (_view && _view->star) {
        _view->star->setLocalEulerAngles(engine::Vector3::zero());
        _view->star->setLocalScale(engine::Vector3::one());
    }
    FlyAlong(kFlySeconds, [](MFlyEffect& effect, float v) {
        const EffectFlyStarView* view = static_cast<EffectFlyStar&>(effect).starView();
        if (view == nullptr) return;
        if (engine::Transform* star = view->star.get()) {
            star->setLocalEulerAngles(engine::Vector3(0, 0, kTurnDegrees * v));
            const float scale = 1 + (kEndScale - 1) * v;
            star->setLocalScale(engine::Vector3(scale, scale, 1));
        }
        LerpStartSize(view->effect_star_transform.get(), kStartSizeFrom, kStartSizeTo, v);
    });
    ReturnAfter(kLifeSeconds);
}

}  // namespace Lurix
