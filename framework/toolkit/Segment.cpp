// Boundary segments.
#include "framework/toolkit/Segment.h"

#include <algorithm>

namespace Qel::Wyx::Boundaries {

// Describes the box that stands on the line from start to end: its size, its centre and its turn.
// With parallel set, length and direction are taken from copies of the ends put at the lower
// height.
void Segment::Lowered(engine::Vector3& a, engine::Vector3& b) const {
    a = start;
    b = end;
    const float low = std::min(a.y, b.y);
    a.y = low;
    b.y = low;
}

engine::Vector3 Segment::GetSize(float height, float depth) const {
    return {engine::Vector3::Distance(start, end), height, depth};
}

engine::Vector3 Segment::GetSize(float height, float depth, bool parallel) const {
    if (!parallel) return GetSize(height, depth);
    // From (0, 0, 0) to (3, 4, 0) the length is 3 here, where the plain overload gives 5.
    engine::Vector3 a, b;
    Lowered(a, b);
    return {engine::Vector3::Distance(a, b), height, depth};
}

engine::Vector3 Segment::GetCenter(float height, float depth, DepthAnchorTypes depthAnchor) const {
    float z = 0;
    // With depth 2, Left moves the centre to z = 1, Right to z = -1, and Middle leaves it at 0.
    if (depthAnchor == DepthAnchorTypes::Left) z = depth / 2;
    if (depthAnchor == DepthAnchorTypes::Right) z = -depth / 2;
    return {0, height / 2, z};
}

engine::Quaternion Segment::GetYAxisRotation(bool parallel) const {
    engine::Vector3 a = start, b = end;
    if (parallel) Lowered(a, b);
    const engine::Vector3 direction = a - b;
    // Ends that coincide, perhaps only once lowered, leave no direction to normalize.
    if (direction.magnitude() < 1e-6f) return engine::Quaternion::identity();
    return engine::Quaternion::LookRotation(direction.normalized());
}

engine::Vector3 Segment::RotateAroundPoint(const engine::Vector3& point, const engine::Vector3& pivot,
                                           const engine::Quaternion& rotation) {
    return rotation * (point - pivot) + pivot;
}

}  // namespace Qel::Wyx::Boundaries
