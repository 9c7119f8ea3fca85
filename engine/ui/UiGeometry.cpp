/*
 * Plane tests and cuts on polygons given as ordered corners, built on the sign of a cross product.
 * The winding is read from the signed area, so corners may run either way round. Clipping cuts the
 * subject by one clip edge after another; the ring around a hole fans out one piece per hole edge
 * and clips it to the wanted region.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng::uigeo {
namespace {
// Positive when b lies left of the line from o through a, negative to its right: o (0,0), a (1,0),
// b (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
constexpr float kTinyArea = 1e-6f;
} // namespace

float SignedArea2(std::span<const Vector2> poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool ConvexContains(std::span<const Vector2> poly, Vector2 p) {
    if (poly.size() < 3) return false;
    float area = SignedArea2(poly);
    if (std::fabs(area) < kTinyArea) return false;
    // With the winding's sign multiplied in, inside is the non-negative side of each edge, so a
    // point on an edge counts.
    float sign = area > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < poly.size(); ++i)
        if (Cross(poly[i], poly[(i + 1) % poly.size()], p) * sign < 0) return false;
    return true;
}

void ClipConvex(std::span<const Vector2> subject, std::span<const Vector2> clip, std::vector<Vector2>& out) {
    std::vector<Vector2> spare;
    ClipConvex(subject, clip, out, spare);
}

// Neither polygon may view out, and clip must not view input either: both buffers are overwritten
// while the clip edges are still being read.
void ClipConvex(std::span<const Vector2> subject, std::span<const Vector2> clip, std::vector<Vector2>& out,
                std::vector<Vector2>& input) {
    out.assign(subject.begin(), subject.end());
    if (clip.size() < 3 || subject.size() < 3) {
        out.clear();
        return;
    }
    float sign = SignedArea2(clip) >= 0 ? 1.0f : -1.0f;
    for (size_t e = 0; e < clip.size() && !out.empty(); ++e) {
        Vector2 a = clip[e], b = clip[(e + 1) % clip.size()];
        input.swap(out);
        out.clear();
        for (size_t i = 0; i < input.size(); ++i) {
            Vector2 cur = input[i], prev = input[(i + input.size() - 1) % input.size()];
            float dc = Cross(a, b, cur) * sign, dp = Cross(a, b, prev) * sign;
            if (dc >= 0) {
                // dp and dc are distances from the edge on one scale, with opposite signs here, so
                // the divisor is not zero. With dp -1 and dc 3 the crossing lies -1 / -4 = 0.25 of
                // the way from prev to cur.
                if (dp < 0) out.push_back(prev + (cur - prev) * (dp / (dp - dc)));
                out.push_back(cur);
            } else if (dp >= 0) {
                out.push_back(prev + (cur - prev) * (dp / (dp - dc)));
            }
        }
    }
    if (out.size() < 3) out.clear();
}

void RingPieces(std::span<const Vector2> holeIn, std::span<const Vector2> within, PolygonList& pieces) {
    if (within.size() < 3) return;
    std::vector<Vector2> hole(holeIn.begin(), holeIn.end());
    float area = SignedArea2(hole);
    if (hole.size() < 3 || std::fabs(area) < kTinyArea) { // no hole: the whole region
        pieces.Add(within);
        return;
    }
    // Counter-clockwise order makes the angle around the centre grow from h0 to h1, as the sweep
    // below needs.
    if (area < 0) std::reverse(hole.begin(), hole.end());
    Vector2 c{};
    for (Vector2 p : hole) c += p;
    c = c / static_cast<float>(hole.size());
    // A box around both the region and the hole, so every ray from the hole's centre leaves the hole first.
    float x0 = c.x, x1 = c.x, y0 = c.y, y1 = c.y;
    auto grow = [&](Vector2 p) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    };
    for (Vector2 p : hole) grow(p);
    for (Vector2 p : within) grow(p);
    float margin = std::max(x1 - x0, y1 - y0) * 0.1f + 1.0f;
    x0 -= margin;
    y0 -= margin;
    x1 += margin;
    y1 += margin;
    // Where the ray from the centre through p meets the box; the nearest side wins. With c (0,0),
    // sides at 10 and p (2,1), x gives t 5 and y gives 10, so the ray leaves at (10,5).
    auto exit = [&](Vector2 p) {
        Vector2 d = p - c;
        float t = 1e30f;
        if (d.x > 0) t = std::min(t, (x1 - c.x) / d.x);
        if (d.x < 0) t = std::min(t, (x0 - c.x) / d.x);
        if (d.y > 0) t = std::min(t, (y1 - c.y) / d.y);
        if (d.y < 0) t = std::min(t, (y0 - c.y) / d.y);
        return c + d * t;
    };
    auto angleOf = [&](Vector2 p) { return std::atan2(p.y - c.y, p.x - c.x); };
    const Vector2 corners[4] = {{x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}};
    std::vector<Vector2> piece, clipped;
    for (size_t i = 0; i < hole.size(); ++i) {
        Vector2 h0 = hole[i], h1 = hole[(i + 1) % hole.size()];
        float a0 = angleOf(h0);
        // atan2 jumps from pi to -pi, so a negative span is brought round: 3.0 to -3.0 gives -6 +
        // 6.28 = 0.28.
        float span = angleOf(h1) - a0;
        while (span <= 0) span += 2 * kPi;
        piece.assign({h0, exit(h0)});
        // Box corners swept between the two rays, in angle order.
        std::vector<std::pair<float, Vector2>> swept;
        for (Vector2 k : corners) {
            float off = angleOf(k) - a0;
            while (off < 0) off += 2 * kPi;
            // A corner exactly on a ray is already present as that ray's exit point, hence the
            // strict bounds.
            if (off > 0 && off < span) swept.emplace_back(off, k);
        }
        std::sort(swept.begin(), swept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& s : swept) piece.push_back(s.second);
        piece.push_back(exit(h1));
        piece.push_back(h1);
        ClipConvex(piece, within, clipped);
        if (!clipped.empty()) pieces.Add(clipped);
    }
}

} // namespace eng::uigeo

namespace eng {
bool QuadContains(const Vector3 c[4], Vector2 p) {
    const Vector2 q[4] = {c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()};
    return uigeo::ConvexContains(q, p);
}
} // namespace eng
