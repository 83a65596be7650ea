// The flying coin.
#include "game/base/effects/EffectFlyCoin.h"

#include "engine/math/Vector3.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EffectFlyCoinView, "Lurix.EffectFlyCoinView")
ENGINE_TYPE_DEFINE(EffectFlyCoin, "Lurix.EffectFlyCoin")

void EffectFlyCoinView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(coin_image);
}

EffectFlyCoin::EffectFlyCoin(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel)
    : MFlyEffect(kTemplateName, curve, parent) {
    BindPanelAtlas(panel);
}

void EffectFlyCoin::Start() {
    auto keep = self();
    FlyAlong(kFlySeconds)
        ->OnComplete([keep] {
            if (engine::Transform* t = keep->transform()) t->setLocalScale(engine::Vector3::zero());
        })
        // Also when the copy is destroyed on the way: the effect is given back either way.
        .OnKill([keep] {
            if (!keep->isDestroyed()) keep->DoDestroy();
        });
}

}  // namespace Lurix
