#pragma once
// A 2D affine map (two columns and a translation): how a transform places shapes in the plane.
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

class Transform;

struct Affine2 {
    Vector2 ex{1, 0};
    Vector2 ey{0, 1};
    Vector2 t{0, 0};

    Vector2 Apply(Vector2 p) const { return ex * p.x + ey * p.y + t; }
    Vector2 ApplyVector(Vector2 v) const { return ex * v.x + ey * v.y; }
    Affine2 operator*(const Affine2& o) const { return {ApplyVector(o.ex), ApplyVector(o.ey), Apply(o.t)}; }
    float Determinant() const { return ex.x * ey.y - ey.x * ex.y; }
    bool IsFinite() const {
        return std::isfinite(ex.x) && std::isfinite(ex.y) && std::isfinite(ey.x) && std::isfinite(ey.y) &&
            std::isfinite(t.x) && std::isfinite(t.y);
    }
    bool NearlyEquals(const Affine2& o, float eps) const {
        return std::fabs(ex.x - o.ex.x) <= eps && std::fabs(ex.y - o.ex.y) <= eps && std::fabs(ey.x - o.ey.x) <= eps &&
            std::fabs(ey.y - o.ey.y) <= eps && std::fabs(t.x - o.t.x) <= eps && std::fabs(t.y - o.t.y) <= eps;
    }

    // A rotation by `radians` followed by a move to `position`.
    static Affine2 Rigid(Vector2 position, float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, position};
    }
    // The inverse map; a flattened map (no area) gives the identity.
    Affine2 Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        Vector2 ix{ey.y / det, -ex.y / det}, iy{-ey.x / det, ex.x / det};
        Affine2 inv{ix, iy, {}};
        inv.t = -inv.ApplyVector(t);
        return inv;
    }
    // The world map of a transform, its scale and mirroring included, projected on the x-y plane.
    static Affine2 OfTransform(const Transform& transform);
};

// Where a body stands: the map's origin and the angle of its up axis (mirroring about y keeps the angle).
struct Pose2 {
    Vector2 position;
    float angle = 0; // radians

    static Pose2 Of(const Affine2& m) {
        float a = (m.ey.x != 0 || m.ey.y != 0) ? std::atan2(-m.ey.x, m.ey.y) : std::atan2(m.ex.y, m.ex.x);
        return {m.t, a};
    }
    bool NearlyEquals(const Pose2& o, float eps) const;
};

// The difference of two angles wrapped to (-pi, pi].
float AngleDelta(float from, float to);

} // namespace eng
