#pragma once
// Plane geometry the UI draws and hit-tests with: convex polygons, clipping, and the ring left around a hole.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace eng::uigeo {

// Twice the signed area (positive when counter-clockwise).
float SignedArea2(std::span<const Vector2> polygon);
// Inside or on the edge of a convex polygon of either winding; a polygon without area contains nothing.
bool ConvexContains(std::span<const Vector2> polygon, Vector2 p);
// Clips a convex polygon by a convex polygon (either windings); `out` is empty when they do not meet.
void ClipConvex(std::span<const Vector2> subject, std::span<const Vector2> clip, std::vector<Vector2>& out);
// The region between a box and a convex hole inside it, as convex pieces (each appended to `pieces`).
// A hole reaching past the box is fine: the pieces are then clipped to `within` (convex), when given.
void RingPieces(std::span<const Vector2> hole, std::span<const Vector2> within,
                std::vector<std::vector<Vector2>>& pieces);

} // namespace eng::uigeo

namespace eng {
// Whether a screen point lies in a quad given as four corners (a quad without area contains nothing).
bool QuadContains(const Vector3 corners[4], Vector2 p);
} // namespace eng
