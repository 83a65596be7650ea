// Kinematic bodies: axis by axis against the static boxes.
#include "engine/world3d/KinematicBody.h"

#include <algorithm>

#include "engine/object/CloneMap.h"
#include "engine/object/Transform.h"
#include "engine/world3d/StaticBox.h"

namespace engine {

ENGINE_TYPE_DEFINE(KinematicBody, "Engine.KinematicBody")

namespace {

constexpr float kSkin = 1e-4f;

float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

void SetAxis(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

// The body's box and the static box overlap on the two axes other than this one.
bool OverlapsAcross(const Vector3& at, const Vector3& half, const Bounds& box, int axis) {
    const Vector3 lo = box.min(), hi = box.max();
    for (int other = 0; other < 3; ++other) {
        if (other == axis) continue;
        const float c = Axis(at, other), h = Axis(half, other);
        if (c + h <= Axis(lo, other) + kSkin || c - h >= Axis(hi, other) - kSkin) return false;
    }
    return true;
}

}  // namespace

Vector3 KinematicBody::Move(const Vector3& delta) {
    Transform* t = transform();
    const Vector3 start = t->position();
    Vector3 at = start;
    const Vector3 half = size * 0.5f;
    for (const int axis : {0, 2, 1}) {
        const float want = Axis(delta, axis);
        if (want == 0) continue;
        const float from = Axis(at, axis), h = Axis(half, axis);
        float to = from + want;
        // Swept along the axis, so a long step cannot pass through a thin box.
        for (const StaticBox* box : StaticBox::EnabledBoxes()) {
            if (!box->sceneObject()->activeInHierarchy()) continue;
            const Bounds b = box->worldBounds();
            if (!OverlapsAcross(at, half, b, axis)) continue;
            const float lo = Axis(b.min(), axis), hi = Axis(b.max(), axis);
            // Already inside (placed there): let it leave, never hold it.
            if (from + h > lo + kSkin && from - h < hi - kSkin) continue;
            if (want > 0 && from + h <= lo + kSkin && to + h > lo) to = std::min(to, lo - h);
            if (want < 0 && from - h >= hi - kSkin && to - h < hi) to = std::max(to, hi + h);
        }
        SetAxis(at, axis, to);
    }
    t->setPosition(at);
    return at - start;
}

void KinematicBody::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    static_cast<KinematicBody&>(copy).size = size;
}

}  // namespace engine
