/*
 * Records where the object has been and draws those points as a strip. Advance ages the points,
 * drops the old ones and adds the current position; Draw gives each point a width and colour by
 * its age and leaves the strip itself to DrawStrip.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace eng {

ENG_REGISTER_COMPONENT(TrailRenderer, [](Fields<TrailRenderer>& f) {
    Renderer::ReflectRenderer(f);
    f("time", &TrailRenderer::time);
    f("startWidth", &TrailRenderer::startWidth);
    f("endWidth", &TrailRenderer::endWidth);
    f("startColor", &TrailRenderer::startColor);
    f("endColor", &TrailRenderer::endColor);
    f("minVertexDistance", &TrailRenderer::minVertexDistance);
    f("emitting", &TrailRenderer::emitting);
    f.Custom("width", [](TrailRenderer& t, const Json& j, LoadContext& ctx, std::string& e) {
        float w = 0;
        if (!ReadField(j, w, ctx, e)) return false;
        // A single width means a taper from that value down to nothing.
        t.startWidth = w;
        t.endWidth = 0;
        return true;
    });
});

void TrailRenderer::Advance(float dt) {
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    // Ageing comes first, so a trail that has stopped emitting still dies out.
    if (!emitting) return;
    Vector3 here = transform().position();
    // The lower limit keeps an object at rest from adding a point on each call when
    // minVertexDistance is 0.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= std::max(minVertexDistance, 1e-4f))
        points_.push_back({here, 0});
}

bool TrailRenderer::ComputeBounds(Rect& out) const {
    if (points_.empty()) return false;
    Vector3 here = transform().position();
    float x0 = here.x, x1 = here.x, y0 = here.y, y1 = here.y;
    for (const Point& p : points_) {
        x0 = std::min(x0, p.position.x);
        x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y);
        y1 = std::max(y1, p.position.y);
    }
    // Half the widest end covers the strip's sides: widths 0.1 and 0 pad by 0.05.
    float pad = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
    out = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
    return true;
}

void TrailRenderer::Draw(RenderContext& ctx) {
    if (points_.empty()) return;
    std::vector<Vector3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    auto add = [&](Vector3 p, float age) {
        // With time 5, a point aged 2.5 is halfway between start and end values. A time of 0 takes
        // the end values and avoids the division.
        float t = time > 0 ? Clamp01(age / time) : 1.0f;
        pts.push_back(p);
        widths.push_back(Lerp(startWidth, endWidth, t));
        colors.push_back(Color::Lerp(startColor, endColor, t));
    };
    for (const Point& p : points_) add(p.position, p.age);
    // Joins the strip to the object, which may have moved on since the last recorded point.
    if (emitting) add(transform().position(), 0);
    DrawStrip(ctx, pts, widths, colors);
}

} // namespace eng
