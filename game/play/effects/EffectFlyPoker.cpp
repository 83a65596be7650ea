// The stock card's flight glow.
#include "game/play/effects/EffectFlyPoker.h"

#include "engine/anim/Tweens.h"
#include "framework/ui/VPanel.h"
#include "game/play/views/MPokerCardView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EffectFlyPokerView, "Lurix.EffectFlyPokerView")
ENGINE_TYPE_DEFINE(EffectFlyPoker, "Lurix.EffectFlyPoker")

void EffectFlyPokerView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(par_glow, par_yuan, par_guang, par_glow01, par_trail);
}

namespace {

// Gives every particle renderer under the node the same order; a node that was not bound is
// skipped.
void Order(const engine::Handle<engine::SceneObject>& node, int32_t order) {
    if (!node) return;
    for (auto* r : node->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        r->setSortingOrder(order);
}

void Show(const engine::Handle<engine::SceneObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

EffectFlyPoker::EffectFlyPoker(MPokerCardView& card, VPanel* panel, float delay)
    : MPoolUIComponent(component_name, card.sceneobject()) {
    if (panel != nullptr && panel->spriteAtlas() != nullptr) RecoverSprites(panel->spriteAtlas());
    _view = GetView<EffectFlyPokerView>();
    if (!_view) return;
    // Only the glow and the trail are hidden here. The other nodes hang under the card's object
    // and appear together with it.
    Show(_view->par_glow, false);
    Show(_view->par_trail, false);
    // Orders count down from the card's own: for a card at 50 the halo gets 49, the three glows 48
    // and the trail 47, so all of them lie behind it.
    const int32_t c = card.sortingOrder();
    Order(_view->par_yuan, c - 1);
    Order(_view->par_glow, c - 2);
    Order(_view->par_guang, c - 2);
    Order(_view->par_glow01, c - 2);
    Order(_view->par_trail, c - 3);
    if (_view->par_yuan && card.transform() != nullptr) {
        engine::Transform* halo = _view->par_yuan->transform();
        // The halo starts from the card's own local scale and grows to one, beginning after the
        // same delay that reveals the card.
        halo->setLocalScale(card.transform()->localScale());
        _halo = engine::Tweens::Scale(halo, engine::Vector3::one(), kHaloSeconds);
        _halo->SetDelay(delay);
    }
    std::weak_ptr<VLogic> weak = weak_from_this();
    std::weak_ptr<VLogic> cardAlive = card.weak_from_this();
    // The raw pointer is used only while the weak reference beside it still holds, since the card
    // may be gone before the delay ends.
    MPokerCardView* shown = &card;
    _show = engine::Tweens::DelayedCall(
        delay,
        [this, weak, cardAlive, shown] {
            if (weak.expired() || isDestroyed() || !_view) return;
            if (!cardAlive.expired() && shown->sceneobject() != nullptr)
                shown->sceneobject()->SetActive(true);
            Show(_view->par_glow, true);
            Show(_view->par_trail, true);
        },
        true);
}

void EffectFlyPoker::DoDestroy() {
    // Both tweens are stopped before the base class gives the component up, or they would go on
    // changing nodes this effect no longer owns. Either may be null when the view or the halo was
    // not bound.
    if (_show) _show->Kill();
    if (_halo) _halo->Kill();
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
