// Two-component float vector (rectangle positions, sizes, anchors).
#pragma once

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

// Plain value type for 2D arithmetic: operators return new vectors, and the compound forms assign
// the result of the plain ones. Length-based helpers go through sqrMagnitude and magnitude, and
// Lerp clamps t before calling LerpUnclamped. operator== compares exactly, so computed values are
// better compared with the free function Approximately.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // There is no range check: every index other than 0 selects y.
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float m = magnitude();
        // Vectors no longer than 1e-5 have no reliable direction and become exact zero, which also
        // avoids dividing by zero.
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        const Vector2 d = target - current;
        const float m = d.magnitude();
        // From (0, 0) to (3, 4) with maxDistance 1, m is 5 and the result is (0.6, 0.8). A target
        // within reach is returned exactly, so repeated steps arrive without overshooting. The m
        // == 0 test matters for a negative maxDistance, where the first test fails and d / m would
        // be 0 / 0.
        return m <= maxDistance || m == 0 ? target : current + d / m * maxDistance;
    }
};

inline bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-4f) {
    // Tests each component on its own, so the tolerance is a box around b and not a distance.
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace engine
