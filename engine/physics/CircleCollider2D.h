#pragma once
// A circle collider of `radius` centred at `offset`; the object's larger scale axis scales the radius.
#include "engine/physics/Collider.h"

namespace eng {

class CircleCollider2D : public Collider {
    ENG_COMPONENT(CircleCollider2D)
public:
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace eng
