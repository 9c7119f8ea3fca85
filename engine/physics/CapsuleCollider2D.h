#pragma once
// A capsule collider: a `size` box with its short sides rounded, standing up or lying down.
#include "engine/physics/Collider.h"
#include "engine/physics/PropertyField.h"

namespace eng {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider {
    ENG_COMPONENT(CapsuleCollider2D)
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D value);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const override;

private:
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

} // namespace eng
