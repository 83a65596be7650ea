// Four-component float vector (matrix columns, material parameters).
#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// Four-component value type whose main work here is carrying homogeneous coordinates through
// Matrix4x4. MultiplyPoint widens a Vector3 with w = 1, multiplies, then takes xyz() and divides
// by w itself.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // With w = 1 a matrix's translation column applies in full; the default of 0 leaves it out, as
    // suits a direction.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Drops w without dividing by it.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    // The matrix product fills its result through this reference, one row at a time. Every index
    // other than 0, 1 and 2 selects w.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float magnitude() const { return std::sqrt(Dot(*this, *this)); }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vector4&) const = default;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // t is clamped here, so the result does not go beyond a or b.
        return a + (b - a) * Clamp01(t);
    }
};

}  // namespace engine
