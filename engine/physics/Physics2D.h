#pragma once
// Queries of the running engine's 2D physics world, and its world-wide settings.
// Every query takes a layer mask, reports triggers, and sees colliders where the last step left them.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider;

class Physics2D {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    // Stops (or restores) contacts between two layers.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The first collider along a ray; one containing the origin is hit at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
    // Every collider along a ray, nearest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = kDefaultRaycastLayers);
    // The first collider met by a box (size, angle in degrees) moved along a direction; a zero direction
    // or distance tests the box where it stands. Colliders the box starts in are hit at distance 0.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance = kInfinity, int layerMask = kDefaultRaycastLayers);
    // As BoxCastAll into the caller's buffer; returns how many it filled.
    static int BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                               std::span<RaycastHit2D> results, float distance = kInfinity,
                               int layerMask = kDefaultRaycastLayers);
    // Colliders overlapping a circle, in creation order.
    static Collider* OverlapCircle(Vector2 point, float radius, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider*> OverlapCircleAll(Vector2 point, float radius, int layerMask = kDefaultRaycastLayers);
    // As OverlapCircleAll into the caller's buffer; returns how many it filled (entries past that are untouched).
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider*> results,
                                     int layerMask = kDefaultRaycastLayers);
    // A collider containing the point.
    static Collider* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
    // True when the collider contains the point.
    static bool OverlapPoint(Vector2 point, const Collider& collider);
    // The separation of two colliders; invalid when either is not simulated.
    static ColliderDistance2D Distance(const Collider& a, const Collider& b);
    // The point of a collider nearest to `point`; the point itself when inside or when the collider is not simulated.
    static Vector2 ClosestPoint(Vector2 point, const Collider& collider);
};

} // namespace eng
