// Box colliders in the shared trigger space.
#include "framework/toolkit/BoxCollider.h"

#include <cmath>
#include <map>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/BoxTriggers.h"
#include "engine/time/Time.h"

namespace Qel::Wyx {

// Registers each enabled collider in the shared trigger space under an id and keeps a map from id
// back to collider. Frame pushes the current box into the space, and the first LateFrame of a
// frame steps it. StepSpace turns the id pairs it gets back into enter and exit events on both
// colliders.
ENGINE_TYPE_DEFINE(BoxCollider, "Qel.Wyx.BoxCollider")

namespace {

std::map<int32_t, engine::Handle<BoxCollider>>& Colliders() {
    static std::map<int32_t, engine::Handle<BoxCollider>> colliders;
    return colliders;
}

// Starts at -1, which no frame count equals, so the very first frame is stepped too.
int32_t g_steppedFrame = -1;

}  // namespace

engine::Bounds BoxCollider::worldBounds() const {
    const engine::Transform* tf = sceneObject()->transform();
    const engine::Vector3 scale = tf->lossyScale();
    // The object's rotation moves the centre but does not turn the box. The absolute values keep a
    // mirrored object's size positive: size (1, 2, 1) at scale (-2, 3, 1) gives (2, 6, 1).
    return {tf->TransformPoint(center),
            {std::abs(size.x * scale.x), std::abs(size.y * scale.y), std::abs(size.z * scale.z)}};
}

void BoxCollider::Enabled() {
    id_ = engine::BoxTriggers::Shared().Add(worldBounds(), isTrigger);
    Colliders()[id_] = engine::Handle<BoxCollider>(this);
}

void BoxCollider::Frame() {
    if (id_ != 0) engine::BoxTriggers::Shared().Move(id_, worldBounds(), isTrigger);
}

void BoxCollider::LateFrame() {
    if (g_steppedFrame == engine::Time::frameCount()) return;
    g_steppedFrame = engine::Time::frameCount();
    StepSpace();
}

void BoxCollider::Disabled() {
    // An id of 0 means not registered, so a second call has nothing to remove.
    if (id_ == 0) return;
    engine::BoxTriggers::Shared().Remove(id_);
    Colliders().erase(id_);
    id_ = 0;
}

void BoxCollider::StepSpace() {
    for (const auto& contact : engine::BoxTriggers::Shared().Step()) {
        // Looked up afresh for each contact, because a handler run for an earlier one may have
        // disabled a collider and so erased its id.
        auto& colliders = Colliders();
        const auto a = colliders.find(contact.a);
        const auto b = colliders.find(contact.b);
        if (a == colliders.end() || b == colliders.end()) continue;
        BoxCollider* first = a->second.get();
        BoxCollider* second = b->second.get();
        if (!first || !second) continue;
        auto& firstEvent = contact.entered ? first->onTriggerEnter : first->onTriggerExit;
        auto& secondEvent = contact.entered ? second->onTriggerEnter : second->onTriggerExit;
        firstEvent(second);
        secondEvent(first);
    }
}

void BoxCollider::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    // id_ and the event handlers are not copied here; the copy gets its own id when it is enabled.
    auto& target = static_cast<BoxCollider&>(copy);
    target.center = center;
    target.size = size;
    target.isTrigger = isTrigger;
}

}  // namespace Qel::Wyx
