#pragma once
// A filled outline in its object's space (convex or not), drawn in one colour; covers and terrain fills.
// Without points it is a 1 x 1 square.
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class SpriteShapeRenderer : public Renderer {
    ENG_COMPONENT(SpriteShapeRenderer)
public:
    Color color = Color::White();
    std::vector<Vector2> points; // outline in local units

    void Draw(RenderContext& context) override;
    bool ComputeBounds(Rect& out) const override;

private:
    const std::vector<Vector2>& Outline() const;
    std::vector<Vector2> triangulatedFrom_;
    std::vector<Vector2> triangles_;
};

} // namespace eng
