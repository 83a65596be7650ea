// The flying harvest coin.
#include "game/home/panels/MGatherCoinComponent.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "framework/core/V.h"
#include "game/home/panels/MHomePanel.h"

namespace Lurix {

// Flies one coin between two screen points. The constructor turns both points into the parent's
// space and sets the coin on the first; Launch waits, moves it to the second and destroys it
// there. The tween callbacks hold the coin weakly, so they don't keep it alive.
ENGINE_TYPE_DEFINE(MGatherCoinComponent, "Lurix.MGatherCoinComponent")

MGatherCoinComponent::MGatherCoinComponent(const engine::Vector3& startScreen,
                                           const engine::Vector3& endScreen, engine::SceneObject* parent)
    : MPoolUIComponent(kTemplateName, parent) {
    if (const auto home = V::Panel<MHomePanel>()) _homePanel = home;
    engine::RectTransform* rect = recttransform();
    // Without these rects both places keep their defaults and the coin isn't positioned.
    if (rect == nullptr || parent == nullptr || parent->rectTransform() == nullptr) return;
    rect->setLocalRotation(engine::Quaternion::Euler(0, 0, engine::Random::Range(-30.0f, 30.0f)));
    const auto home = _homePanel.lock();
    const engine::Camera* camera = home ? home->camera() : nullptr;
    const engine::RectTransform& space = *parent->rectTransform();
    engine::RectUtility::ScreenToLocal(space, engine::Vector2(startScreen.x, startScreen.y), camera,
                                       _startUIPos);
    engine::RectUtility::ScreenToLocal(space, engine::Vector2(endScreen.x, endScreen.y), camera, _endUIPos);
    // Raised by half the coin's own height: a coin 60 high ends 30 above the converted point.
    _endUIPos.y += rect->rect().height / 2;
    rect->setAnchoredPosition(_startUIPos);
}

void MGatherCoinComponent::Launch() {
    const std::weak_ptr<MGatherCoinComponent> self = SharedAs<MGatherCoinComponent>();
    engine::Tweens::DelayedCall(
        kWait,
        [self] {
            const auto coin = self.lock();
            // The coin may have been destroyed during the wait while its owner still holds it, so
            // a successful lock alone isn't enough.
            if (!coin || coin->isDestroyed() || coin->recttransform() == nullptr) return;
            auto move = engine::Tweens::AnchorPos(coin->recttransform(), coin->_endUIPos, kFlight);
            move->SetEase(engine::Ease::InCubic);
            move->OnComplete([self] {
                const auto done = self.lock();
                if (done && !done->isDestroyed()) done->DoDestroy();
            });
        },
        true);
}

}  // namespace Lurix
