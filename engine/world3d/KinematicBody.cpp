// Kinematic bodies: axis by axis against the static boxes.
#include "engine/world3d/KinematicBody.h"

#include <algorithm>

#include "engine/object/CloneMap.h"
#include "engine/object/Transform.h"
#include "engine/world3d/StaticBox.h"

namespace engine {

ENGINE_TYPE_DEFINE(KinematicBody, "Engine.KinematicBody")

namespace {

// Strictly overlapping: a body resting on a face is outside.
bool Overlaps(const Vector3& lo, const Vector3& hi, const Bounds& box) {
    constexpr float kSkin = 1e-4f;
    const Vector3 blo = box.min(), bhi = box.max();
    return lo.x < bhi.x - kSkin && hi.x > blo.x + kSkin && lo.y < bhi.y - kSkin && hi.y > blo.y + kSkin &&
           lo.z < bhi.z - kSkin && hi.z > blo.z + kSkin;
}

float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

Vector3 KinematicBody::Move(const Vector3& delta) {
    Transform* t = transform();
    const Vector3 start = t->position();
    Vector3 at = start;
    const Vector3 half = size * 0.5f;
    for (const int axis : {0, 2, 1}) {
        Vector3 step = delta;
        const float want = Axis(step, axis);
        if (want == 0) continue;
        Vector3 next = at;
        Axis(next, axis) += want;
        for (const StaticBox* box : StaticBox::EnabledBoxes()) {
            if (!box->sceneObject()->activeInHierarchy()) continue;
            const Bounds b = box->worldBounds();
            if (!Overlaps(next - half, next + half, b)) continue;
            // Already inside (placed there): let it leave, never push it deeper.
            if (Overlaps(at - half, at + half, b)) continue;
            Vector3 lo = b.min(), hi = b.max();
            Vector3 h = half;
            Axis(next, axis) = want > 0 ? Axis(lo, axis) - Axis(h, axis) : Axis(hi, axis) + Axis(h, axis);
        }
        at = next;
    }
    t->setPosition(at);
    return at - start;
}

void KinematicBody::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    static_cast<KinematicBody&>(copy).size = size;
}

}  // namespace engine
