// An axis-aligned 2D rectangle by position (its minimum corner) and size.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Stores a minimum corner and a size, and works out the far edges and the centre from them on each
// call, so changing x moves the whole rectangle and keeps its width. Contains and Overlaps treat
// the far edges as outside, so rectangles laid side by side do not both claim a point on their
// shared edge.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        // Edges 1, 2, 4, 6 give size (3, 4). They are not sorted: swapped edges give a negative
        // size, and Contains is then false for every point.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

    // Minimum edges inclusive, maximum edges exclusive.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons, so rectangles that merely touch at an edge do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline bool Approximately(const Rect& a, const Rect& b, float tolerance = 1e-4f) {
    return Approximately(a.position(), b.position(), tolerance) &&
           Approximately(a.size(), b.size(), tolerance);
}

}  // namespace engine
