/*
 * Reduces rectangles, ellipses, lines and frames to convex outlines and passes them to FillConvex,
 * the one drawing call used here. The outline builders replace the contents of the caller's vector
 * with points around the origin, which the painter then moves into place. Triangulate handles
 * outlines that are not convex by cutting them into triangles.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Painter::FillRect(const Rect& r, Color color) {
    const Vector2 pts[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    FillConvex(pts, color);
}

void Painter::FillRoundedRect(const Rect& r, float radius, Color color) {
    std::vector<Vector2> pts;
    shapes::RoundedBox(r.width, r.height, radius, pts);
    Vector2 c = r.Center();
    for (auto& p : pts) p += c;
    FillConvex(pts, color);
}

void Painter::FillEllipse(Vector2 center, Vector2 radii, Color color) {
    std::vector<Vector2> pts;
    // More segments for bigger ellipses so their edge stays smooth.
    int segments = std::clamp(static_cast<int>(std::max(radii.x, radii.y) * 0.5f), 12, 64);
    // Ellipse takes full width and height, hence the doubled radii. A radius of 10 gets 12
    // segments, 100 gets 50 and 200 gets 64.
    shapes::Ellipse(radii.x * 2, radii.y * 2, segments, pts);
    for (auto& p : pts) p += center;
    FillConvex(pts, color);
}

void Painter::DrawLine(Vector2 a, Vector2 b, float width, Color color) {
    Vector2 d = (b - a).Normalized();
    // With equal end points there is no direction, and so no side to widen towards.
    if (d == Vector2{}) return;
    Vector2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    const Vector2 pts[4] = {a + n, b + n, b - n, a - n};
    FillConvex(pts, color);
}

void Painter::StrokeRect(const Rect& r, float width, Color color) {
    FillRect({r.x, r.y, r.width, width}, color);
    FillRect({r.x, r.y + r.height - width, r.width, width}, color);
    // The side strips leave out the corners already covered by the top and bottom ones, so a
    // translucent colour is not blended twice there. A 50-pixel high frame of width 2 has sides 46
    // high.
    FillRect({r.x, r.y + width, width, r.height - 2 * width}, color);
    FillRect({r.x + r.width - width, r.y + width, width, r.height - 2 * width}, color);
}

namespace shapes {

void RoundedBox(float w, float h, float radius, std::vector<Vector2>& out) {
    out.clear();
    // A 10 x 4 box asked for radius 5 gets 2, so opposite corner arcs meet but do not cross.
    float r = std::clamp(radius, 0.0f, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
    float hx = w * 0.5f - r, hy = h * 0.5f - r;
    if (r <= 0) {
        out = {{-w * 0.5f, -h * 0.5f}, {w * 0.5f, -h * 0.5f}, {w * 0.5f, h * 0.5f}, {-w * 0.5f, h * 0.5f}};
        return;
    }
    constexpr int kPerCorner = 6;
    const Vector2 centers[4] = {{hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}};
    // Corners run counter-clockwise from the bottom right, each arc starting at the angle where
    // the previous one ended. This order keeps the outline convex, and the straight edges arise
    // between neighbouring arcs.
    for (int c = 0; c < 4; ++c) {
        float start = -90.0f + 90.0f * static_cast<float>(c);
        // The <= includes both arc ends: 7 points per corner, 28 in all.
        for (int i = 0; i <= kPerCorner; ++i) {
            float a = (start + 90.0f * static_cast<float>(i) / kPerCorner) * kDeg2Rad;
            out.push_back(centers[c] + Vector2{std::cos(a) * r, std::sin(a) * r});
        }
    }
}

void Ellipse(float w, float h, int segments, std::vector<Vector2>& out) {
    out.clear();
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        // Dividing by segments, not segments - 1, keeps the last point from repeating the first.
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({std::cos(a) * w * 0.5f, std::sin(a) * h * 0.5f});
    }
}

void Star(float w, float h, std::vector<Vector2>& out) {
    constexpr int kPoints = 5;
    constexpr float kInner = 0.45f; // inner corners, as a share of the outer radius
    out.clear();
    for (int i = 0; i < 2 * kPoints; ++i) {
        // Starts straight up and moves 36 degrees per point, with outer tips at even indices and
        // inner corners at odd ones.
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / kPoints;
        const float r = i % 2 == 0 ? 0.5f : 0.5f * kInner;
        out.push_back({std::cos(a) * r * w, std::sin(a) * r * h});
    }
}

namespace {
// Twice the signed area of the triangle, positive when o, a, b turn counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Expects a counter-clockwise triangle; points on an edge count as inside.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
} // namespace

bool Triangulate(std::span<const Vector2> polygon, std::vector<Vector2>& triangles) {
    triangles.clear();
    size_t n = polygon.size();
    if (n < 3) return false;
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % n];
        // Sums to twice the signed area, so its sign tells the winding: a counter-clockwise unit
        // square gives 2.
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-9f) return false;
    // Ear clipping on a counter-clockwise copy of the outline.
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = area > 0 ? i : n - 1 - i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            Vector2 a = polygon[idx[(i + idx.size() - 1) % idx.size()]];
            Vector2 b = polygon[idx[i]];
            Vector2 c = polygon[idx[(i + 1) % idx.size()]];
            // Also passes over straight corners, whose triangle would have no area.
            if (Cross(a, b, c) <= 0) continue; // reflex corner
            bool inside = false;
            for (size_t j = 0; j < idx.size() && !inside; ++j) {
                size_t k = idx[j];
                if (k == idx[(i + idx.size() - 1) % idx.size()] || k == idx[i] || k == idx[(i + 1) % idx.size()])
                    continue;
                inside = InTriangle(polygon[k], a, b, c);
            }
            // Cutting off a corner that contains another outline point would cover ground outside
            // the polygon.
            if (inside) continue;
            triangles.insert(triangles.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            // The erase shifts the neighbours, so the search restarts from the first remaining
            // corner.
            break;
        }
        if (!clipped) break; // self-intersecting outline: draw what was clipped
    }
    if (idx.size() == 3) triangles.insert(triangles.end(), {polygon[idx[0]], polygon[idx[1]], polygon[idx[2]]});
    return !triangles.empty();
}

} // namespace shapes
} // namespace eng
