/*
 * Implements the rotation maths: building quaternions from an axis or Euler angles, combining and
 * applying them, reading angles back and interpolating. Euler and EulerAngles must keep the same
 * axis order, or a round trip would give another rotation. Angles are degrees at the interface and
 * radians inside.
 */
#include "engine/core/Math.h"

namespace eng {

// Quaternions store the half angle: 90 degrees about Y gives about (0, 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // Applied Z first, then X, then Y: q = qy * qx * qz.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

// Hamilton product; a * b applies b first, then a.
Quaternion Quaternion::operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
}

// Shortcut for q * v * inverse(q) with two cross products; it holds for unit quaternions.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

namespace {
float NormalizeAngle(float deg) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below; results a hair under 360 snap
    // to 0.
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    if (deg >= 359.9995f) deg = 0;
    return deg;
}
} // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the Y * X * Z order.
    float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // With X near 90 or -90 degrees, Y and Z turn about the same axis. Z is set to 0 and Y takes
    // the whole turn: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(kPi / 2, sinX);
        ey = 2.0f * std::atan2(y, w);
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    }
    return {NormalizeAngle(ex * kRad2Deg), NormalizeAngle(ey * kRad2Deg), NormalizeAngle(ez * kRad2Deg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b takes the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations would divide by a sine close to zero, so they are blended linearly
    // and rescaled to unit length.
    if (dot > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / m, r.y / m, r.z / m, r.w / m};
    }
    float theta = std::acos(dot);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float dot = Clamp(Vector3::Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of b's direction perpendicular to a's. It vanishes for parallel or opposite
    // vectors, which leave no plane to turn in, so those fall back to Lerp.
    Vector3 rel = (nb - na * dot).Normalized();
    if (rel.SqrMagnitude() < 1e-12f) return Vector3::Lerp(a, b, t);
    Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the direction turns 45 degrees and the length is 3,
    // giving about (2.12, 2.12, 0).
    return dir * Lerp(la, lb, t);
}

} // namespace eng
