#pragma once
// What a collision callback receives: the other collider, the own one, bodies and contact points.
// The contact points are valid during the callback only.
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint2D.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision {
    Collider* collider = nullptr;          // the other collider
    Collider* otherCollider = nullptr;     // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body; null when it is static
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's body
    Vector2 relativeVelocity; // the other body's velocity relative to the receiver's, at first touch for an enter

    int contactCount() const { return static_cast<int>(points_.size()); }
    // A contact point; empty in an exit callback.
    ContactPoint2D GetContact(int index) const {
        ContactPoint2D p = points_[static_cast<size_t>(index)];
        if (flip_) p.normal = -p.normal;
        return p;
    }
    // The other body's object when it has a body, else the other collider's object.
    GameObject& gameObject() const;
    Transform& transform() const;

    // Set by the contact dispatcher.
    void SetPoints(std::span<const ContactPoint2D> points, bool flipNormals) {
        points_ = points;
        flip_ = flipNormals;
    }

private:
    std::span<const ContactPoint2D> points_;
    bool flip_ = false;
};

} // namespace eng
