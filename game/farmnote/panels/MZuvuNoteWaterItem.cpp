// The water drop of a challenge claim.
#include "game/farmnote/panels/MZuvuNoteWaterItem.h"

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"

namespace Lurix {

// Two tweens of equal length run on a pooled copy, one moving it and one shrinking it, and the end
// of the move ends the flight. The completion handler and DoDestroy share one Flight record, and
// whichever runs first marks it so that the other leaves the copy alone. The handler captures that
// record and not the object, so it can still run after the object is gone.
ENGINE_TYPE_DEFINE(MZuvuNoteWaterItem, "Lurix.MZuvuNoteWaterItem")

MZuvuNoteWaterItem::MZuvuNoteWaterItem(engine::SceneObject* parent, engine::Vector2 startPos,
                                       engine::Vector2 endPos, float flightTime)
    : MPoolUIComponent(kTemplateName, parent), _flight(std::make_shared<Flight>()) {
    engine::RectTransform* rect = recttransform();
    if (rect == nullptr) return;
    _flight->copy = sceneobject();
    rect->setAnchoredPosition(startPos);
    rect->setLocalScale(engine::Vector3::one() * kStartScale);
    engine::Tweens::Scale(rect, 1.0f, flightTime);
    engine::Tweens::AnchorPos(rect, endPos, flightTime)->OnComplete([flight = _flight] {
        if (flight->landed) return;
        flight->landed = true;
        engine::SceneObject* copy = flight->copy.get();
        // Full size is set outright, so the copy enters the pool at scale 1 even if the scale
        // tween has not made its last step.
        if (copy != nullptr) copy->transform()->setLocalScale(engine::Vector3::one());
        if (const auto panel = V::Panel<MZuvuNotePanel>()) panel->RollItemNum();
        if (!flight->destroyed && copy != nullptr) {
            flight->destroyed = true;
            if (const auto pool = V::Pool<VComponentPool>()) pool->RetrieveInstance(copy, false);
        }
    });
}

void MZuvuNoteWaterItem::DoDestroy() {
    if (_flight && _flight->destroyed) {
        // Given back on arrival: the copy may serve another drop by now.
        _sceneobject = nullptr;
        _recttransform = nullptr;
    } else if (engine::RectTransform* rect = recttransform()) {
        engine::Tweens::Kill(rect);
    }
    // With landed set, a completion that still arrives returns before it rolls the count or pools
    // the copy.
    if (_flight) {
        _flight->destroyed = true;
        _flight->landed = true;
    }
    MPoolUIComponent::DoDestroy();
}

}  // namespace Lurix
