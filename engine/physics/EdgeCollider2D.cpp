/*
 * Gives the physics code an open chain through the points, moved by the collider's offset and then
 * into body space; setting new points reports a shape change.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace eng {

ENG_REGISTER_COMPONENT(EdgeCollider2D, [](Fields<EdgeCollider2D>& f) {
    Collider::ReflectCollider(f);
    PropertyField(f, "points", &EdgeCollider2D::SetPoints);
});

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const {
    // One point makes no segment, so the collider then has no shape.
    if (points_.size() < 2) return;
    std::vector<Vector2> pts;
    pts.reserve(points_.size());
    for (Vector2 p : points_) pts.push_back(toBody.Apply(p + offset()));
    out.push_back(ShapeDef::Chain(std::move(pts)));
}

} // namespace eng
