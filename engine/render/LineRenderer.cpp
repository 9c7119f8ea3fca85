/*
 * Turns a list of points into a strip of varying width and colour. Draw converts the points to
 * world space and interpolates the values per point, then DrawStrip builds one screen quad per
 * segment. ComputeBounds uses the same world points, so both follow useWorldSpace alike.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace eng {

ENG_REGISTER_COMPONENT(LineRenderer, [](Fields<LineRenderer>& f) {
    Renderer::ReflectRenderer(f);
    f("positions", &LineRenderer::positions);
    f("startWidth", &LineRenderer::startWidth);
    f("endWidth", &LineRenderer::endWidth);
    f("startColor", &LineRenderer::startColor);
    f("endColor", &LineRenderer::endColor);
    f("useWorldSpace", &LineRenderer::useWorldSpace);
    f("loop", &LineRenderer::loop);
    // One width or colour for the whole line.
    f.Custom("width", [](LineRenderer& l, const Json& j, LoadContext& ctx, std::string& e) {
        float w = 0;
        if (!ReadField(j, w, ctx, e)) return false;
        l.SetWidth(w);
        return true;
    });
    f.Custom("color", [](LineRenderer& l, const Json& j, LoadContext&, std::string& e) {
        Color c;
        // A value that cannot be read leaves both end colours unchanged.
        if (!ReadColor(j, c, e)) return false;
        l.SetColor(c);
        return true;
    });
});

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || static_cast<size_t>(index) >= positions.size()) {
        Log::Warning("LineRenderer on \"{}\": position {} is outside 0..{}", name(), index, positionCount() - 1);
        return;
    }
    positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= positions.size()) return {};
    return positions[static_cast<size_t>(index)];
}

Vector3 LineRenderer::World(size_t i) const {
    return useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
}

// Padding is half the larger width, with the sign dropped so a negative width cannot shrink the
// box. The closing segment of a loop joins two points already included, so it needs no extra work.
bool LineRenderer::ComputeBounds(Rect& out) const {
    if (positions.size() < 2) return false;
    float pad = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
    Vector3 first = World(0);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (size_t i = 1; i < positions.size(); ++i) {
        Vector3 w = World(i);
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    out = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
    return true;
}

void LineRenderer::Draw(RenderContext& ctx) {
    if (positions.size() < 2) return;
    std::vector<Vector3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    // A loop visits its first point twice. With 4 points n is 5: index 4 wraps to point 0 with t =
    // 1, so that point carries the start values first and the end values last.
    size_t n = positions.size() + (loop ? 1 : 0);
    for (size_t i = 0; i < n; ++i) {
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        pts.push_back(World(i % positions.size()));
        widths.push_back(Lerp(startWidth, endWidth, t));
        colors.push_back(Color::Lerp(startColor, endColor, t));
    }
    DrawStrip(ctx, pts, widths, colors);
}

void DrawStrip(RenderContext& ctx, const std::vector<Vector3>& points, const std::vector<float>& widths,
               const std::vector<Color>& colors) {
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        Vector2 d = Vector2{b.x - a.x, b.y - a.y}.Normalized();
        // Points that coincide in x and y give no direction to build a width across, so the
        // segment is skipped.
        if (d == Vector2{}) continue;
        // The direction turned by 90 degrees: along (1, 0) with width 0.2 the offset is (0, 0.1),
        // half the width to each side.
        Vector3 na{-d.y * widths[i] * 0.5f, d.x * widths[i] * 0.5f, 0};
        Vector3 nb{-d.y * widths[i + 1] * 0.5f, d.x * widths[i + 1] * 0.5f, 0};
        const Vector2 quad[4] = {ctx.view.ToScreen(a + na), ctx.view.ToScreen(b + nb), ctx.view.ToScreen(b - nb),
                                 ctx.view.ToScreen(a - na)};
        // A quad takes a single colour, so it gets the midpoint of its two ends; more points make
        // a finer gradient.
        ctx.painter.FillConvex(quad, Color::Lerp(colors[i], colors[i + 1], 0.5f));
        // A round joint so bends do not show gaps.
        if (i + 2 < points.size() && widths[i + 1] > 0) {
            float r = widths[i + 1] * 0.5f * ctx.view.pixelsPerUnit();
            if (r >= 1.5f) ctx.painter.FillEllipse(ctx.view.ToScreen(b), {r, r}, colors[i + 1]);
        }
    }
}

} // namespace eng
