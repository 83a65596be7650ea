// A 4x4 float matrix in column-major order: translate-rotate-scale, inverse, points and vectors.
#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // m[column * 4 + row]
    std::array<float, 16> m{};

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& translation) {
        return TRS(translation, Quaternion::identity(), Vector3::one());
    }
    static Matrix4x4 Rotate(const Quaternion& rotation) {
        return TRS(Vector3::zero(), rotation, Vector3::one());
    }
    static Matrix4x4 Scale(const Vector3& scale) {
        return TRS(Vector3::zero(), Quaternion::identity(), scale);
    }
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);

    float operator()(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
    float& operator()(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;

    Matrix4x4 operator*(const Matrix4x4& rhs) const;
    Vector4 operator*(const Vector4& v) const;
    // A point with the projective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // A point by the affine part only (faster when the matrix has no projection).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // A direction: no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    // The inverse; the zero matrix when it has none.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
