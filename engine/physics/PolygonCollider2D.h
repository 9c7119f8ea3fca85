#pragma once
// A collider of one closed outline of points (convex or not) around `offset`.
#include <array>

#include "engine/physics/Collider.h"

namespace eng {

class PolygonCollider2D : public Collider {
    ENG_COMPONENT(PolygonCollider2D)
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value);

    // Splits a simple outline into triangles (ear clipping); counter-clockwise output.
    static std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> outline);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace eng
