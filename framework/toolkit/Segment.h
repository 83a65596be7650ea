// A wall segment of a boundary group: a line from start to end, turned into a box of the given
// height and depth standing on it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Qel::Wyx::Boundaries {

enum class DepthAnchorTypes : int32_t { Middle = 0, Left = 1, Right = 2 };

class Segment {
  public:
    std::string name;
    engine::Vector3 start;
    engine::Vector3 end;

    engine::Vector3 Midpoint() const { return (start + end) * 0.5f; }
    // (length, height, depth).
    engine::Vector3 GetSize(float height, float depth) const;
    // With parallel, the length is measured with both ends at the lower of their heights.
    engine::Vector3 GetSize(float height, float depth, bool parallel) const;
    engine::Vector3 GetCenter(float height, float depth, DepthAnchorTypes depthAnchor) const;
    // Looking along the direction from end to start; the identity when they coincide.
    engine::Quaternion GetYAxisRotation() const { return GetYAxisRotation(false); }
    engine::Quaternion GetYAxisRotation(bool parallel) const;
    static engine::Vector3 RotateAroundPoint(const engine::Vector3& point, const engine::Vector3& pivot,
                                             const engine::Quaternion& rotation);

  private:
    // Both ends lowered to the lower height.
    void Lowered(engine::Vector3& a, engine::Vector3& b) const;
};

}  // namespace Qel::Wyx::Boundaries
