/*
 * Builds rotations from Euler angles, an axis and angle, or directions, reads them back, and
 * blends between them. Rotations made from directions pass through a matrix basis or a half-angle
 * shortcut, and the clamped and step-limited blends end in SlerpUnclamped or LerpUnclamped.
 * Reading out angles normalises first, but the point rotation, Angle and the blends use their
 * input as it stands and so expect unit quaternions. Since q and -q are the same rotation, Angle
 * and the blends allow for the sign of the dot product.
 */
#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Beyond this |sin(pitch)| the pitch is taken as exactly +-90 degrees and the roll folded into
// the yaw, since the two turn about the same axis there.
constexpr double kGimbalLimit = 0.999999;

// fmod keeps the sign of its first argument, so negative remainders are shifted up: -90 gives 270,
// and 725 gives 5.
double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    return wrapped;
}

float WrapDegreesToFloat(double degrees) {
    const float wrapped = static_cast<float>(WrapDegrees(degrees));
    // A tiny negative angle wraps to a value that rounds up to 360 in float.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose matrix has the three orthonormal columns.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // For a rotation the trace is 4w² - 1. Each branch takes a root for a component that is safely
    // away from zero, and s is four times that component, so the divisions stay stable. Identity
    // has trace 3, s = 4 and w = 1; a half turn about x has trace -1, takes the m00 branch with s
    // = 4 and gives x = 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

Vector3 Quaternion::eulerAngles() const {
    // The matrix terms below hold only for a unit quaternion. They are worked out in double to
    // limit rounding near the pitch poles.
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // m12 is -sin(pitch). Rounding can push it just past 1, where asin would return NaN.
    const double sinPitch = std::clamp(-m12, -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (std::fabs(sinPitch) < kGimbalLimit) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Roll stays 0 and yaw carries the combined turn, so Euler(90, 30, 10) reads back as about
        // (90, 20, 0): the same rotation, but not the same angles.
        yaw = std::atan2(-m20, m00);
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegreesToFloat(pitch * toDegrees), WrapDegreesToFloat(yaw * toDegrees),
            WrapDegreesToFloat(roll * toDegrees)};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // The guard avoids dividing by zero. A NaN length fails the comparison, so NaN components stay
    // NaN instead of becoming identity.
    if (length < Mathf::Epsilon) return identity;
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float cosine = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // w is the cosine of half the angle, so the result runs from 0 to 360 and is not reduced to
    // the shorter turn: w = -0.5 gives 240.
    angle = 2.0f * std::acos(cosine) * Mathf::Rad2Deg;
    const float sine = std::sqrt(1.0f - cosine * cosine);
    // The vector part has length sine. Near 0 or 360 degrees it vanishes and no axis is defined,
    // so a fixed one is returned instead of dividing by almost zero.
    axis = sine < 0.000001f ? Vector3::right : Vector3(q.x, q.y, q.z) / sine;
}

bool Quaternion::Equals(const Quaternion& other) const {
    return Mathf::SameValue(x, other.x) && Mathf::SameValue(y, other.y) &&
           Mathf::SameValue(z, other.z) && Mathf::SameValue(w, other.w);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Quaternions hold half angles: Euler(0, 90, 0) gives about (0, 0.707, 0, 0.707).
    const float halfX = x * Mathf::Deg2Rad * 0.5f;
    const float halfY = y * Mathf::Deg2Rad * 0.5f;
    const float halfZ = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(halfX), cx = std::cos(halfX);
    const float sy = std::sin(halfY), cy = std::cos(halfY);
    const float sz = std::sin(halfZ), cz = std::cos(halfZ);
    // yaw * pitch * roll, written out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    if (axis.sqrMagnitude() < Mathf::Epsilon) return identity;
    // The axis may have any length; without this division the result would not be a unit
    // quaternion.
    const Vector3 unit = axis / axis.magnitude();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float sine = std::sin(half);
    return {unit.x * sine, unit.y * sine, unit.z * sine, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    if (forward.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) {
        Log::Info("Look rotation viewing vector is zero");
        return identity;
    }
    const Vector3 front = forward.normalized();
    const Vector3 side = Vector3::Cross(upwards, front);
    // A zero upwards also gives a zero cross product and takes this path.
    if (side.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) {
        // Upwards is parallel to forward: any roll will do, take the shortest turn.
        return FromToRotation(Vector3::forward, front);
    }
    const Vector3 right = side.normalized();
    // Up is recomputed from front and right, so upwards need not be perpendicular to forward,
    // while FromBasis still gets an orthonormal basis.
    return FromBasis(right, Vector3::Cross(front, right), front);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from == Vector3::zero || to == Vector3::zero) return identity;
    const float cosine = Vector3::Dot(from, to);
    if (cosine >= 1.0f - kEpsilon) return identity;
    // For opposite directions the cross product vanishes and gives no axis, so this makes a half
    // turn about a perpendicular one. The second cross product covers from lying along x, where
    // the first is zero too.
    if (cosine <= -1.0f + kEpsilon) {
        Vector3 axis = Vector3::Cross(Vector3::right, from);
        if (axis.sqrMagnitude() < kEpsilon) axis = Vector3::Cross(Vector3::up, from);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(from, to);
    // The cross product with 1 + cosine is the half-angle quaternion up to scale, so no
    // trigonometry is needed. From +x to +y it is (0, 0, 1, 1), which normalises to 90 degrees
    // about z.
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Rotations less than
    // about 0.16 degrees apart give exactly 0, which RotateTowards tests for.
    return cosine > 1.0f - kEpsilon ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    // Negating b keeps its rotation but puts it on the nearer side, so the blend takes the shorter
    // arc.
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // Near 1 the sine below approaches zero and the weights lose precision; a linear blend is
    // almost identical over so small an arc.
    if (cosine > 0.9995f) return LerpUnclamped(a, end, t);
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    // With theta at 60 degrees and t = 0.5 both weights are about 0.577. A t outside 0 to 1
    // extrapolates along the arc.
    const float weightA = std::sin((1.0f - t) * theta) / sine;
    const float weightB = std::sin(t * theta) / sine;
    return Quaternion(a.x * weightA + end.x * weightB, a.y * weightA + end.y * weightB,
                      a.z * weightA + end.z * weightB, a.w * weightA + end.w * weightB)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning to exactly lets repeated steps finish on the target, and avoids dividing by zero.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is capped, so a
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    // Expands the quaternion into its rotation matrix without normalising, so a non-unit rotation
    // also distorts the point.
    const float x2 = rotation.x * 2.0f, y2 = rotation.y * 2.0f, z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
    const float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
    const float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

}  // namespace engine
