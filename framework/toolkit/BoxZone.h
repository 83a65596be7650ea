// A zone on a box collider: its size and its eight corners in world space, and the display
// material (any unlit transparent one) shared by all box zones.
#pragma once

#include <array>
#include <memory>

#include "engine/math/Vector3.h"
#include "framework/toolkit/Zone.h"

namespace engine {
class Material;
class Quaternion;
}  // namespace engine

namespace Qel::Wyx::Zones {

class BoxZone : public Zone {
    ENGINE_TYPE(BoxZone, Zone)

  public:
    BoxZone() = default;

    BoxCollider* m_boxCollider = nullptr;

    engine::Vector3 Size() const;
    // Corners of the collider's box in world space; all zero without a collider.
    std::array<engine::Vector3, 8> Vertices() const;
    // Display only: the corners are what a drawing of the zone uses.
    void DrawMeshNow() const {}
    static engine::Vector3 RotateAroundPoint(const engine::Vector3& point, const engine::Vector3& pivot,
                                             const engine::Quaternion& rotation);
    static const std::shared_ptr<engine::Material>& m_shader();

  protected:
    void Created() override;
};

}  // namespace Qel::Wyx::Zones
