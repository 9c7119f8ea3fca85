#pragma once
// The result of a ray or shape cast; a miss has no collider and reads as false.
#include "engine/core/Math.h"

namespace eng {

class Collider;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Vector2 point;      // where the cast met the collider
    Vector2 normal;     // the surface normal there (against the cast when it started inside)
    Vector2 centroid;   // the cast shape's centre at the hit
    float distance = 0; // along the cast; 0 when it started inside
    float fraction = 0; // distance over the cast's length
    Collider* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // the collider's body, null for a static collider
    Transform* transform = nullptr;   // the body's transform, else the collider's

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace eng
