#pragma once
// The separation of two colliders: the closest points of each and the distance between them.
#include "engine/core/Math.h"

namespace eng {

struct ColliderDistance2D {
    Vector2 pointA;     // on the first collider
    Vector2 pointB;     // on the second collider
    Vector2 normal;     // from A toward B; zero when they overlap
    float distance = 0; // 0 when they touch or overlap
    bool isOverlapped = false;
    bool isValid = false; // false when either collider is not in the simulation
};

} // namespace eng
