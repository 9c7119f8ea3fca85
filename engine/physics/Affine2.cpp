/*
 * Builds a transform's world map from its parents and compares poses with angles wrapped around
 * the circle.
 */
#include "engine/physics/Affine2.h"

#include "engine/core/Transform.h"

namespace eng {

// Recurses to the root, so each parent's map is applied after its child's.
Affine2 Affine2::OfTransform(const Transform& transform) {
    Quaternion q = transform.localRotation();
    Vector3 s = transform.localScale();
    Vector3 p = transform.localPosition();
    Affine2 local{{s.x, 0}, {0, s.y}, {p.x, p.y}};
    if (!(q == Quaternion::Identity())) { // most objects are not turned: skip the rotation then
        Vector3 cx = q * Vector3{s.x, 0, 0};
        Vector3 cy = q * Vector3{0, s.y, 0};
        local.ex = {cx.x, cx.y};
        local.ey = {cy.x, cy.y};
    }
    return transform.parent() ? OfTransform(*transform.parent()) * local : local;
}

float AngleDelta(float from, float to) {
    // From 3.0 to -3.0 the raw difference is -6.0; adding a full turn gives about 0.28, the short
    // way round.
    float d = std::remainder(to - from, 2.0f * kPi);
    return d;
}

bool Pose2::NearlyEquals(const Pose2& o, float eps) const {
    return std::fabs(position.x - o.position.x) <= eps && std::fabs(position.y - o.position.y) <= eps &&
        std::fabs(AngleDelta(angle, o.angle)) <= eps;
}

} // namespace eng
