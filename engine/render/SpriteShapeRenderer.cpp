/*
 * Fills an outline with one colour. Draw keeps the outline's triangles in local space, moves each
 * corner to world and then screen space, and passes the list to the painter. Bounds and drawing
 * both start from Outline(), so they agree on the shape.
 */
#include "engine/render/SpriteShapeRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace eng {

ENG_REGISTER_COMPONENT(SpriteShapeRenderer, [](Fields<SpriteShapeRenderer>& f) {
    Renderer::ReflectRenderer(f);
    f("color", &SpriteShapeRenderer::color);
    f("points", &SpriteShapeRenderer::points);
});

// Fewer than three points enclose no area, so the static square takes their place.
const std::vector<Vector2>& SpriteShapeRenderer::Outline() const {
    static const std::vector<Vector2> square = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    return points.size() >= 3 ? points : square;
}

bool SpriteShapeRenderer::ComputeBounds(Rect& out) const {
    const auto& outline = Outline();
    const Transform& t = transform();
    bool first = true;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Vector2& p : outline) {
        Vector3 w = t.TransformPoint({p.x, p.y, 0});
        if (first) {
            x0 = x1 = w.x;
            y0 = y1 = w.y;
            first = false;
        }
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SpriteShapeRenderer::Draw(RenderContext& ctx) {
    const auto& outline = Outline();
    // The outline is compared by value, so edits to points are noticed without a call; moving the
    // object only projects the kept triangles again.
    if (outline != triangulatedFrom_) {
        triangulatedFrom_ = outline;
        shapes::Triangulate(outline, triangles_);
    }
    const Transform& t = transform();
    ctx.scratch.clear();
    for (const Vector2& p : triangles_) ctx.scratch.push_back(ctx.view.ToScreen(t.TransformPoint({p.x, p.y, 0})));
    ctx.painter.FillTriangles(ctx.scratch, color);
}

} // namespace eng
