// An axis-aligned 3D box by centre and size.
#pragma once

#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// Stores a box as centre and full size, and derives the corners from them on demand. Growing goes
// the other way: Encapsulate takes the corners, widens them and has SetMinMax rebuild centre and
// size. Contains and Intersects compare corners axis by axis and rely on sizes that are not
// negative.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size_) : center(center_), size(size_) {}

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // Needs lo <= hi on each axis; they are not sorted here, and a negative size makes Contains
    // false for every point.
    constexpr void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    constexpr void Encapsulate(const Vector3& point) {
        const Vector3 lo = min();
        const Vector3 hi = max();
        // An x range of -1..1 and a point at 3 give -1..3, so centre 1 and size 4.
        SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
                  {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
    }
    constexpr void Encapsulate(const Bounds& other) {
        // Two opposite corners are enough, as they hold the extremes of all three axes.
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // Faces included.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Touching faces do not count.
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        // On one axis, 0..1 against 1..2 fails because 1 < 1 is false.
        return a.x < d.x && c.x < b.x && a.y < d.y && c.y < b.y && a.z < d.z && c.z < b.z;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
