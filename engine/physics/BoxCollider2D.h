#pragma once
// A rectangle collider of `size` centred at `offset` in the object's frame.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider2D : public Collider {
    ENG_COMPONENT(BoxCollider2D)
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const override;

private:
    Vector2 size_{1, 1};
};

} // namespace eng
