// The card's shadow.
#include "game/play/views/MPokerShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "game/play/views/MPokerCardView.h"

namespace Lurix {

// Lays a shadow copy beside the card it keeps a pointer to. It starts hidden at the card's place;
// Track then recomputes its whole pose from the card's current transform and flip angle, so
// nothing accumulates between calls. Showing it and setting its sorting order are separate calls.
ENGINE_TYPE_DEFINE(MPokerShadow, "Lurix.MPokerShadow")

namespace {

// |angle| folded into 0..90: a card turned by 180 lies as flat as one not turned at all.
float Fold(float degrees) {
    // The sign is dropped first: -135 gives 45, 180 gives 0 and 270 gives 90.
    float a = std::fmod(std::fabs(degrees), 180.0f);
    return a > 90 ? 180 - a : a;
}

}  // namespace

MPokerShadow::MPokerShadow(MPokerCardView& target, engine::SceneObject* parent)
    : MPoolUIComponent(component_name, parent), _target(&target) {
    if (sceneobject() == nullptr) return;
    _canvas = sceneobject()->GetComponent<engine::Canvas>();
    if (recttransform() != nullptr)
        recttransform()->setSizeDelta(engine::Vector2(MPokerCardView::kWidth, MPokerCardView::kHeight));
    if (recttransform() != nullptr && target.recttransform() != nullptr)
        recttransform()->setLocalPosition(target.recttransform()->localPosition());
    sceneobject()->SetActive(false);
}

void MPokerShadow::setOrderInLayer(int32_t order) {
    if (_canvas) _canvas->setSortingOrder(order);
}

int32_t MPokerShadow::orderInLayer() const {
    return _canvas ? _canvas->sortingOrder() : 0;
}

void MPokerShadow::SetShown(bool shown) {
    if (sceneobject() != nullptr && sceneobject()->activeSelf() != shown) sceneobject()->SetActive(shown);
}

bool MPokerShadow::shown() const {
    return sceneobject() != nullptr && sceneobject()->activeSelf();
}

void MPokerShadow::Track() {
    engine::Transform* card = _target != nullptr ? _target->transform() : nullptr;
    engine::Transform* own = transform();
    if (card == nullptr || own == nullptr) return;
    const engine::Vector3 scale = card->localScale();
    // Scale 1.1 gives 0.4, 1.25 and above give 1, and a card at or below its normal size gives 0.
    _threshold = std::clamp((scale.y - 1) * 4, 0.0f, 1.0f);
    const engine::Vector3 euler = card->localEulerAngles();
    own->setLocalEulerAngles(engine::Vector3(0, 0, euler.z));
    const float a = Fold(_target->flipAngle() + euler.y);
    const float b = Fold(euler.x);
    const float lift = 1 + 0.2f * _threshold;
    // With no other turn, a flip angle of 90 gives width 0, 45 gives half, and 0 or 180 the full
    // width times lift.
    own->setLocalScale(engine::Vector3((90 - a) / 90 * scale.x * lift, (90 - b) / 90 * scale.y * lift, 1));
    own->setLocalPosition(card->localPosition() + _offsetPos * _threshold + engine::Vector3(5, 0, 0));
}

}  // namespace Lurix
