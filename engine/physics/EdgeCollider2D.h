#pragma once
// An open line of points (a ground line, a slope, a chain of segments); it collides on both sides
// and bodies slide across its joints without catching.
#include "engine/physics/Collider.h"

namespace eng {

class EdgeCollider2D : public Collider {
    ENG_COMPONENT(EdgeCollider2D)
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace eng
