/*
 * Turns a collider's outline into convex pieces that Box2D can take. BuildShapes maps the points
 * into the body's frame, winds them counter-clockwise and hands them on whole when they are convex
 * and few enough, else as the triangles that Triangulate cuts. IsConvex and InTriangle judge by
 * the sign of Cross and expect counter-clockwise order, so the winding has to be settled before
 * they run.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

ENG_REGISTER_COMPONENT(PolygonCollider2D, [](Fields<PolygonCollider2D>& f) {
    Collider::ReflectCollider(f);
    PropertyField(f, "points", &PolygonCollider2D::SetPoints);
});

namespace {

constexpr size_t kMaxConvexPoints = 8; // Box2D's largest polygon

// Twice the signed area of o, a, b: positive for a left turn, zero when they lie on one line.
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float Area(const std::vector<Vector2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

bool IsConvex(const std::vector<Vector2>& ccw) {
    size_t n = ccw.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    return true;
}

// Points on an edge count as inside, so a corner that merely touches a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

} // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

std::vector<std::array<Vector2, 3>> PolygonCollider2D::Triangulate(std::vector<Vector2> outline) {
    std::vector<std::array<Vector2, 3>> out;
    if (outline.size() < 3) return out;
    if (Area(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::vector<size_t> left(outline.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    size_t guard = 0;
    // Each pass cuts off one corner or ends the loop, so n corners yield at most n - 2 triangles:
    // an L of six gives up to four.
    while (left.size() > 3 && guard++ < outline.size() * outline.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            size_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
            float turn = Cross(a, b, c);
            if (turn < 0) continue; // a reflex corner is no ear
            bool empty = true;
            for (size_t k : left)
                if (k != ia && k != ib && k != ic && InTriangle(outline[k], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            if (turn > 0) out.push_back({a, b, c}); // a straight corner just goes
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) break; // self-crossing outline: keep what was found
    }
    if (left.size() == 3 && Cross(outline[left[0]], outline[left[1]], outline[left[2]]) > 0)
        out.push_back({outline[left[0]], outline[left[1]], outline[left[2]]});
    return out;
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const {
    std::vector<Vector2> pts;
    pts.reserve(points_.size());
    for (Vector2 p : points_) pts.push_back(toBody.Apply(p + offset()));
    if (pts.size() < 3) return;
    // A toBody that mirrors reverses the winding, so the check comes after the mapping.
    if (Area(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= kMaxConvexPoints && IsConvex(pts)) {
        out.push_back(ShapeDef::Polygon(std::move(pts)));
        return;
    }
    auto triangles = Triangulate(pts);
    float covered = 0;
    for (const auto& t : triangles) covered += 0.5f * Cross(t[0], t[1], t[2]);
    // The triangles of a simple outline add up to its whole area; the 0.1% slack absorbs float
    // rounding, so an area of 10 warns below 9.99.
    if (covered < Area(pts) * 0.999f)
        Log::Warning("PolygonCollider2D on \"{}\": its outline crosses itself; only part of it collides", name());
    for (const auto& t : triangles) out.push_back(ShapeDef::Polygon({t[0], t[1], t[2]}));
}

} // namespace eng
