/*
 * Describes a rectangle collider as one four-cornered polygon, rebuilt when its size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider2D, [](Fields<BoxCollider2D>& f) {
    Collider::ReflectCollider(f);
    PropertyField(f, "size", &BoxCollider2D::SetSize);
});

void BoxCollider2D::SetSize(Vector2 value) {
    // The sign is dropped before the comparison, so going from 2 to -2 rebuilds nothing.
    value = {std::fabs(value.x), std::fabs(value.y)};
    if (size_ == value) return;
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const {
    // Corners are mapped one by one, so rotation and skew in toBody carry over.
    Vector2 h = size_ * 0.5f;
    Vector2 o = offset();
    out.push_back(ShapeDef::Polygon({toBody.Apply(o + Vector2{-h.x, -h.y}), toBody.Apply(o + Vector2{h.x, -h.y}),
                                     toBody.Apply(o + Vector2{h.x, h.y}), toBody.Apply(o + Vector2{-h.x, h.y})}));
}

} // namespace eng
