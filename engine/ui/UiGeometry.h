#pragma once
// Plane geometry the UI draws and hit-tests with: convex polygons, clipping, and the ring left around a hole.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng::uigeo {

// Polygons kept for reuse: clear() empties the list but keeps each polygon's memory for the next ones, so
// the drawing of a steady frame allocates nothing.
class PolygonList {
public:
    void clear() { count_ = 0; }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    // A new, empty polygon at the end (the reference lasts until the next Add).
    std::vector<Vector2>& Add() {
        if (count_ == polygons_.size()) polygons_.emplace_back();
        std::vector<Vector2>& p = polygons_[count_++];
        p.clear();
        return p;
    }
    void Add(std::span<const Vector2> points) { Add().assign(points.begin(), points.end()); }
    void Add(std::initializer_list<Vector2> points) { Add().assign(points.begin(), points.end()); }
    const std::vector<Vector2>& operator[](size_t i) const { return polygons_[i]; }
    std::vector<Vector2>& back() { return polygons_[count_ - 1]; }
    auto begin() const { return polygons_.begin(); }
    auto end() const { return polygons_.begin() + static_cast<std::ptrdiff_t>(count_); }
    void swap(PolygonList& other) {
        polygons_.swap(other.polygons_);
        std::swap(count_, other.count_);
    }

private:
    std::vector<std::vector<Vector2>> polygons_;
    size_t count_ = 0;
};

// Twice the signed area (positive when counter-clockwise).
float SignedArea2(std::span<const Vector2> polygon);
// Inside or on the edge of a convex polygon of either winding; a polygon without area contains nothing.
bool ConvexContains(std::span<const Vector2> polygon, Vector2 p);
// Clips a convex polygon by a convex polygon (either windings); `out` is empty when they do not meet.
void ClipConvex(std::span<const Vector2> subject, std::span<const Vector2> clip, std::vector<Vector2>& out);
// The same with a buffer of the caller's for the work in between (kept, so repeated clips allocate nothing).
void ClipConvex(std::span<const Vector2> subject, std::span<const Vector2> clip, std::vector<Vector2>& out,
                std::vector<Vector2>& spare);
// The region between a box and a convex hole inside it, as convex pieces (each appended to `pieces`).
// A hole reaching past the box is fine: the pieces are then clipped to `within` (convex), when given.
void RingPieces(std::span<const Vector2> hole, std::span<const Vector2> within, PolygonList& pieces);

} // namespace eng::uigeo

namespace eng {
// Whether a screen point lies in a quad given as four corners (a quad without area contains nothing).
bool QuadContains(const Vector3 corners[4], Vector2 p);
} // namespace eng
