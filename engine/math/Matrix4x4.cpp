// Matrix arithmetic.
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Builds, combines and applies 4x4 float matrices that act on column vectors, so in a * b the
// right-hand matrix takes effect first. Elements are reached through operator()(row, column),
// except in the matrix product, which walks the column-major arrays directly. TRS and the
// projections fill in entries of a zero or identity matrix, with translation in column 3.
// MultiplyPoint goes through the Vector4 product to get w, while the cheaper point and vector
// forms read only the rows they need.
Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    // The formulas below hold for a unit quaternion only; any other length would leak into the
    // matrix as extra scale. A near-zero quaternion becomes the identity rotation here.
    const Quaternion n = q.normalized();
    const float xx = n.x * n.x, yy = n.y * n.y, zz = n.z * n.z;
    const float xy = n.x * n.y, xz = n.x * n.z, yz = n.y * n.z;
    const float wx = n.w * n.x, wy = n.w * n.y, wz = n.w * n.z;
    Matrix4x4 r;
    // Each column of the rotation is multiplied by one component of s, which equals translation *
    // rotation * scale without two matrix products. With no rotation and s = (2, 1, 1), the point
    // (1, 0, 0) goes to t + (2, 0, 0).
    r(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r(1, 0) = 2 * (xy + wz) * s.x;
    r(2, 0) = 2 * (xz - wy) * s.x;
    r(0, 1) = 2 * (xy - wz) * s.y;
    r(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r(2, 1) = 2 * (yz + wx) * s.y;
    r(0, 2) = 2 * (xz + wy) * s.z;
    r(1, 2) = 2 * (yz - wx) * s.z;
    r(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    r(3, 3) = 1;
    return r;
}

// Maps the box to -1..1 on each axis, looking down negative z: z = -zNear lands on -1 and z =
// -zFar on 1. With left 0 and right 800, x = 400 gives 400 * 2 / 800 - 1 = 0. The two bounds of
// each pair must differ, because their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    r(0, 0) = 2 / (right - left);
    r(1, 1) = 2 / (top - bottom);
    r(2, 2) = -2 / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    // The angle is the full vertical one, so half of it sets the y scale: 90 degrees gives tan 45
    // = 1 and f = 1. The x scale is this divided by aspect.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * kDegToRad / 2);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    // Copies -z into w, so the later divide by w shrinks distant points and brings z = -zNear to
    // -1 and z = -zFar to 1. Entry (3, 3) has to stay 0 for this, which is why r starts from zeros
    // and not from identity().
    r(3, 2) = -1;
    return r;
}

Vector4 Matrix4x4::GetColumn(int c) const {
    return {(*this)(0, c), (*this)(1, c), (*this)(2, c), (*this)(3, c)};
}
Vector4 Matrix4x4::GetRow(int r) const {
    return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
    // Each sum from zero in k's order, as a loop would add them (so the bits do not change), over
    // the plain arrays: products are asked for every object of every frame's picture.
    const float* x = m.data();
    const float* y = b.m.data();
    Matrix4x4 r;
    float* out = r.m.data();
    for (int col = 0; col < 4; ++col) {
        // One column of b gives the weights with which the four columns of this matrix are summed
        // into the same column of the result.
        const float* c = y + col * 4;
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            sum += x[row] * c[0];
            sum += x[4 + row] * c[1];
            sum += x[8 + row] * c[2];
            sum += x[12 + row] * c[3];
            out[col * 4 + row] = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] =
            (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1);
    // With w = 0 there is no finite point to divide down to, so the undivided xyz is returned.
    return r.w == 0 ? r.xyz() : r.xyz() / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
    }
    return r;
}

float Matrix4x4::determinant() const {
    const Matrix4x4& a = *this;
    float det = 0;
    // Each pass drops row 0 and column c, packs the other nine entries row by row into minor, and
    // adds that 3x3 determinant with alternating sign.
    for (int c = 0; c < 4; ++c) {
        // Cofactor expansion along the first row.
        float minor[9];
        int k = 0;
        for (int row = 1; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                if (col != c) minor[k++] = a(row, col);
            }
        }
        const float d3 = minor[0] * (minor[4] * minor[8] - minor[5] * minor[7]) -
                         minor[1] * (minor[3] * minor[8] - minor[5] * minor[6]) +
                         minor[2] * (minor[3] * minor[7] - minor[4] * minor[6]);
        det += (c % 2 == 0 ? 1.0f : -1.0f) * a(0, c) * d3;
    }
    return det;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double for stability.
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
            // The right half starts as the identity. Row operations that turn the left half into
            // the identity turn this half into the inverse.
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Only rows from col down compete for the pivot; those above already hold finished pivots.
        // Taking the largest magnitude keeps the division below from amplifying rounding errors.
        for (int r = col + 1; r < 4; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        // No usable pivot means the matrix is singular. The cutoff is absolute, so a uniform scale
        // of 1e-13 also returns the zero matrix.
        if (std::fabs(a[pivot][col]) < 1e-12) return zero();
        if (pivot != col) {
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        }
        const double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            // Subtracting the pivot row from itself would wipe it out.
            if (r == col) continue;
            // Kept in a local because the loop below overwrites a[r][col] while the factor is
            // still needed.
            const double f = a[r][col];
            if (f == 0) continue;
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out(r, c) = static_cast<float>(a[r][c + 4]);
    }
    return out;
}

}  // namespace engine
