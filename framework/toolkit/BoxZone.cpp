// Box zones.
#include "framework/toolkit/BoxZone.h"

#include "engine/assets/Material.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/toolkit/BoxCollider.h"
#include "framework/toolkit/Segment.h"

namespace Qel::Wyx::Zones {

// Reads the zone's shape from the box collider on the same object, which Created looks up once.
// Size and Vertices work from the collider's current fields on each call, so later changes to its
// size or centre show up. Without a collider both return zeros.
ENGINE_TYPE_DEFINE(BoxZone, "Qel.Wyx.Zones.BoxZone")

void BoxZone::Created() {
    m_boxCollider = sceneObject()->GetComponent<BoxCollider>();
    // Called for its side effect: the first zone creates the shared material now instead of at
    // first use.
    m_shader();
}

const std::shared_ptr<engine::Material>& BoxZone::m_shader() {
    static const auto material = std::make_shared<engine::Material>("Custom/TranspUnlit");
    return material;
}

engine::Vector3 BoxZone::Size() const {
    // This is the collider's own size, before the object's scale is applied.
    return m_boxCollider ? m_boxCollider->size : engine::Vector3::zero();
}

std::array<engine::Vector3, 8> BoxZone::Vertices() const {
    std::array<engine::Vector3, 8> corners{};
    if (!m_boxCollider) return corners;
    const engine::Vector3 half = m_boxCollider->size * 0.5f;
    const engine::Transform* tf = sceneObject()->transform();
    // The three low bits of i choose the sides: 1 for +x, 2 for +y, 4 for +z. With size (2, 4, 6)
    // centred on zero, corner 5 is (1, -2, 3).
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 local{m_boxCollider->center.x + ((i & 1) ? half.x : -half.x),
                                    m_boxCollider->center.y + ((i & 2) ? half.y : -half.y),
                                    m_boxCollider->center.z + ((i & 4) ? half.z : -half.z)};
        // The whole corner goes through the transform, so unlike BoxCollider::worldBounds the
        // result turns with the object.
        corners[static_cast<size_t>(i)] = tf->TransformPoint(local);
    }
    return corners;
}

engine::Vector3 BoxZone::RotateAroundPoint(const engine::Vector3& point, const engine::Vector3& pivot,
                                           const engine::Quaternion& rotation) {
    return Boundaries::Segment::RotateAroundPoint(point, pivot, rotation);
}

}  // namespace Qel::Wyx::Zones
