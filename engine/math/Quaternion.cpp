// Quaternion arithmetic.
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {

// Builds, converts, blends and applies rotations held as x, y, z, w. Euler and the half-turn case
// of FromToRotation go through AngleAxis, while LookRotation makes an orthonormal basis and hands
// it to FromBasis. Slerp and RotateTowards both end in SlerpUnclamped. Since q and -q are the same
// rotation, the blends, Angle and ToAngleAxis deal with the sign first. normalized() turns a
// near-zero quaternion into the identity, so code that calls it needs no check of its own.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 is still -90 here and becomes 270.
    if (d < 0) d += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    return d >= 360.0f ? 0.0f : d;
}

// A rotation from an orthonormal basis given as the columns of a rotation matrix.
Quaternion FromBasis(const Vector3& c0, const Vector3& c1, const Vector3& c2) {
    const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The four cases choose a component that is well away from zero, because s is four times that
    // component and divides the others. The identity has trace 3, so s = 4 and w = 1. A half turn
    // about x has trace -1 and m00 = 1, so the second case gives s = 4 and x = 1, where the first
    // would divide by zero.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const Quaternion qx = AngleAxis(xDegrees, Vector3::right());
    const Quaternion qy = AngleAxis(yDegrees, Vector3::up());
    const Quaternion qz = AngleAxis(zDegrees, Vector3::forward());
    // eulerAngles() unpicks exactly this order, so the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Rotation matrix entries needed to undo R = Ry * Rx * Rz.
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sx = Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) > 0.99999f) {
        // Looking straight up or down: z folds into y.
        ex = std::asin(sx);
        // At the pole only one combination of y and z can be recovered, so all of it goes to y.
        // Euler(90, 30, 10) comes back as about (90, 20, 0), which is the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0;
    } else {
        ex = std::asin(sx);
        // Both arguments carry the same factor cos(x), which is positive here and cancels out in
        // atan2. The same holds for z below.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    // A near-zero axis normalizes to exact zero and names no rotation, so the angle is ignored.
    if (n == Vector3::zero()) return identity();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    // Making w non-negative keeps the angle within 0 to 180. A turn of 270 degrees about up is
    // reported as 90 degrees about down.
    const Quaternion q = w < 0 ? Quaternion(-x, -y, -z, -w).normalized() : normalized();
    degrees = 2.0f * std::acos(Clamp(q.w, -1.0f, 1.0f)) * kRadToDeg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    // At almost no rotation the axis is undefined and s would divide by nearly zero, so a fixed
    // unit axis is returned.
    axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) {
        // Up parallel to forward: any perpendicular will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
    }
    // f and r are perpendicular unit vectors, so u already has unit length.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    const float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, leaving nothing to
    // normalize. Any perpendicular axis gives a valid half turn; the second choice serves when a
    // lies along x.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which normalizes to the
    // half-angle form. From right to up this is (0, 0, 1, 1), a 90 degree turn about z. If either
    // input is near zero, c and d are 0 and the result is the identity.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    // A negative dot product means b lies on the long way round; -b is the same rotation on the
    // short side.
    if (cosTheta < 0) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    // For nearly equal rotations sinTheta approaches 0 and the division below would break down.
    // Linear weights are close enough there, and the final normalize restores unit length.
    if (cosTheta > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        const float theta = std::acos(cosTheta);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                      a.w * wa + end.w * wb)
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Quaternion(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations would make the ratio below divide by zero.
    if (angle == 0) return to;
    // With 90 degrees to go and maxDegrees 30, t is 1/3. Only the upper end is capped, so a
    // negative maxDegrees turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // acos is very steep near 1: a dot product one float step below 1 would read as about 0.04
    // degrees, enough to fail the default tolerance of Approximately. Such values count as no
    // angle.
    return d > 0.9999999f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    // Dividing by the squared length gives a true inverse for quaternions that are not unit length
    // too.
    const float n = Dot(q, q);
    if (n < 1e-12f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

// Nothing is normalized here, so the quaternion must have unit length for v to keep its length.
Vector3 Quaternion::operator*(const Vector3& v) const {
    // v + 2w(q × v) + 2 q × (q × v)
    const Vector3 q(x, y, z);
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

bool Approximately(const Quaternion& a, const Quaternion& b, float toleranceDegrees) {
    return Quaternion::Angle(a, b) <= toleranceDegrees;
}

}  // namespace engine
