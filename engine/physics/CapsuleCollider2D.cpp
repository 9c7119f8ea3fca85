/*
 * Describes a capsule as Box2D shapes and rebuilds them when its size or direction changes.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Listed in the order of the enum values, Vertical 0 and Horizontal 1.
const char* const kDirections[] = {"Vertical", "Horizontal"};
}

ENG_REGISTER_COMPONENT(CapsuleCollider2D, [](Fields<CapsuleCollider2D>& f) {
    Collider::ReflectCollider(f);
    PropertyField(f, "size", &CapsuleCollider2D::SetSize);
    EnumPropertyField(f, "direction", &CapsuleCollider2D::SetDirection, kDirections);
});

void CapsuleCollider2D::SetSize(Vector2 value) {
    value = {std::fabs(value.x), std::fabs(value.y)};
    if (size_ == value) return;
    size_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
    if (direction_ == value) return;
    direction_ = value;
    ShapeChanged();
}

// Two end circles and the box between them, as Box2D has no capsule of its own.
void CapsuleCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    Vector2 half = size_ * 0.5f;
    float radius = vertical ? half.x : half.y;
    // The default size of 0.5 by 1, standing up, gives radius 0.25 and reach 0.25.
    float reach = (vertical ? half.y : half.x) - radius; // from the centre to each end circle's centre
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
    // Circles cannot stretch, so only the scale across the capsule sizes them, while toBody places
    // their centres.
    float scale = (vertical ? toBody.ex : toBody.ey).Magnitude();
    Vector2 o = offset();
    // A capsule no longer than it is wide has no straight part, so one circle of the larger half
    // extent stands for it; at zero reach the polygon would have no area.
    if (reach <= 0) {
        out.push_back(ShapeDef::Circle(toBody.Apply(o), std::max(half.x, half.y) * scale));
        return;
    }
    out.push_back(ShapeDef::Circle(toBody.Apply(o + axis * reach), radius * scale));
    out.push_back(ShapeDef::Circle(toBody.Apply(o - axis * reach), radius * scale));
    out.push_back(ShapeDef::Polygon(
        {toBody.Apply(o - side * radius - axis * reach), toBody.Apply(o + side * radius - axis * reach),
         toBody.Apply(o + side * radius + axis * reach), toBody.Apply(o - side * radius + axis * reach)}));
}

} // namespace eng
