// Three-component float vector (positions, directions, scales, Euler angles).
#pragma once

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"

namespace engine {

// Value type for 3D arithmetic, which the quaternion and matrix code builds on. Its named axes fix
// the convention used there: x is right, y is up and z is forward. Operators return new vectors,
// and the length-based helpers go through sqrMagnitude. normalized() reports a missing direction
// as exact zero instead of failing, and callers test for that.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vector2 does not turn into a 3D vector unnoticed.
    constexpr explicit Vector3(Vector2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector2 xy() const { return {x, y}; }
    // There is no range check: every index other than 0 and 1 selects z.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        const float m = magnitude();
        // (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). Anything no longer than 1e-5 gives exact
        // zero; AngleAxis and LookRotation compare with zero() to catch this, so the result must
        // not become merely small.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // The order of the operands sets the sign: right x up is forward, and up x forward is
        // right, while swapping them negates the result. LookRotation depends on this to get its
        // right-hand axis.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    // Angle between two directions in degrees.
    static float Angle(const Vector3& a, const Vector3& b) {
        // One root of the product replaces two separate lengths.
        const float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        // If either vector is almost zero the angle is undefined, and 0 is returned instead of
        // dividing.
        if (denom < 1e-15f) return 0;
        // Rounding can take the ratio just past 1 for parallel vectors, where acos would return
        // NaN. For (1, 0, 0) and (0, 2, 0) the ratio is 0 / 2, giving 90 degrees.
        return std::acos(Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * kRadToDeg;
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Clamp01(t));
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
        const Vector3 d = target - current;
        const float m = d.magnitude();
        // Returning target itself when it is within reach ends the movement exactly on it. The m
        // == 0 test keeps a negative maxDistance from leading to 0 / 0.
        return m <= maxDistance || m == 0 ? target : current + d / m * maxDistance;
    }
};

inline bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

}  // namespace engine
