#pragma once
// One piece of a collider's outline in its body's frame; a collider is built from one or more.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct ShapeDef {
    enum class Kind { Polygon, Circle, Chain };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points; // polygon corners (convex, at most 8) or the chain's points in order
    Vector2 center;              // circle
    float radius = 0;            // circle

    static ShapeDef Polygon(std::vector<Vector2> corners) { return {Kind::Polygon, std::move(corners), {}, 0}; }
    static ShapeDef Circle(Vector2 c, float r) { return {Kind::Circle, {}, c, r}; }
    static ShapeDef Chain(std::vector<Vector2> pts) { return {Kind::Chain, std::move(pts), {}, 0}; }
};

} // namespace eng
