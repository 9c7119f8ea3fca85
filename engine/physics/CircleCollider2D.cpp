/*
 * Describes a circle collider as one Box2D circle, rebuilt when its radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

ENG_REGISTER_COMPONENT(CircleCollider2D, [](Fields<CircleCollider2D>& f) {
    Collider::ReflectCollider(f);
    PropertyField(f, "radius", &CircleCollider2D::SetRadius);
});

void CircleCollider2D::SetRadius(float value) {
    value = std::fabs(value);
    if (radius_ == value) return;
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const {
    // A circle cannot become an ellipse, so the longer axis wins: radius 0.5 under scale (2, 1)
    // becomes 1.
    float scale = std::max(toBody.ex.Magnitude(), toBody.ey.Magnitude());
    out.push_back(ShapeDef::Circle(toBody.Apply(offset()), radius_ * scale));
}

} // namespace eng
